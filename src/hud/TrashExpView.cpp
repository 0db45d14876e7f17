/*
 * Pops up an experience amount at a position by growing, holding and shrinking the text, then
 * marks the view free and deactivates it for the next use.
 */
#include "hud/TrashExpView.h"

#include "core/utils/TextUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Text.h"

namespace game {

void TrashExpView::Setup(engine::Vec3 position, std::int64_t expAmount, float d) {
    _isFree = false;
    _shown = "+" + TextUtils::ToShortString(expAmount) + " exp";
    if (_text) _text->SetText(_shown);
    // Ends tweens left on this transform, which would otherwise compete with the new scaling.
    engine::DOKill(transform());
    gameObject().SetActive(true);
    transform().SetPosition(position);
    transform().SetLocalScale(engine::Vec3(0.0f));
    engine::Sequence s = engine::TweenManager::Of(GetWorld()).CreateSequence(&transform(), &gameObject());
    // The three shares add up to the whole duration: with d = 1, 0.5 s growing, 0.4 s holding and
    // 0.1 s shrinking.
    s.Append(engine::DOScale(transform(), 1.0f, 0.5f * d).SetEase(engine::Ease::OutBack))
        .AppendInterval(0.4f * d)
        .Append(engine::DOScale(transform(), 0.0f, 0.1f * d))
        .AppendCallback([this] {
            transform().SetPosition({0, 0, 0});
            _isFree = true;
            gameObject().SetActive(false);
        });
}

}  // namespace game
