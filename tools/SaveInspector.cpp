// junkhauler-save: prints every record of a save (read-only) and whether its hash holds, so a
// player or developer can see what the game will reset as tampered before it does.
#include "core/save/HashedDouble.h"
#include "core/save/HashedFloat.h"
#include "core/save/HashedLong.h"
#include "core/save/HashedString.h"
#include "core/save/Md5.h"
#include "core/save/RecordSchema.h"
#include "core/save/RecordVerdict.h"
#include "core/save/ValueText.h"
#include "engine/base/DataFile.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// A path as a file: URI (percent-encoding all but unreserved characters and slashes).
std::string FileUri(const std::filesystem::path& file) {
    std::string out = "file:";
    std::error_code ec;
    for (unsigned char ch : std::filesystem::absolute(file, ec).string()) {
        if (std::isalnum(ch) || ch == '/' || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", ch);
            out += hex;
        }
    }
    return out;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: junkhauler-save SAVE.db [--tampered]\n"
                 "  lists every record with its value and hash state; --tampered lists only broken ones\n");
    return 2;
}

// Each row is decoded and judged with the game's own schema and rule, so "TAMPERED" here means
// exactly what the game will reset and report.
template <typename R>
int Table(sqlite3* db, const char* table, bool onlyTampered, game::Md5& md5, int& tampered) {
    std::string sql = std::string("SELECT PrefName, Value, Hash FROM \"") + table + "\" ORDER BY PrefName";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", table, sqlite3_errmsg(db));
        return 1;
    }
    std::string buffer;
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (sqlite3_column_type(st, 0) == SQLITE_NULL) continue;  // the game skips key-less rows too
        R record = game::RecordSchema<R>::Decode(game::SqlRow(st));
        bool ok = game::RecordHolds(record, md5, buffer);
        if (!ok) ++tampered;
        if (onlyTampered && ok) continue;
        std::string value = record.Unreadable.empty() ? game::ValueText::Of(record.Value) : record.Unreadable;
        std::printf("%-13s %-48s %-24s %s\n", table, record.PrefName.c_str(), value.c_str(), ok ? "ok" : "TAMPERED");
    }
    sqlite3_finalize(st);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return Usage();
    bool onlyTampered = argc == 3 && std::strcmp(argv[2], "--tampered") == 0;
    if (argc == 3 && !onlyTampered) return Usage();
    const std::filesystem::path file = argv[1];
    if (engine::FileKind kind = engine::KindOf(file); kind != engine::FileKind::Regular) {
        std::fprintf(stderr, "junkhauler-save: %s is %s, not a save file\n", argv[1],
                     kind == engine::FileKind::Missing ? "missing" : std::string(engine::DescribeKind(kind)).c_str());
        return 1;
    }
    // Reading leaves nothing beside the save: without a journal the file is the whole save and is
    // opened as unchanging (no journal or index is made); with one (a game running, or one that
    // ended without merging it) the journal is read, and an index made for that is removed after.
    auto side = [&](const char* suffix) {
        std::filesystem::path p = file;
        p += suffix;
        return p;
    };
    const bool journal = engine::KindOf(side("-wal")) == engine::FileKind::Regular;
    const bool index = engine::KindOf(side("-shm")) != engine::FileKind::Missing;
    const std::string uri = FileUri(file) + (journal ? "?mode=ro" : "?mode=ro&immutable=1");
    sqlite3* db = nullptr;
    struct Cleanup {
        sqlite3*& db;
        std::filesystem::path made;
        ~Cleanup() {
            sqlite3_close(db);
            db = nullptr;
            std::error_code ec;
            if (!made.empty()) std::filesystem::remove(made, ec);
        }
    } cleanup{db, journal && !index ? side("-shm") : std::filesystem::path()};
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "junkhauler-save: cannot open %s: %s\n", argv[1], db ? sqlite3_errmsg(db) : "out of memory");
        return 1;
    }
    game::Md5 md5;
    int tampered = 0, failed = 0;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT PrefName, Value FROM PrefLong ORDER BY PrefName", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            if (!onlyTampered)
                std::printf("%-13s %-48s %-24s %s\n", "PrefLong", sqlite3_column_text(st, 0), sqlite3_column_text(st, 1),
                            "(no hash)");
    } else {
        std::fprintf(stderr, "PrefLong: %s\n", sqlite3_errmsg(db));
        failed = 1;
    }
    sqlite3_finalize(st);
    failed |= Table<game::HashedLong>(db, "HashedLong", onlyTampered, md5, tampered);
    failed |= Table<game::HashedString>(db, "HashedString", onlyTampered, md5, tampered);
    failed |= Table<game::HashedDouble>(db, "HashedDouble", onlyTampered, md5, tampered);
    failed |= Table<game::HashedFloat>(db, "HashedFloat", onlyTampered, md5, tampered);
    std::printf("%d tampered record(s)\n", tampered);
    return failed ? 1 : (tampered ? 3 : 0);
}
