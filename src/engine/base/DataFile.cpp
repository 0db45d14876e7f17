/*
 * Opens, reads and replaces data files after making sure that nothing of another kind sits at
 * their path. KindOf looks at the path itself, and ClearPlace uses it to decide whether
 * MoveAsideStamped must rename what is there. OpenDataFile clears the place, then checks the
 * opened descriptor again; ReadDataFile reads through it up to a limit. WriteDataFileAtomically
 * fills a temporary file and renames it into place. Failures come back in the return value, with a
 * text for callers that passed an `error` string.
 */
#include "engine/base/DataFile.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace engine {

std::string FileStamp() {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r fills our own struct; localtime would share one between threads.
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

namespace {

void Set(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

FileKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::Regular;
    if (S_ISDIR(mode)) return FileKind::Directory;
    if (S_ISLNK(mode)) return FileKind::Link;
    if (S_ISFIFO(mode)) return FileKind::Fifo;
    if (S_ISSOCK(mode)) return FileKind::Socket;
    if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::Device;
    return FileKind::Unknown;
}

// Moves a non-regular thing out of a place where `want` belongs; true when the place is clear.
bool ClearPlace(const std::filesystem::path& path, FileKind want, std::string* error) {
    const FileKind kind = KindOf(path);
    if (kind == FileKind::Missing || kind == want) return true;
    std::string why;
    // The reason goes into its own string, because the message for the caller must also name the
    // path and both kinds.
    const std::filesystem::path aside = MoveAsideStamped(path, "damaged", &why);
    if (aside.empty()) {
        Set(error, path.string() + " is " + std::string(DescribeKind(kind)) + ", not " + std::string(DescribeKind(want)) +
                       ", and cannot be moved aside (" + why + ")");
        return false;
    }
    Log::Warning("[DataFile] {} was {}, not {}: it was moved aside as {} and a fresh one is used", path.string(),
                 DescribeKind(kind), DescribeKind(want), aside.string());
    return true;
}
}  // namespace

FileKind KindOf(const std::filesystem::path& path) {
    struct stat st {};
    // ENOTDIR means that something above the path is not a folder, so nothing can exist here.
    // Counting it as Missing lets EnsureDataFolder go on up until it reaches the thing in the way.
    if (lstat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? FileKind::Missing : FileKind::Unknown;
    return KindOfMode(st.st_mode);
}

std::string_view DescribeKind(FileKind kind) {
    switch (kind) {
        case FileKind::Missing:
            return "missing";
        case FileKind::Regular:
            return "a regular file";
        case FileKind::Directory:
            return "a folder";
        case FileKind::Link:
            return "a symbolic link";
        case FileKind::Fifo:
            return "a FIFO";
        case FileKind::Socket:
            return "a socket";
        case FileKind::Device:
            return "a device";
        case FileKind::Unknown:
            break;
    }
    return "not readable";
}

std::filesystem::path MoveAsideStamped(const std::filesystem::path& path, std::string_view label, std::string* error) {
    const std::string stamp = FileStamp();
    // For prefs.json and the label "damaged" this gives prefs.json.damaged-STAMP for n = 0 and
    // prefs.json.damaged-STAMP-1 for n = 1.
    auto named = [&](int n) {
        std::filesystem::path p = path;
        p += "." + std::string(label) + "-" + stamp + (n ? "-" + std::to_string(n) : "");
        return p;
    };
    // rename replaces an existing file without asking, so a free name is found first; otherwise a
    // second move within the same second would overwrite the first one's file.
    int n = 0;
    while (KindOf(named(n)) != FileKind::Missing) ++n;
    // rename(2) moves a link itself, never what it points to.
    if (std::rename(path.c_str(), named(n).c_str()) != 0) {
        Set(error, std::strerror(errno));
        return {};
    }
    return named(n);
}

bool ClearDataFilePlace(const std::filesystem::path& path, std::string* error) {
    return ClearPlace(path, FileKind::Regular, error);
}

// Works from the top down by calling itself for the parent first. For data/cache/audio with only
// data present, the call for audio finds cache missing and calls itself for data/cache; that call
// finds data in order and creates cache, and then audio is created. A path without a parent, or
// one that is its own parent such as the root, counts as having a folder above it, which ends the
// recursion.
bool EnsureDataFolder(const std::filesystem::path& dir, std::string* error) {
    // Up the path while it is missing or no folder; a link above is the player's choice (the data
    // directory itself may be one) and is left alone.
    if (const FileKind parent =
            dir.has_parent_path() && dir.parent_path() != dir ? KindOf(dir.parent_path()) : FileKind::Directory;
        parent != FileKind::Directory && parent != FileKind::Link && parent != FileKind::Unknown &&
        !EnsureDataFolder(dir.parent_path(), error))
        return false;
    if (!ClearPlace(dir, FileKind::Directory, error)) return false;
    // EEXIST is no failure: the folder was there already or was created by someone else in the
    // meantime. It is also returned for things that are not folders, hence the check that follows.
    if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
        Set(error, "cannot create " + dir.string() + ": " + std::strerror(errno));
        return false;
    }
    if (KindOf(dir) != FileKind::Directory) {
        Set(error, dir.string() + " is not a folder");
        return false;
    }
    return true;
}

int OpenDataFile(const std::filesystem::path& path, int flags, std::string* error) {
    if (!ClearDataFilePlace(path, error)) return -1;
    // O_NONBLOCK: a FIFO put there after the check opens at once instead of waiting for a writer.
    int fd = open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        Set(error, "cannot open " + path.string() + ": " + std::strerror(errno));
        return -1;
    }
    struct stat st {};
    // fstat describes what was really opened, so a change at the path between the clearing and the
    // open is still noticed.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        Set(error, path.string() + " is " + std::string(DescribeKind(KindOfMode(st.st_mode))) + ", not a regular file");
        return -1;
    }
    // Only O_NONBLOCK is taken out of the current flags, so the caller's O_APPEND stays in force.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

