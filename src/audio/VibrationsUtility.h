#pragma once
// VibrationsUtility: the vibration service; keeps the player's switch in the preference store
// ("VibrationActivityPref", absent = allowed) and forwards pulses to the haptics platform, whose
// own switch decides whether they are felt.
#include "audio/IVibrationService.h"

namespace engine {
class Preferences;
}
namespace platform {
class IHaptics;
}

namespace game {

class VibrationsUtility final : public IVibrationService {
public:
    static constexpr const char* VibrationActivityPref = "VibrationActivityPref";

    VibrationsUtility(engine::Preferences& preferences, platform::IHaptics& haptics);

    bool IsVibrationsActive() const override;
    void SetIsVibrationsActive(bool active) override;
    void Vibrate(VibrationType type) override;

private:
    engine::Preferences& _preferences;
    platform::IHaptics& _haptics;
};

}  // namespace game
