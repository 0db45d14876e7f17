#include "app/DataDirLock.h"

#include "engine/base/DataFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace app {

DataDirLock::DataDirLock(std::filesystem::path dataDir) : _dir(std::move(dataDir)), _file(_dir / FileName) {}

DataDirLock::~DataDirLock() {
    if (_fd >= 0) {
        // The pid goes with the lock; the file stays, the next run locks it again.
        if (ftruncate(_fd, 0) != 0) {
        }
        flock(_fd, LOCK_UN);
        close(_fd);
    }
}

bool DataDirLock::Acquire() {
    // Never through a link: truncating one would empty whatever file it points to.
    std::string why;
    _fd = engine::OpenDataFile(_file, O_RDWR | O_CREAT, &why);
    if (_fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        // A read-only directory: lock the file when it exists, so a writer elsewhere still shows.
        _fd = engine::OpenDataFile(_file, O_RDONLY, &why);
        if (_fd < 0) {
            _unlockable = true;
            return true;
        }
    }
    if (_fd < 0) {
        _error = "cannot create the lock file " + _file.string() + ": " + why;
        return false;
    }
    if (flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        std::string pid;
        if (char text[32] = {}; pread(_fd, text, sizeof text - 1, 0) > 0)
            for (const char* c = text; *c >= '0' && *c <= '9'; ++c) pid += *c;
        close(_fd);
        _fd = -1;
        if (err == EWOULDBLOCK) {
            _error = "another copy of the game" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                     " is using the data directory " + _dir.string() + "; close it first, or use another --data-dir";
        } else {
            _error = "cannot lock " + _file.string() + ": " + std::strerror(err);
        }
        return false;
    }
    std::string text = std::to_string(getpid()) + "\n";
    if (ftruncate(_fd, 0) == 0 && pwrite(_fd, text.data(), text.size(), 0) < 0) {
    }
    return true;
}

}  // namespace app
