/*
 * Records pulses in the order they are played while haptics are active; while they are off, a
 * request only raises the suppressed count.
 */
#include "platform/LocalHaptics.h"
#include "engine/base/NamedEnum.h"

#include "engine/base/Log.h"

namespace platform {

std::string_view HapticKindName(HapticKind kind) { return engine::EnumName(kind); }

void LocalHaptics::Play(HapticKind kind) {
    if (!_active) {
        ++_suppressed;
        return;
    }
    _played.push_back(kind);
    engine::Log::Debug("[Haptics] Pulse {}", HapticKindName(kind));
}

}  // namespace platform
