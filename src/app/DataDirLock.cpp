#include "app/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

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
    _fd = open(_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        // A read-only directory: lock the file when it exists, so a writer elsewhere still shows.
        _fd = open(_file.c_str(), O_RDONLY | O_CLOEXEC);
        if (_fd < 0) {
            _unlockable = true;
            return true;
        }
    }
    if (_fd < 0) {
        _error = "cannot create the lock file " + _file.string() + ": " + std::strerror(errno);
        return false;
    }
    if (flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        std::string pid;
        std::ifstream(_file) >> pid;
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
