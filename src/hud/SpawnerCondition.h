#pragma once
// SpawnerCondition: over the first locked unit of a spawner: what opens it (a level, or a number
// of pieces of one kind collected) and a slider of the progress towards it.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "hud/SpawnerPopUp.h"

#include <string>

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

struct AccessCondition;

class SpawnerCondition final : public SpawnerPopUp {
public:
    struct Parts {
        engine::CanvasGroup* Content = nullptr;
        engine::Image* ConditionImage = nullptr;
        engine::Text* ImageText = nullptr;
        engine::Text* Description = nullptr;
        engine::Image* SliderFill = nullptr;
        engine::Text* SliderText = nullptr;
    };
    void SetParts(const Parts& p) { _parts = p; }
    void SetExperienceSprite(std::string sprite) { _experienceSprite = std::move(sprite); }

    void Hide() override;

    float SliderValue() const { return _sliderValue; }
    const std::string& SliderText() const { return _sliderText; }
    const std::string& Description() const { return _description; }

protected:
    void SetView() override;

private:
    void SetIcon();
    void SetDescription();
    void SetSlider();

    Parts _parts;
    std::string _experienceSprite = "star";
    const AccessCondition* _condition = nullptr;
    float _sliderValue = 0;
    std::string _sliderText, _description;
    engine::ScopedConnection _levelChanged, _replenished;
};

}  // namespace game
