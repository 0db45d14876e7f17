/*
 * Shows how many upgrades count towards the next truck model and reacts to each TruckUpgraded
 * event. A count above zero moves the slider; otherwise a new model has been reached, so the panel
 * fills the slider, stops listening and runs Celebrate, which ends by raising SliderFilled.
 * Initialize calls the two count functions without a check, so they must be set.
 */
#include "ui/TruckUpgradeDialogSkinPanel.h"

#include "economy/ITruckCharacteristicManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "truck/TruckModelController.h"

#include <fmt/format.h>

namespace game {

// The functions hold a reference to the controller, which must outlive this Progress and its
// copies.
TruckUpgradeDialogSkinPanel::Progress TruckUpgradeDialogSkinPanel::Progress::Of(const TruckModelController& c) {
    return {[&c] { return c.GetCurrentUpgradesForNewSkin(); }, [&c] { return c.GetUpgradesAmountForNextSkin(); },
            [&c] { return c.GetUpgradesAmountForCurrentSkin(); }, [&c] { return c.IsMaxModelReached(); }};
}

void TruckUpgradeDialogSkinPanel::Initialize(Progress progress, ITruckCharacteristicManager& characteristics) {
    _progress = std::move(progress);
    UpdateView(0, _progress.CurrentUpgradesForNewSkin(), _progress.UpgradesAmountForNextSkin());
    _upgraded = characteristics.TruckUpgraded.Connect([this](TruckCharacteristicType) { OnTruckUpgraded(); });
}

void TruckUpgradeDialogSkinPanel::UpdateView(float duration, std::int64_t currentValue, std::int64_t necessaryValue) {
    if (_progress.IsMaxModelReached && _progress.IsMaxModelReached()) {
        _label = "MAX";
        _sliderTarget = 1;
        if (_slider) _slider->SetValueWithoutNotify(1);
    } else {
        _label = fmt::format("{0}/{1}", currentValue, necessaryValue);
        // 3 of 5 upgrades give 0.6; a necessary value of 0 counts as full and avoids dividing by
        // zero.
        _sliderTarget = necessaryValue > 0 ? static_cast<float>(currentValue) / static_cast<float>(necessaryValue) : 1.0f;
        if (_slider) {
            // Ends the previous animation so that two tweens don't drive the slider at once.
            engine::TweenManager::Of(GetWorld()).Kill(_slider);
            if (duration <= 0)
                _slider->SetValueWithoutNotify(_sliderTarget);
            else
                engine::DOValue(*_slider, _sliderTarget, duration).SetUpdate(true);
        }
    }
    if (_text) _text->SetText(_label);
}

void TruckUpgradeDialogSkinPanel::OnTruckUpgraded() {
    std::int64_t c = _progress.CurrentUpgradesForNewSkin();
    if (c > 0) {
        UpdateView(UpdateDuration, c, _progress.UpgradesAmountForNextSkin());
        return;
    }
    // A new model has just been reached.
    std::int64_t a = _progress.UpgradesAmountForCurrentSkin();
    // Without a subscription, a further upgrade can't start a second celebration.
    _upgraded = {};
    // The count has already started over, so the finished model's amount is passed twice to fill
    // the bar, as in 5/5.
    UpdateView(UpdateDuration, a, a);
    _label = "UNLOCKED";
    if (_text) _text->SetText(_label);
    StartRoutine(Celebrate());
}

engine::Routine TruckUpgradeDialogSkinPanel::Celebrate() {
    // Lets the slider finish first. With an icon, two pulses of 0.4 seconds follow, so
    // SliderFilled comes after about 1.3 seconds, otherwise after 0.5.
    co_await engine::WaitForRealSeconds(UpdateDuration);
    if (_newIcon) {
        for (int pulse = 0; pulse < 2; ++pulse) {
            engine::DOScale(*_newIcon, PulseScale, PulseDuration).SetUpdate(true);
            co_await engine::WaitForRealSeconds(PulseDuration);
            engine::DOScale(*_newIcon, 1.0f, PulseDuration).SetUpdate(true);
            co_await engine::WaitForRealSeconds(PulseDuration);
        }
    }
    SliderFilled.Invoke();
}

void TruckUpgradeDialogSkinPanel::OnDestroy() {
    _upgraded = {};
    if (_slider) engine::TweenManager::Of(GetWorld()).Kill(_slider);
}

}  // namespace game
