#pragma once
// DataDirLock: one running copy of the game per data directory. An advisory lock on a file in
// the directory, held for the whole run; the kernel drops it when the process ends in any way,
// so a crash never leaves the directory locked.
#include <filesystem>
#include <string>

namespace app {

class DataDirLock {
public:
    explicit DataDirLock(std::filesystem::path dataDir);
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    static constexpr const char* FileName = "junkhauler.lock";

    // False when another process holds the directory; Error() then names it.
    bool Acquire();
    // Why Acquire failed: one line naming the running copy.
    const std::string& Error() const { return _error; }
    // True when the directory cannot be written, so the lock file could not be made (nothing can
    // be saved there either, so no second copy can lose progress).
    bool Unlockable() const { return _unlockable; }

private:
    std::filesystem::path _dir;
    std::filesystem::path _file;
    int _fd = -1;
    bool _unlockable = false;
    std::string _error;
};

}  // namespace app
