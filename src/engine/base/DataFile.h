#pragma once
// DataFile: the one way the game opens the files of its data directory (lock, prefs, analytics,
// logs, caches) and the folders it keeps them in. Nothing is followed through a symbolic link and
// nothing blocks: whatever sits where a regular file (or folder) should be — a link, a FIFO, a
// device, a socket, a folder in place of a file — is damaged and moved aside under a timestamped
// name with one clear line in the log, and the game goes on with a fresh file. Reads are bounded,
// so a file that grew without end is refused instead of filling memory.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What lstat finds at a path.
enum class FileKind { Missing, Regular, Directory, Link, Fifo, Socket, Device, Unknown };

FileKind KindOf(const std::filesystem::path& path);
// "a symbolic link", "a FIFO", ...
std::string_view DescribeKind(FileKind kind);

// Local time as YYYYMMDD-HHMMSS, the suffix of every file the game moves aside.
std::string FileStamp();

// Renames whatever is at `path` to <path>.<label>-YYYYMMDD-HHMMSS (a number added when taken)
// and returns the new name; empty (with `error` set) when it cannot be moved.
std::filesystem::path MoveAsideStamped(const std::filesystem::path& path, std::string_view label, std::string* error = nullptr);

// Leaves `path` a regular file or nothing: anything else is moved aside ("damaged") and logged as
// a warning naming `what` it should have been. False (with `error`) when it is still in the way.
bool ClearDataFilePlace(const std::filesystem::path& path, std::string* error = nullptr);
// Leaves `dir` a real folder (not a link to one), creating it when missing; anything else in its
// place is moved aside first. False (with `error`) when there is no such folder afterwards.
bool EnsureDataFolder(const std::filesystem::path& dir, std::string* error = nullptr);

// Opens a data file with open(2) flags (O_WRONLY|O_APPEND|O_CREAT, O_RDWR|O_CREAT, ...), adding
// O_NOFOLLOW, O_NONBLOCK and O_CLOEXEC, after clearing its place; the descriptor is blocking again
// on return. -1 (with `error`) when it cannot be opened or is not a regular file.
int OpenDataFile(const std::filesystem::path& path, int flags, std::string* error = nullptr);

struct DataFileRead {
    enum class Status { Read, Missing, Refused };
    Status status = Status::Missing;
    std::string bytes;
    std::string error;  // for Refused: one line
    bool Ok() const { return status == Status::Read; }
};
// Reads a whole regular file of at most maxBytes. A missing file is Missing; anything in its place
// that is not a regular file is moved aside and Missing; a larger file or a read error is Refused
// (left in place).
DataFileRead ReadDataFile(const std::filesystem::path& path, std::size_t maxBytes);

// Writes the file whole or not at all: into <path>.tmp-PID-N (created fresh, never through a link), then
// renamed over `path` (which replaces a link or a FIFO there instead of writing through it).
bool WriteDataFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace engine
