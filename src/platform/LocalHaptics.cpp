#include "platform/LocalHaptics.h"

#include "engine/Log.h"

namespace platform {

const char* HapticKindName(HapticKind kind) {
    switch (kind) {
        case HapticKind::SELECTION: return "SELECTION";
        case HapticKind::SUCCESS: return "SUCCESS";
        case HapticKind::WARNING: return "WARNING";
        case HapticKind::FAILURE: return "FAILURE";
        case HapticKind::LIGHT: return "LIGHT";
        case HapticKind::MEDIUM: return "MEDIUM";
        case HapticKind::HEAVY: return "HEAVY";
        case HapticKind::RIGID: return "RIGID";
        case HapticKind::SOFT: return "SOFT";
        case HapticKind::LONG: return "LONG";
    }
    return "UNKNOWN";
}

void LocalHaptics::Play(HapticKind kind) {
    if (!_active) {
        ++_suppressed;
        return;
    }
    _played.push_back(kind);
    engine::Log::Debug("[Haptics] Pulse {}", HapticKindName(kind));
}

}  // namespace platform
