#pragma once
// IVibrationService: whether the player allows vibration, and one pulse of a kind.
#include "audio/VibrationType.h"

namespace game {

class IVibrationService {
public:
    virtual ~IVibrationService() = default;
    virtual bool IsVibrationsActive() const = 0;
    virtual void SetIsVibrationsActive(bool active) = 0;
    virtual void Vibrate(VibrationType type) = 0;
};

}  // namespace game