DataFileRead ReadDataFile(const std::filesystem::path& path, std::size_t maxBytes) {
    DataFileRead result;
    if (KindOf(path) == FileKind::Missing) return result;
    std::string error;
    if (!ClearDataFilePlace(path, &error)) {
        result.status = DataFileRead::Status::Refused;
        result.error = error;
        return result;
    }
    // Opening a path that has just been emptied would fail, so the result stays at its default,
    // Missing.
    if (KindOf(path) == FileKind::Missing) return result;  // it was moved aside
    const int fd = OpenDataFile(path, O_RDONLY, &result.error);
    if (fd < 0) {
        result.status = errno == ENOENT ? DataFileRead::Status::Missing : DataFileRead::Status::Refused;
        return result;
    }
    result.status = DataFileRead::Status::Read;
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = DataFileRead::Status::Refused;
            result.error = "cannot read " + path.string() + ": " + std::strerror(errno);
            break;
        }
        // Checked before the append, so `bytes` never grows past the limit. With maxBytes 100000,
        // a read of 65536 followed by one of 34464 makes exactly 100000 and is accepted; one byte
        // more is refused.
        if (result.bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            result.status = DataFileRead::Status::Refused;
            result.error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
            break;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    // A partly read file is never handed out, even to a caller that forgets to look at the status.
    if (!result.Ok()) result.bytes.clear();
    return result;
}

bool WriteDataFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    if (!ClearDataFilePlace(path, error)) return false;
    // A name of its own per write, so two threads caching at once never share one.
    static std::atomic<unsigned> counter{0};
    // The temporary file sits in the same folder as the target, since rename cannot move a file to
    // another file system.
    std::filesystem::path tmp = path;
    tmp += ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
    int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
        // Something planted under that name: unlink removes a link, never its target.
        unlink(tmp.c_str());
        fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        Set(error, "cannot create " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = true;
    // write may take fewer bytes than offered, so each round continues at `done`. Empty input
    // skips the loop and produces an empty file.
    for (std::size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Set(error, "cannot write " + tmp.string() + ": " + std::strerror(errno));
            ok = false;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    // Some file systems report a failed write only at close. close comes first in the condition so
    // that it runs even after an earlier error, whose message is then kept.
    if (close(fd) != 0 && ok) {
        Set(error, "cannot write " + tmp.string() + ": " + std::strerror(errno));
        ok = false;
    }
    // Until this rename the old file stays untouched under its name, so a reader sees either the
    // old content or the new, never a mixture.
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        Set(error, "cannot replace " + path.string() + ": " + std::strerror(errno));
        ok = false;
    }
    if (!ok) unlink(tmp.c_str());
    return ok;
}

}  // namespace engine
