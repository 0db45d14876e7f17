/*
 * Shows the current level and the experience gathered towards the next one. The service's events
 * drive it while the component is enabled: a level change rereads the badge and range, and an
 * experience update moves the bar from the previously stored value, with an optional bounce.
 */
#include "hud/UIExperienceBar.h"

#include "economy/IExperienceService.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Text.h"
#include "truck/PlayerInstanceController.h"

namespace game {

void UIExperienceBar::Initialize(IExperienceService& experience) {
    _experience = &experience;
    // An OnEnable that ran before the service was known subscribed to nothing, so it is repeated
    // here.
    if (IsActiveAndEnabled()) OnEnable();
}

void UIExperienceBar::OnEnable() {
    // The connection check makes repeated calls harmless, so events are not handled twice.
    if (!_experience || _levelChanged.Connected()) return;
    _levelChanged = _experience->LevelChanged.Connect([this] { OnLevelChanged(); });
    _viewsUpdate = _experience->ViewsUpdate.Connect([this](bool bounce) { OnExperienceAppended(bounce); });
}

void UIExperienceBar::OnDisable() {
    _levelChanged.Disconnect();
    _viewsUpdate.Disconnect();
    UIProgressBar::OnDisable();
}

void UIExperienceBar::Start() {
    if (!_experience) return;
    UpdateLevelView();
    SetProgressBar(0, static_cast<float>(_previousBarValue), static_cast<float>(_maxBarValue), 0);
}

void UIExperienceBar::UpdateLevelView() {
    _maxBarValue = _experience->GetExperienceForSpecificLevel(_experience->CurrentLevel() + 1);
    _previousBarValue = _experience->GetReceivedExperienceForNextLevel();
    if (_levelText) _levelText->SetText(std::to_string(_experience->CurrentLevel()));
}

void UIExperienceBar::OnExperienceAppended(bool bounce) {
    const std::int64_t current = _experience->GetReceivedExperienceForNextLevel();
    // Passes the change along with the new value: going from 40 to 55 gives a change of 15. The
    // stored value is updated only afterwards, since the difference needs the old one.
    SetProgressBar(static_cast<float>(current - _previousBarValue), static_cast<float>(current), static_cast<float>(_maxBarValue),
                   0.2f);
    _previousBarValue = current;
    // During a bounce the scale is already enlarged; starting another would record that as the
    // default and the bar would grow.
    if (!bounce || _isBounced) return;
    _isBounced = true;
    _defaultScale = transform().LocalScale();
    engine::Sequence s = engine::TweenManager::Of(GetWorld()).CreateSequence(&transform(), &gameObject());
    s.Append(engine::DOScale(transform(), _defaultScale * 1.2f, 0.2f))
        .Append(engine::DOScale(transform(), _defaultScale, 0.2f))
        .AppendCallback([this] { _isBounced = false; });
}

void UIExperienceBar::OnLevelChanged() {
    // Refreshes the stored value first, so the call below sees a change of 0 against the new
    // level's range.
    UpdateLevelView();
    OnExperienceAppended(false);
}

}  // namespace game
