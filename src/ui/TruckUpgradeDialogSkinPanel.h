#pragma once
// TruckUpgradeDialogSkinPanel: the upgrade dialog's progress towards the next truck model; when an
// upgrade unlocks it, it celebrates and raises SliderFilled so the dialog hands over to NEW_TRUCK.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class ITruckCharacteristicManager;
class TruckModelController;

class TruckUpgradeDialogSkinPanel final : public engine::Component {
public:
    static constexpr float UpdateDuration = 0.5f;
    static constexpr float PulseScale = 1.3f, PulseDuration = 0.2f;

    // The model progress the panel reads (the truck model controller's queries).
    struct Progress {
        std::function<std::int64_t()> CurrentUpgradesForNewSkin;
        std::function<std::int64_t()> UpgradesAmountForNextSkin;
        std::function<std::int64_t()> UpgradesAmountForCurrentSkin;
        std::function<bool()> IsMaxModelReached;
        static Progress Of(const TruckModelController& controller);
    };

    void SetParts(engine::Text* text, engine::Slider* slider, engine::Transform* newIcon) {
        _text = text;
        _slider = slider;
        _newIcon = newIcon;
    }

    void Initialize(Progress progress, ITruckCharacteristicManager& characteristics);
    void UpdateView(float duration, std::int64_t currentValue, std::int64_t necessaryValue);

    const std::string& Label() const { return _label; }
    float SliderTarget() const { return _sliderTarget; }

    engine::Event<> SliderFilled;

    void OnDestroy() override;

private:
    void OnTruckUpgraded();
    engine::Routine Celebrate();

    engine::Text* _text = nullptr;
    engine::Slider* _slider = nullptr;
    engine::Transform* _newIcon = nullptr;
    Progress _progress;
    std::string _label;
    float _sliderTarget = 0;
    engine::ScopedConnection _upgraded;
};

}  // namespace game
