#pragma once
// IHaptics: the device's haptics library: an on/off switch and one pulse of a named kind.
#include <cstdint>
#include <string_view>

namespace platform {

// The pulse kinds the library knows; the game passes its own kinds through unchanged.
enum class HapticKind : std::int32_t {
    SELECTION = 0,
    SUCCESS = 1,
    WARNING = 2,
    FAILURE = 3,
    LIGHT = 4,
    MEDIUM = 5,
    HEAVY = 6,
    RIGID = 7,
    SOFT = 8,
    LONG = 9
};

std::string_view HapticKindName(HapticKind kind);

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void SetHapticsActive(bool active) = 0;
    virtual bool HapticsActive() const = 0;
    // One pulse; an inactive library swallows it.
    virtual void Play(HapticKind kind) = 0;
};

}  // namespace platform
