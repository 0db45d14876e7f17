/*
 * Copies a save database into a byte string and writes such a string back as a file. Capture first
 * goes through SQLite, by way of an in-memory copy, and falls back to the plain file bytes when
 * that gives nothing. Restoring needs no SQLite, since both routes yield a file image.
 */
#include "app/SaveSnapshot.h"

#include "engine/base/DataFile.h"

#include <sqlite3.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace app {

namespace {

std::optional<std::string> SerializeCopy(const std::filesystem::path& saveFile) {
    sqlite3* source = nullptr;
    sqlite3* copy = nullptr;
    std::optional<std::string> out;
    if (sqlite3_open_v2(saveFile.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_open(":memory:", &copy) == SQLITE_OK) {
        if (sqlite3_backup* b = sqlite3_backup_init(copy, "main", source, "main")) {
            // A step of -1 copies all remaining pages in one call; any result but SQLITE_DONE
            // leaves `out` empty, so the caller falls back.
            int rc = sqlite3_backup_step(b, -1);
            sqlite3_backup_finish(b);
            if (rc == SQLITE_DONE) {
                sqlite3_int64 size = 0;
                if (unsigned char* bytes = sqlite3_serialize(copy, "main", &size, 0)) {
                    out = std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
                    sqlite3_free(bytes);
                }
            }
        }
    }
    // Both handles are closed on every path: a failed open can still leave one to release, and
    // closing null does nothing.
    sqlite3_close(copy);
    sqlite3_close(source);
    return out;
}

}  // namespace

std::optional<std::string> CaptureSave(const std::filesystem::path& saveFile) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(saveFile, ec)) return std::nullopt;
    if (auto copy = SerializeCopy(saveFile); copy && !copy->empty()) return copy;
    std::ifstream in(saveFile, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void RestoreSave(const std::string& bytes, const std::filesystem::path& saveFile) {
    // Whole or not at all, and never through a link left in its place.
    std::string error;
    if (!engine::WriteDataFileAtomically(saveFile, bytes, &error))
        throw std::runtime_error("cannot write " + saveFile.string() + ": " + error);
}

}  // namespace app
