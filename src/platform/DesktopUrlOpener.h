#pragma once
// DesktopUrlOpener: desktop stand-in for the phone's "open this link": hands the address to
// xdg-open when it is installed, else logs it. Only http(s) and mailto addresses are passed on,
// and always as one argument of a directly started program (never through a shell), so no text
// inside an address can run a command.
#include "platform/IUrlOpener.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class DesktopUrlOpener final : public IUrlOpener {
public:
    // Starts `program` with `args` and does not wait; false when it cannot be started.
    using Launcher = std::function<bool(const std::string& program, const std::vector<std::string>& args)>;

    // The default launcher looks `xdg-open` up on PATH and spawns it.
    DesktopUrlOpener();
    explicit DesktopUrlOpener(Launcher launcher, bool hasOpener = true);

    bool OpenUrl(const std::string& url) override;
    // http://, https:// or mailto:, and no control characters.
    static bool IsAllowedUrl(const std::string& url);
    // The addresses handed over or logged, latest last (tests, the debug console).
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    Launcher _launcher;
    bool _hasOpener;
    std::vector<std::string> _opened;
};

// The first executable `name` on PATH; empty when there is none.
std::string FindOnPath(const std::string& name);

}  // namespace platform
