/*
 * Opens a SQLite database so that the caller ends up with a working store: a damaged file is
 * renamed out of the way, an unwritable one is loaded into memory, and memory alone is the last
 * resort. Execute and Query share one path after that: take a statement from the cache, bind,
 * step, reset, and turn any failing code into SqlError. The cached statements belong to the
 * current connection, so Close drops both together before a file is renamed or another connection
 * is opened. CheckSchema has to run before CreateTable, which would otherwise fill the gaps it
 * looks for. The commit hook records the log's length, and MergeLog acts on it later.
 */
#include "core/save/SqlManager.h"

#include "engine/base/DataFile.h"
#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

namespace game {

// The low byte of an extended code is its primary code, so the mask covers the whole family:
// SQLITE_IOERR_READ is 266, and 266 & 0xff is 10, SQLITE_IOERR.
bool SqlError::IsTransient() const {
    switch (Code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_NOMEM:
        case SQLITE_PERM:
        case SQLITE_INTERRUPT:
        case SQLITE_PROTOCOL:
            return true;
        default:
            return false;
    }
}

bool SqlError::IsDamage() const {
    int primary = Code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int SqlRow::ColumnCount() const { return sqlite3_column_count(_statement); }
bool SqlRow::IsNull(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_NULL; }
bool SqlRow::IsText(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_TEXT; }
bool SqlRow::IsInteger(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_INTEGER; }
bool SqlRow::IsBlob(int column) const { return sqlite3_column_type(_statement, column) == SQLITE_BLOB; }
std::int64_t SqlRow::Int64(int column) const { return sqlite3_column_int64(_statement, column); }
double SqlRow::Double(int column) const { return sqlite3_column_double(_statement, column); }
std::string SqlRow::Text(int column) const {
    // The text is fetched before its size because this call may convert the value, and the byte
    // count must be that of the converted text. NULL yields an empty string, so a caller that must
    // tell them apart asks IsNull first.
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    int size = sqlite3_column_bytes(_statement, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::size_t SqlManager::MaxPathLength() {
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    return vfs ? static_cast<std::size_t>(vfs->mxPathname) : 512;
}

SqlManager::SqlManager(std::filesystem::path file) : _file(std::move(file)) { Open(); }

SqlManager::~SqlManager() { Close(); }

void SqlManager::Open() {
    if (_file.empty()) {
        _inMemory = true;
        OpenConnection(":memory:");
        return;
    }
    std::error_code ec;
    // A failure here is not reported on the spot: the open below then fails too and picks the
    // fallback.
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    // Never opened through a link, nor a FIFO or device that would block or read without end:
    // anything but a regular file in the save's place is damage.
    if (engine::FileKind kind = engine::KindOf(_file); kind != engine::FileKind::Missing && kind != engine::FileKind::Regular) {
        engine::Log::Error("[SqlManager] {} is {}, not a save file", _file.string(), engine::DescribeKind(kind));
        MoveAside();
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path side = _file;
        // += appends to the name without a separator, giving save.db-wal beside save.db, which is
        // how SQLite names these files.
        side += suffix;
        engine::ClearDataFilePlace(side);
    }
    // An empty file is what a save cut off as it was first written looks like: damaged, not new.
    std::filesystem::path wal = _file;
    wal += "-wal";
    // Zero bytes count as damage only when the log is empty or absent too, because committed pages
    // may still sit in the log and SQLite can recover them from there.
    if (std::filesystem::is_regular_file(_file, ec) && std::filesystem::file_size(_file, ec) == 0 &&
        !(std::filesystem::exists(wal, ec) && std::filesystem::file_size(wal, ec) > 0)) {
        engine::Log::Error("[SqlManager] {} is empty (0 bytes): the save is damaged", _file.string());
        MoveAside();
    } else if (std::string why = HeaderDamage(); !why.empty()) {
        engine::Log::Error("[SqlManager] {} {}: the save is damaged", _file.string(), why);
        MoveAside();
    }
    // At most two passes. Damage on the first moves the file aside and retries on the vacated
    // path; damage again on the second, for instance because the rename failed, falls through to
    // the memory store instead of looping.
    for (int attempt = 0;; ++attempt) {
        try {
            OpenConnection(_file.string());
            if (sqlite3_db_readonly(_db, "main") == 1) {
                // Read-only although file and folder may be written: the file itself says so (a
                // damaged header), and it would stay that way for good.
                const std::filesystem::path folder = _file.has_parent_path() ? _file.parent_path() : ".";
                // Both are tested because WAL mode creates its side files in the folder. The code
                // thrown picks the way out below: SQLITE_CORRUPT leads to MoveAside,
                // SQLITE_READONLY to OpenReadOnlyCopy.
                if (access(_file.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0)
                    throw SqlError(SQLITE_CORRUPT, "it opens read-only although it can be written");
                throw SqlError(SQLITE_READONLY, "the save is read-only");
            }
            return;
        } catch (const SqlError& e) {
            // A failed OpenConnection can leave a handle and cached statements behind. They must
            // go before the file is renamed or _db is overwritten by the next open.
            Close();
            if (e.IsDamage() && attempt == 0) {
                engine::Log::Error("[SqlManager] {} is not a readable database ({})", _file.string(), e.what());
                MoveAside();
                continue;
            }
            // Damage is not transient, so a damaged file is never loaded this way. On success the
            // copy is already the current connection and its flags are set.
            if (e.IsTransient() && std::filesystem::exists(_file, ec) && OpenReadOnlyCopy()) {
                engine::Log::Warning(
                    "[SqlManager] {} cannot be written ({}); playing from it, but progress of this run "
                    "will not be kept",
                    _file.string(), e.what());
                return;
            }
            engine::Log::Error("[SqlManager] cannot open {} ({}); progress of this run is kept in memory only", _file.string(),
                               e.what());
            _inMemory = true;
            OpenConnection(":memory:");
            return;
        }
    }
}

// Returns a phrase that Open puts after the file name in its log line. Missing, empty and
// unreadable files give an empty result, since Open deals with those itself.
std::string SqlManager::HeaderDamage() const {
    // The 100-byte header of a database file: its name, the page size, the format numbers.
    if (engine::KindOf(_file) != engine::FileKind::Regular) return {};
    std::array<unsigned char, 100> h{};
    const int fd = engine::OpenDataFile(_file, O_RDONLY);
    if (fd < 0) return {};  // unreadable: the open says why
    struct stat st {};
    // st starts zeroed, so a failed fstat looks like size 0 and returns empty below, leaving the
    // verdict to the real open.
    const ssize_t n = fstat(fd, &st) == 0 && st.st_size > 0 ? pread(fd, h.data(), h.size(), 0) : 0;
    close(fd);
    if (st.st_size == 0) return {};
    if (n < static_cast<ssize_t>(h.size())) return "is cut short (" + std::to_string(st.st_size) + " bytes)";
    // Sixteen bytes are compared for fifteen characters: the literal's terminating zero is part of
    // the file's signature.
    if (std::memcmp(h.data(), "SQLite format 3", 16) != 0) return "is not a database file";
    // Big-endian: bytes 0x10 0x00 give 4096, and 4096 & 4095 is 0, so it passes as a power of two.
    // 1 is accepted because the format uses it for 65536, which does not fit in two bytes.
    const unsigned page = h[16] << 8 | h[17];
    if (!(page == 1 || (page >= 512 && page <= 32768 && (page & (page - 1)) == 0))) return "has a damaged header (page size)";
    if (h[18] < 1 || h[18] > 2 || h[19] < 1 || h[19] > 2) return "has a damaged header (format numbers)";
    return {};
}

// Needs _db to be closed already, as it overwrites the pointer. It may throw with _db still set,
// so the callers that go on to another attempt call Close in their catch.
void SqlManager::OpenConnection(const std::string& target) {
    // A link in the save's place was moved aside before; one made since is refused here.
    const int nofollow = target.rfind(':', 0) == 0 ? 0 : SQLITE_OPEN_NOFOLLOW;
    // The save's writer thread and its readers share this connection. FULLMUTEX guards single
    // SQLite calls only; keeping a whole transaction apart from other work is up to the caller's
    // lock.
    int rc = sqlite3_open_v2(target.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX | nofollow,
                             nullptr);
    // SQLite usually hands back a handle even when opening fails; it carries the message here and
    // still has to be closed.
    if (rc != SQLITE_OK) {
        std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        throw SqlError(rc, message);
    }
    // Makes the codes carry their detail; IsTransient and IsDamage mask it off again.
    sqlite3_extended_result_codes(_db, 1);
    // A misspelt "column" must be an error, not silently read as a text literal.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // Wait briefly for another process holding the file instead of failing at once.
    sqlite3_busy_timeout(_db, 200);
    // Any of these fails with "not a database" on a foreign or damaged file.
    Execute("PRAGMA journal_mode=WAL;");
    // In WAL mode this syncs at merges rather than at each commit: a power cut may lose the latest
    // commits but leaves the database consistent.
    Execute("PRAGMA synchronous=NORMAL;");
    // The journal stays small beside a small save, also when a full disk holds up checkpoints: the
    // writer merges it after each batch (MergeLog), so a flush does not wait for the merge; a commit
    // merges at once only past WalLimitPages; a merged journal is truncated back to 64 KiB.
    sqlite3_wal_hook(_db, &SqlManager::OnLogCommit, this);
    Execute("PRAGMA journal_size_limit=65536;");
    std::string verdict;
    Query("PRAGMA quick_check;", [&](const SqlRow& row) {
        // A sound file gives the single row "ok", a damaged one a row per problem. The first is
        // kept for the message, and no row at all leaves the verdict empty, which also counts as
        // damage.
        if (verdict.empty()) verdict = row.Text(0);
    });
    if (verdict != "ok") throw SqlError(SQLITE_CORRUPT, "quick_check: " + verdict);
}

// Statements go first: sqlite3_close_v2 keeps the connection, and so the file, open until the last
// one is finalized. Calling it twice is harmless, since the map is emptied and _db set to null.
void SqlManager::Close() noexcept {
    for (auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    _statements.clear();
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

namespace {
// A path as a file: URI (percent-encoding all but unreserved characters and slashes).
std::string FileUri(const std::filesystem::path& file) {
    // Encoding keeps characters of the path from being read as URI syntax: "my save?.db" becomes
    // "my%20save%3F.db", while a bare ? would start the query part that OpenReadOnlyCopy appends.
    std::string out = "file:";
    for (unsigned char ch : std::filesystem::absolute(file).string()) {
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
}  // namespace

// VACUUM cannot run inside a transaction, hence the need for no write in flight. The statement is
// prepared outside the cache and finalized on success and failure alike, before Fail can throw.
void SqlManager::BackupTo(const std::filesystem::path& target) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(_db, "VACUUM INTO ?;", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        std::string path = target.string();
        // SQLITE_TRANSIENT makes SQLite take its own copy, because path is destroyed at the end of
        // this block while the statement lives until the finalize below.
        sqlite3_bind_text(statement, 1, path.c_str(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) Fail(rc);
}

std::filesystem::path SqlManager::KeepCopy(std::string_view label) {
    std::string stamp = engine::FileStamp();
    // The stamp is taken once, so the name tested and the name written agree. For save.db and
    // label "old" the names tried are save.db.old-STAMP, then save.db.old-STAMP-1, and so on.
    auto named = [&](int n) {
        std::filesystem::path p = _file;
        p += "." + std::string(label) + "-" + stamp + (n ? "-" + std::to_string(n) : "");
        return p;
    };
    int n = 0;
    // Not exists(): a dangling link under the name would have the copy written where it points.
    while (engine::KindOf(named(n)) != engine::FileKind::Missing) ++n;
    BackupTo(named(n));
    return named(n);
}

// On success _db is an in-memory database holding the save's content, and the file itself is no
// longer open. On false there is no connection, and the caller must open one.
bool SqlManager::OpenReadOnlyCopy() {
    // Plain read-only first, so an unmerged journal is read too; "immutable" when even the
    // shared-memory file cannot be made (a read-only folder).
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* source = nullptr;
        std::string uri = FileUri(_file) + query;
        int rc = sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        // Opening alone does not read the file; this query forces it, so an unreadable source is
        // found out here and the next mode is tried.
        if (rc == SQLITE_OK) rc = sqlite3_exec(source, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_close_v2(source);
            continue;
        }
        try {
            OpenConnection(":memory:");
            sqlite3_backup* backup = sqlite3_backup_init(_db, "main", source, "main");
            // -1 copies all pages in a single step, so only SQLITE_DONE means a complete copy.
            rc = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
            sqlite3_backup_finish(backup);
            sqlite3_close_v2(source);
            if (rc != SQLITE_DONE) throw SqlError(rc, sqlite3_errstr(rc));
            std::string verdict;
            // The check in OpenConnection ran on the still empty memory database, so the copied
            // pages need one of their own.
            Query("PRAGMA quick_check;", [&](const SqlRow& row) {
                if (verdict.empty()) verdict = row.Text(0);
            });
            if (verdict != "ok") throw SqlError(SQLITE_CORRUPT, "quick_check: " + verdict);
            // With this set, MoveAsideAndReopen leaves the file on disk alone.
            _inMemory = true;
            _readOnlySource = true;
            return true;
        } catch (const SqlError&) {
            // Drops the half-filled memory database so that the next mode starts without a
            // connection.
            Close();
        }
    }
    return false;
}

// Call it with the connection closed. If the rename fails, _movedAside keeps its old value and the
// file stays in place, so callers cannot take the path to be free afterwards.
void SqlManager::MoveAside() {
    std::string stamp = engine::FileStamp();
    std::filesystem::path aside = _file;
    aside += ".corrupt-" + stamp;
    std::error_code ec;
    for (int n = 1; engine::KindOf(aside) != engine::FileKind::Missing; ++n) {
        aside = _file;
        aside += std::string(".corrupt-") + stamp + "-" + std::to_string(n);
    }
    std::filesystem::rename(_file, aside, ec);
    if (ec) {
        engine::Log::Error("[SqlManager] could not move {} aside ({})", _file.string(), ec.message());
        return;
    }
    // The journal files belong to the damaged database, not to the fresh one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = _file;
        side += suffix;
        if (engine::KindOf(side) != engine::FileKind::Missing) {
            // The log keeps the same base name as the moved database, as in
            // save.db.corrupt-STAMP-wal, because SQLite finds a log by that name; commits not yet
            // merged stay with the kept file.
            std::filesystem::path sideAside = aside;
            sideAside += suffix;
            std::filesystem::rename(side, sideAside, ec);
        }
    }
    _movedAside = aside;
    engine::Log::Error("[SqlManager] the damaged save was kept as {}; a fresh save is started", aside.string());
}

// Statements of the old connection are gone afterwards, and no tables are created here:
// CreateTable has to run again before the store is used.
void SqlManager::MoveAsideAndReopen(std::string_view reason) {
    engine::Log::Error("[SqlManager] {} is damaged ({})", _file.string(), reason);
    Close();
    // Nothing on disk is in use in this state, so an empty memory database simply replaces the old
    // one.
    if (_inMemory) {
        OpenConnection(":memory:");
        return;
    }
    MoveAside();
    _inMemory = false;
    Open();
}

// Identifiers cannot be bound, so names and declarations go into the SQL as they are; names must
// hold no double quote. An existing table is left as it is, whatever its columns, which is why
// CheckSchema compares them.
void SqlManager::CreateTable(std::string_view table, std::span<const SqlColumn> columns) {
    std::string sql = "CREATE TABLE IF NOT EXISTS \"";
    sql += table;
    sql += "\" (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i) sql += ", ";
        sql += '"';
        sql += columns[i].Name;
        sql += "\" ";
        sql += columns[i].Declaration;
    }
    sql += ");";
    Execute(sql);
}

void SqlManager::CheckSchema(std::span<const SqlTable> tables) {
    auto damaged = [](const std::string& why) { throw SqlError(SQLITE_CORRUPT, "not a save of this game: " + why); };
    auto ours = [&](std::string_view name) {
        return std::any_of(tables.begin(), tables.end(), [&](const SqlTable& t) { return t.Name == name; });
    };
    std::vector<std::string> present;
    // The backslash makes the underscore literal, so just SQLite's own objects are skipped, such
    // as the automatic index behind a TEXT PRIMARY KEY. Unescaped, a foreign table called sqliteX
    // would slip through.
    Query("SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\';", [&](const SqlRow& row) {
        const std::string type = row.Text(0), name = row.Text(1);
        // Throwing out of the callback is fine: Query's guard resets the statement as the stack
        // unwinds.
        if (type != "table" || !ours(name)) damaged("it holds the " + type + " " + name);
        present.push_back(name);
    });
    if (present.empty()) {
        // SQLite raises this counter on each schema change and does not lower it on a drop, so 0
        // means that no table was ever made.
        std::int64_t version = 0;
        Query("PRAGMA schema_version;", [&](const SqlRow& row) { version = row.Int64(0); });
        if (version != 0) damaged("its tables were removed");
        return;  // a fresh file
    }
    auto lower = [](std::string_view s) {
        std::string out(s);
        for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    for (const SqlTable& table : tables) {
        if (std::find(present.begin(), present.end(), table.Name) == present.end())
            damaged("table " + std::string(table.Name) + " is missing");
        std::size_t index = 0;
        Query(
            "SELECT name, type, pk FROM pragma_table_info(?);",
            [&](const SqlRow& row) {
                const std::string where = "table " + std::string(table.Name) + ", column " + row.Text(0);
                // Guards the indexing on the next line: with three expected columns, a fourth row
                // arrives with index 3 and is refused.
                if (index >= table.Columns.size()) damaged(where + " is not one of the save's");
                const SqlColumn& want = table.Columns[index++];
                // The type is the first word: "TEXT PRIMARY KEY NOT NULL" is cut at 4 to "TEXT".
                // Without a space find gives npos and the whole declaration is the type.
                const std::string_view type = want.Declaration.substr(0, want.Declaration.find(' '));
                const bool key = want.Declaration.find("PRIMARY KEY") != std::string_view::npos;
                if (row.Text(0) != want.Name) damaged(where + " is where " + std::string(want.Name) + " belongs");
                if (lower(row.Text(1)) != lower(type))
                    damaged(where + " is of type " + row.Text(1) + ", not " + std::string(type));
                // pk is 0 for an ordinary column and otherwise its place in the key counted from
                // 1, so it is reduced to yes or no before comparing.
                if ((row.Int64(2) != 0) != key) damaged(where + (key ? " is not the key" : " is a key"));
            },
            std::array<SqlValue, 1>{std::string(table.Name)});
        // Too many columns were refused above, so a mismatch means too few, and index is the first
        // one absent: two found of three leaves 2, the third column.
        if (index != table.Columns.size())
            damaged("table " + std::string(table.Name) + " has no column " + std::string(table.Columns[index].Name));
    }
}

// The cache owns the statement until Close; callers must not finalize it. The SQL text is the key,
// so varying values belong in params, or each new text would add an entry that stays. Just the
// first statement in the text is compiled, since no tail is asked for.
sqlite3_stmt* SqlManager::Prepared(std::string_view sql) {
    if (auto it = _statements.find(sql); it != _statements.end()) return it->second;
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v3(_db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (rc != SQLITE_OK) Fail(rc);
    _statements.emplace(std::string(sql), statement);
    return statement;
}

void SqlManager::Bind(sqlite3_stmt* statement, std::span<const SqlValue> params) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        // Placeholders count from 1, so params[0] fills the first one. Any left without a value
        // read as NULL, while a value too many makes the bind fail.
        int index = static_cast<int>(i) + 1;
        // SQLITE_STATIC means SQLite keeps pointers into params instead of copying. The values,
        // and the string behind a SqlTextRef, must stay unchanged until Query clears the bindings.
        int rc = std::visit(
            [&](const auto& v) -> int {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>)
                    return sqlite3_bind_null(statement, index);
                else if constexpr (std::is_same_v<V, std::int64_t>)
                    return sqlite3_bind_int64(statement, index, v);
                else if constexpr (std::is_same_v<V, double>)
                    return sqlite3_bind_double(statement, index, v);
                else if constexpr (std::is_same_v<V, std::string>)
                    return sqlite3_bind_text(statement, index, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
                else if constexpr (std::is_same_v<V, SqlShortText>)
                    return sqlite3_bind_text(statement, index, v.Chars.data(), v.Size, SQLITE_STATIC);
                else
                    return sqlite3_bind_text(statement, index, v.Text->data(), static_cast<int>(v.Text->size()), SQLITE_STATIC);
            },
            params[i]);
        if (rc != SQLITE_OK) Fail(rc);
    }
}

// Call it right after the failing call, before another one on _db replaces the error read here.
// The passed code is used when the connection reports none.
void SqlManager::Fail(int code) const {
    int extended = _db ? sqlite3_extended_errcode(_db) : code;
    throw SqlError(extended ? extended : code, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code));
}

void SqlManager::Execute(std::string_view sql, std::span<const SqlValue> params) { Query(sql, {}, params); }

// onRow must not run the same SQL text again: both would step the one cached statement. A
// different query inside the callback has its own.
void SqlManager::Query(std::string_view sql, const std::function<void(const SqlRow&)>& onRow, std::span<const SqlValue> params) {
    sqlite3_stmt* statement = Prepared(sql);
    // Reset on every way out so the cached statement holds no lock and no stale bindings.
    struct Reset {
        sqlite3_stmt* s;
        // This also runs when Fail throws, by which time the code and message are already copied
        // into the exception. Resetting does not clear bindings, so that takes a second call.
        ~Reset() {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
        }
    } reset{statement};
    Bind(statement, params);
    for (;;) {
        int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) return;
        if (rc != SQLITE_ROW) Fail(rc);
        if (onRow) onRow(SqlRow(statement));
    }
}

// A plain BEGIN takes no lock yet, so a busy or read-only database shows up at the first statement
// after it.
void SqlManager::Begin() { Execute("BEGIN;"); }
// A failed commit may leave the transaction open; the caller has to call Rollback before the next
// Begin.
void SqlManager::Commit() { Execute("COMMIT;"); }

// Runs after each commit to the log. Registering it replaces SQLite's automatic checkpoint, which
// uses the same hook, so while the connection is open merging is left to this method and MergeLog.
int SqlManager::OnLogCommit(void* self, sqlite3* db, const char* name, int pages) {
    auto* manager = static_cast<SqlManager*>(self);
    manager->_walPages = pages;
    if (pages >= WalLimitPages) {
        int logFrames = 0, merged = 0;
        // A passive merge can succeed yet stop short at a reader's snapshot: with 1100 frames and
        // 900 merged the count stays, so MergeLog tries again.
        if (sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &merged) == SQLITE_OK &&
            merged >= logFrames)
            manager->_walPages = 0;
    }
    // The commit has already taken place, so a failed merge must not be returned: SQLite would
    // report it as an error of the commit.
    return SQLITE_OK;
}

void SqlManager::MergeLog() noexcept {
    // A checkpoint cannot run inside this connection's own transaction, so an open one postpones
    // the merge.
    if (!_db || _walPages < WalMergePages || sqlite3_get_autocommit(_db) == 0) return;
    int logFrames = 0, merged = 0;
    // A reader in the way leaves part of the log: the next pass tries again.
    if (sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &merged) == SQLITE_OK &&
        merged >= logFrames)
        _walPages = 0;
}

void SqlManager::Rollback() noexcept {
    // Autocommit is 0 only inside a transaction. The test matters because SQLite ends one by
    // itself on some errors, such as a full disk. sqlite3_exec is used rather than Execute, whose
    // exception would end the program in a noexcept method.
    if (_db && sqlite3_get_autocommit(_db) == 0) sqlite3_exec(_db, "ROLLBACK;", nullptr, nullptr, nullptr);
}

}  // namespace game
