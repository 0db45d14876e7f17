#pragma once
// IEventDestination: an outside service that receives named events with text properties (the
// attribution tracker, the second analytics service that takes ad revenue).
#include <map>
#include <string>
#include <string_view>

namespace platform {

class IEventDestination {
public:
    virtual ~IEventDestination() = default;
    virtual void LogEvent(std::string_view name, const std::map<std::string, std::string>& properties) = 0;
};

}  // namespace platform
