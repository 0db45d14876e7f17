#pragma once
// Logger: the game's plain log line (an ordinary information message).
#include "engine/base/Log.h"

#include <string_view>

namespace game {

class Logger final {
public:
    static void LogMobile(std::string_view text) { engine::Log::Info(text); }
};

}  // namespace game
