#include "app/LoopErrors.h"

#include <mutex>
#include <set>
#include <utility>

namespace app {

// The errors the loop caught, one of each kind, heard from the log on any thread and taken between
// frames. A kind is the message with its numbers left out, so an error that repeats with another
// count or position in it is still one kind; a session reports a few kinds at most.
namespace {
std::mutex g_errorsMutex;
std::set<std::string> g_errorKinds;
std::vector<std::string> g_newErrors;
constexpr std::size_t kMaxErrorReports = 8;

std::string ErrorKind(std::string_view message) {
    if (message.rfind("Exception in ", 0) != 0 && message.rfind("Unknown exception in ", 0) != 0) return {};
    std::string kind;
    for (char c : message)
        if (!(c >= '0' && c <= '9'))
            kind += c;
        else if (kind.empty() || kind.back() != '#')
            kind += '#';
    return kind;
}
}  // namespace

void OnErrorLogged(std::string_view message) {
    std::string kind = ErrorKind(message);
    if (kind.empty()) return;
    std::lock_guard lock(g_errorsMutex);
    if (g_errorKinds.size() < kMaxErrorReports && g_errorKinds.insert(kind).second) g_newErrors.emplace_back(message);
}
std::vector<std::string> TakeNewErrors() {
    std::lock_guard lock(g_errorsMutex);
    return std::exchange(g_newErrors, {});
}
bool ErrorKindSeen(std::string_view message) {
    std::lock_guard lock(g_errorsMutex);
    return g_errorKinds.count(ErrorKind(message)) > 0;
}

}  // namespace app
