#pragma once
// LocalHaptics: desktop stand-in for the haptics library; logs every pulse it would play and
// counts them, so a device backend can replace it without changing the game.
#include "platform/IHaptics.h"

#include <vector>

namespace platform {

class LocalHaptics final : public IHaptics {
public:
    void SetHapticsActive(bool active) override { _active = active; }
    bool HapticsActive() const override { return _active; }
    void Play(HapticKind kind) override;

    // Pulses actually played (not the suppressed ones).
    const std::vector<HapticKind>& Played() const { return _played; }
    int SuppressedCount() const { return _suppressed; }

private:
    bool _active = true;
    std::vector<HapticKind> _played;
    int _suppressed = 0;
};

}  // namespace platform
