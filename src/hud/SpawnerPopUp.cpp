/*
 * Runs the life of a pooled pop-up: Show claims it, scales it in and lets the subclass fill its
 * view, and Hide scales it out and frees it only once that ends.
 */
#include "hud/SpawnerPopUp.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/TransformTweens.h"
#include "hud/HudSound.h"

namespace game {

void SpawnerPopUp::Awake() { transform().SetLocalScale(engine::Vec3(0.0f)); }

void SpawnerPopUp::Show(const SpawnerPopUpArgs& args) {
    _isFree = false;
    _isHiding = false;
    // Stored before SetView, which takes no arguments and reads them from here.
    _args = args;
    gameObject().SetActive(true);
    PlayHudSound(_audio, SoundPlayer::SoundType::ON_SHOW_POP_UP, 0.1f);
    if (args.DisplayPosition) transform().SetPosition(args.DisplayPosition->Position());
    ScaleIn();
    SetView();
}

void SpawnerPopUp::Hide() {
    _isHiding = true;
    ScaleOut([this] { MarkFree(); });
}

void SpawnerPopUp::ScaleIn() {
    // Stops a scaling still under way, so two tweens do not drive the same scale.
    engine::DOKill(transform());
    engine::DOScale(transform(), 1.0f, ScalingDuration);
}

void SpawnerPopUp::ScaleOut(std::function<void()> then) {
    engine::DOKill(transform());
    auto t = engine::DOScale(transform(), 0.0f, ScalingDuration);
    if (then) t.OnComplete(std::move(then));
}

void SpawnerPopUp::MarkFree() {
    _isFree = true;
    _isHiding = false;
    gameObject().SetActive(false);
}

}  // namespace game
