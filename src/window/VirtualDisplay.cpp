#include "window/VirtualDisplay.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace engine::window {

namespace {
// The pid the X server holding display `n` wrote into its lock file, or -1.
pid_t LockOwner(int n) {
    std::ifstream lock("/tmp/.X" + std::to_string(n) + "-lock");
    long pid = -1;
    if (!(lock >> pid)) return -1;
    return static_cast<pid_t>(pid);
}

bool DisplayInUse(int n) {
    return std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock");
}
}  // namespace

VirtualDisplay::~VirtualDisplay() { Stop(); }

bool VirtualDisplay::Start(std::string& error, int width, int height) {
    if (_pid > 0) return true;
    const char* xvfb = "/usr/bin/Xvfb";
    if (access(xvfb, X_OK) != 0) {
        error = "Xvfb is not installed (/usr/bin/Xvfb)";
        return false;
    }
    // Start from a number that depends on the process so parallel test runs rarely collide.
    int base = 90 + static_cast<int>(getpid() % 200);
    for (int attempt = 0; attempt < 20; ++attempt) {
        int n = base + attempt;
        if (DisplayInUse(n)) continue;
        std::string display = ":" + std::to_string(n);
        std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        pid_t pid = fork();
        if (pid < 0) {
            error = "cannot start Xvfb (fork failed)";
            return false;
        }
        if (pid == 0) {
            int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) {
                dup2(devnull, 1);
                dup2(devnull, 2);
            }
            execl(xvfb, "Xvfb", display.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        // Wait for its socket, and for the lock to name our server: when another run takes the same
        // number at the same moment, its socket appears while ours is still on its way out, and
        // using it would end with that run's server. A server that exits lost the race: try the next.
        bool up = false, died = false;
        for (int i = 0; i < 100 && !up && !died; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid)
                died = true;
            else
                up = std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) && LockOwner(n) == pid;
        }
        if (!up) {
            if (!died) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
            continue;
        }
        _pid = pid;
        _display = display;
        const char* previous = std::getenv("DISPLAY");
        _hadDisplay = previous != nullptr;
        if (previous) _previousDisplay = previous;
        setenv("DISPLAY", display.c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        return true;
    }
    error = "Xvfb did not start on any free display";
    return false;
}

void VirtualDisplay::Stop() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
    _pid = -1;
    if (_hadDisplay)
        setenv("DISPLAY", _previousDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
}

}  // namespace engine::window
