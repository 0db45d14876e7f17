/*
 * Shows the arrow above one piece and takes it away once that piece is collected. Setup claims the
 * pointer and starts the animations; Reset drops the piece at once but reports the pointer free
 * only when the shrinking has finished, so it is not reused while still visible.
 */
#include "truck/TrashPointer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "trash/Trash.h"
#include "truck/TruckTuning.h"

namespace game {

void TrashPointer::Setup(Trash& trash) {
    _isFree = false;
    _trash = &trash;
    transform().SetPosition(trash.transform().Position() +
                            engine::Vec3(0, TruckTuning::Of(GetWorld()).Pointers.TrashPointerHeight, 0));
    transform().SetLocalScale({0, 0, 0});
    auto& tweens = engine::TweenManager::Of(GetWorld());
    // A shrink left over from Reset would otherwise work against the growth started below.
    tweens.Kill(&transform());
    tweens.Kill(&Arrow());
    engine::DOScale(transform(), 1.0f, TruckTuning::Of(GetWorld()).Pointers.TrashPointerScaleDuration);
    // Loops without end, so it runs until Setup or Reset kills it.
    engine::DOLocalMoveY(Arrow(), 2.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    _collectingStopped = trash.CollectingStopped.Connect([this](const TrashCollectingStoppedEventArgs& e) {
        // Collecting that stops for another reason leaves the arrow over the piece.
        if (e.Reason == ReasonStoppingCollecting::COLLECTING_COMPLETED) Reset();
    });
}

void TrashPointer::Reset() {
    _collectingStopped = {};
    _trash = nullptr;
    auto& tweens = engine::TweenManager::Of(GetWorld());
    tweens.Kill(&transform());
    tweens.Kill(&Arrow());
    engine::DOScale(transform(), 0.0f, TruckTuning::Of(GetWorld()).Pointers.TrashPointerScaleDuration).OnComplete([this] {
        _isFree = true;
    });
}

void TrashPointer::OnDestroy() { _collectingStopped = {}; }

}  // namespace game
