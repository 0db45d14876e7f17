// junkhauler-save: prints every record of a save (read-only) and whether its hash holds, so a
// player or developer can see what the game will reset as tampered before it does.
#include "core/save/HashedDouble.h"
#include "core/save/HashedFloat.h"
#include "core/save/HashedLong.h"
#include "core/save/HashedString.h"
#include "core/save/Md5.h"
#include "core/save/ValueText.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Opens the save read-only and goes through one unhashed table and then four hashed ones, printing
// a line per row. For each hashed row the record type is rebuilt from its key and value, its hash
// text is run through MD5, and the hex result is compared with the stored hash. One Md5 object and
// one running count of mismatches are shared by the four hashed tables, and that count feeds the
// last line and the exit code.
int Usage() {
    std::fprintf(stderr, "usage: junkhauler-save SAVE.db [--tampered]\n"
                         "  lists every record with its value and hash state; --tampered lists only broken ones\n");
    return 2;
}

// The text the hash is taken of, for a row of the given table.
template <typename R>
std::string HashText(const std::string& key, const unsigned char* text, sqlite3_stmt* st) {
    // The record type itself builds the hash text, so this tool holds no second copy of that
    // format.
    R r;
    r.PrefName = key;
    if constexpr (std::is_same_v<R, game::HashedString>) r.Value = text ? reinterpret_cast<const char*>(text) : "";
    else if constexpr (std::is_same_v<R, game::HashedLong>) r.Value = sqlite3_column_int64(st, 1);
    else {
        double d = 0;
        if (sqlite3_column_type(st, 1) == SQLITE_TEXT) game::ValueText::TryParse(reinterpret_cast<const char*>(text), d);
        else d = sqlite3_column_double(st, 1);
        // Narrowing to the record's own value type comes before formatting, because the extra
        // digits of a double could change the text and so the hash.
        r.Value = static_cast<decltype(r.Value)>(d);
    }
    return r.GetStringForHash();
}

template <typename R>
int Table(sqlite3* db, const char* table, bool onlyTampered, game::Md5& md5, int& tampered) {
    // SQL parameters cannot stand for table names, so the name is joined in; callers pass
    // literals.
    std::string sql = std::string("SELECT PrefName, Value, Hash FROM \"") + table + "\" ORDER BY PrefName";
    sqlite3_stmt* st = nullptr;
    // A failed prepare leaves st null, so returning here leaks no statement.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", table, sqlite3_errmsg(db));
        return 1;
    }
    int rows = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const unsigned char* value = sqlite3_column_text(st, 1);
        const unsigned char* hash = sqlite3_column_text(st, 2);
        std::string expected = md5.ComputeHexString(HashText<R>(key, value, st));
        // A NULL hash counts as tampered. The comparison is exact, including the case of the hex
        // digits.
        bool ok = hash && expected == reinterpret_cast<const char*>(hash);
        // Counted before the filter, so the total is the same with or without --tampered.
        if (!ok) ++tampered;
        if (onlyTampered && ok) continue;
        std::printf("%-13s %-48s %-24s %s\n", table, key.c_str(), value ? reinterpret_cast<const char*>(value) : "",
                    ok ? "ok" : "TAMPERED");
    }
    sqlite3_finalize(st);
    return rows >= 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) return Usage();
    bool onlyTampered = argc == 3 && std::strcmp(argv[2], "--tampered") == 0;
    if (argc == 3 && !onlyTampered) return Usage();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "junkhauler-save: cannot open %s: %s\n", argv[1], db ? sqlite3_errmsg(db) : "out of memory");
        // A failed open can still leave a handle that must be closed, after its error message has
        // been read.
        sqlite3_close(db);
        return 1;
    }
    game::Md5 md5;
    int tampered = 0, failed = 0;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT PrefName, Value FROM PrefLong ORDER BY PrefName", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            if (!onlyTampered)
                std::printf("%-13s %-48s %-24s %s\n", "PrefLong", sqlite3_column_text(st, 0), sqlite3_column_text(st, 1), "(no hash)");
    } else {
        std::fprintf(stderr, "PrefLong: %s\n", sqlite3_errmsg(db));
        failed = 1;
    }
    sqlite3_finalize(st);
    // The |= does not short-circuit, so a table that fails to prepare doesn't stop the later ones
    // from being listed.
    failed |= Table<game::HashedLong>(db, "HashedLong", onlyTampered, md5, tampered);
    failed |= Table<game::HashedString>(db, "HashedString", onlyTampered, md5, tampered);
    failed |= Table<game::HashedDouble>(db, "HashedDouble", onlyTampered, md5, tampered);
    failed |= Table<game::HashedFloat>(db, "HashedFloat", onlyTampered, md5, tampered);
    sqlite3_close(db);
    std::printf("%d tampered record(s)\n", tampered);
    // Failure outranks tampering: one unreadable table plus two bad hashes exits with 1, not 3.
    return failed ? 1 : (tampered ? 3 : 0);
}
