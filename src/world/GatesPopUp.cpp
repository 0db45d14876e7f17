/*
 * Grows a gate label from nothing to its authored size and back, refreshing its level text and
 * progress bar whenever it is shown. Awake records the size that Show returns to, so it has to run
 * first; Initialize supplies the level and the player experience that Show reads.
 */
#include "world/GatesPopUp.h"

#include "economy/IExperienceService.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace game {

void GatesPopUp::Awake() {
    _startScale = transform().LocalScale();
    transform().SetLocalScale(engine::Vec3(0.0f));
}

void GatesPopUp::Initialize(int necessaryLevel, IExperienceService& playerExp) {
    _necessaryLevel = necessaryLevel;
    _playerExp = &playerExp;
}

void GatesPopUp::SetValue(int level) {
    _levelValue = level;
    for (auto* t : _levelValueText) t->SetText(std::to_string(level));
}

void GatesPopUp::Show() {
    engine::DOKill(transform());
    engine::DOScale(transform(), _startScale, ShowDuration);
    const int current = _playerExp ? _playerExp->CurrentLevel() : 0;
    // Level 3 of 4 fills 0.75; a necessary level of 0 or less counts as full and avoids dividing
    // by zero.
    _sliderValue = _necessaryLevel > 0 ? static_cast<float>(current) / static_cast<float>(_necessaryLevel) : 1.0f;
    if (_slider) _slider->SetFillAmount(_sliderValue);
    _sliderTextValue = fmt::format("{0}/{1}", current, _necessaryLevel);
    if (_sliderText) _sliderText->SetText(_sliderTextValue);
    SetValue(_necessaryLevel);
    if (_playShowSound) _playShowSound();
}

void GatesPopUp::Hide() {
    engine::DOKill(transform());
    engine::DOScale(transform(), 0.0f, ShowDuration);
}

}  // namespace game
