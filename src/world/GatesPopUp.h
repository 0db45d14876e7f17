#pragma once
// GatesPopUp: the world-space label at a gate showing the level the location opens at and the
// player's progress towards it.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace game {

class IExperienceService;

class GatesPopUp : public engine::Component {
public:
    static constexpr float ShowDuration = 0.2f;

    // Authored widgets (any may be absent).
    void AddLevelValueText(engine::Text& text) { _levelValueText.push_back(&text); }
    void SetSlider(engine::Image* fill) { _slider = fill; }
    void SetSliderText(engine::Text* text) { _sliderText = text; }
    // Plays the pop-up sound (ON_SHOW_POP_UP at 0.1); set by the composition root.
    void SetShowSound(std::function<void()> play) { _playShowSound = std::move(play); }

    void Initialize(int necessaryLevel, IExperienceService& playerExp);
    void SetValue(int level);
    void Show();
    void Hide();

    float SliderValue() const { return _sliderValue; }
    const std::string& SliderText() const { return _sliderTextValue; }
    int LevelValue() const { return _levelValue; }

    void Awake() override;

private:
    std::vector<engine::Text*> _levelValueText;
    engine::Image* _slider = nullptr;
    engine::Text* _sliderText = nullptr;
    std::function<void()> _playShowSound;
    engine::Vec3 _startScale{1, 1, 1};
    int _necessaryLevel = 0;
    IExperienceService* _playerExp = nullptr;
    float _sliderValue = 0.0f;
    std::string _sliderTextValue;
    int _levelValue = 0;
};

}  // namespace game
