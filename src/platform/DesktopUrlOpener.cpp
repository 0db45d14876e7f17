/*
 * Hands web and mail addresses to xdg-open as a separately started program. OpenUrl checks the
 * address, records it and then calls _launcher, which by default spawns the program that the
 * constructor found on PATH. The record is made before the launch, so Opened() also lists
 * addresses that could not be opened.
 */
#include "platform/DesktopUrlOpener.h"

#include "engine/base/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace platform {

namespace {
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// posix_spawn does no PATH search, so program has to be a path. The argument array points into the
// caller's strings and must end with a null pointer.
bool Spawn(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // xdg-open hands over to the browser and returns quickly; reap it so no zombie stays behind.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}
}  // namespace

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string all = path;
    std::size_t start = 0;
    // An empty PATH entry gives a candidate without a parent folder and is skipped:
    // "/usr/bin::/bin" tries two folders. The search ends once start passes the end of the text.
    while (start <= all.size()) {
        std::size_t end = all.find(':', start);
        if (end == std::string::npos) end = all.size();
        std::filesystem::path candidate = std::filesystem::path(all.substr(start, end - start)) / name;
        if (!candidate.parent_path().empty() && access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

DesktopUrlOpener::DesktopUrlOpener() {
    const std::string program = FindOnPath("xdg-open");
    _hasOpener = !program.empty();
    // The name passed by OpenUrl is ignored in favour of the path found above, which the lambda
    // keeps as its own copy.
    _launcher = [program](const std::string&, const std::vector<std::string>& args) { return Spawn(program, args); };
}

DesktopUrlOpener::DesktopUrlOpener(Launcher launcher, bool hasOpener) : _launcher(std::move(launcher)), _hasOpener(hasOpener) {}

bool DesktopUrlOpener::IsAllowedUrl(const std::string& url) {
    if (!(StartsWith(url, "http://") || StartsWith(url, "https://") || StartsWith(url, "mailto:"))) return false;
    // Read as unsigned char, since UTF-8 bytes could otherwise be negative and count as control
    // characters.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

bool DesktopUrlOpener::OpenUrl(const std::string& url) {
    if (!IsAllowedUrl(url)) {
        engine::Log::Warning("[Links] Refused to open \"{}\": not a web or mail address", url);
        return false;
    }
    _opened.push_back(url);
    if (!_hasOpener || !_launcher) {
        engine::Log::Info("[Links] No desktop opener; the address is {}", url);
        return false;
    }
    if (!_launcher("xdg-open", {url})) {
        engine::Log::Warning("[Links] xdg-open could not be started; the address is {}", url);
        return false;
    }
    engine::Log::Info("[Links] Opened {}", url);
    return true;
}

}  // namespace platform
