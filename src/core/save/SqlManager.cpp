#include "core/save/SqlManager.h"

#include "engine/base/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>
#include <vector>

namespace game {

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
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    int size = sqlite3_column_bytes(_statement, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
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
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ec);
    // An empty file is what a save cut off as it was first written looks like: damaged, not new.
    std::filesystem::path wal = _file;
    wal += "-wal";
    if (std::filesystem::is_regular_file(_file, ec) && std::filesystem::file_size(_file, ec) == 0 &&
        !(std::filesystem::exists(wal, ec) && std::filesystem::file_size(wal, ec) > 0)) {
        engine::Log::Error("[SqlManager] {} is empty (0 bytes): the save is damaged", _file.string());
        MoveAside();
    }
    for (int attempt = 0;; ++attempt) {
        try {
            OpenConnection(_file.string());
            if (sqlite3_db_readonly(_db, "main") == 1) throw SqlError(SQLITE_READONLY, "the save is read-only");
            return;
        } catch (const SqlError& e) {
            Close();
            if (e.IsDamage() && attempt == 0) {
                engine::Log::Error("[SqlManager] {} is not a readable database ({})", _file.string(), e.what());
                MoveAside();
                continue;
            }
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

void SqlManager::OpenConnection(const std::string& target) {
    int rc = sqlite3_open_v2(target.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        throw SqlError(rc, message);
    }
    sqlite3_extended_result_codes(_db, 1);
    // A misspelt "column" must be an error, not silently read as a text literal.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // Wait briefly for another process holding the file instead of failing at once.
    sqlite3_busy_timeout(_db, 200);
    // Any of these fails with "not a database" on a foreign or damaged file.
    Execute("PRAGMA journal_mode=WAL;");
    Execute("PRAGMA synchronous=NORMAL;");
    // The journal stays small beside a small save, also when a full disk holds up checkpoints: the
    // writer merges it after each batch (MergeLog), so a flush does not wait for the merge; a commit
    // merges at once only past WalLimitPages; a merged journal is truncated back to 64 KiB.
    sqlite3_wal_hook(_db, &SqlManager::OnLogCommit, this);
    Execute("PRAGMA journal_size_limit=65536;");
    std::string verdict;
    Query("PRAGMA quick_check;", [&](const SqlRow& row) {
        if (verdict.empty()) verdict = row.Text(0);
    });
    if (verdict != "ok") throw SqlError(SQLITE_CORRUPT, "quick_check: " + verdict);
}

void SqlManager::Close() noexcept {
    for (auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    _statements.clear();
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

namespace {
std::string TimeStamp() {
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// A path as a file: URI (percent-encoding all but unreserved characters and slashes).
std::string FileUri(const std::filesystem::path& file) {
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

void SqlManager::BackupTo(const std::filesystem::path& target) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(_db, "VACUUM INTO ?;", -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        std::string path = target.string();
        sqlite3_bind_text(statement, 1, path.c_str(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
        rc = sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_OK) Fail(rc);
}

std::filesystem::path SqlManager::KeepCopy(std::string_view label) {
    std::string stamp = TimeStamp();
    auto named = [&](int n) {
        std::filesystem::path p = _file;
        p += "." + std::string(label) + "-" + stamp + (n ? "-" + std::to_string(n) : "");
        return p;
    };
    std::error_code ec;
    int n = 0;
    while (std::filesystem::exists(named(n), ec)) ++n;
    BackupTo(named(n));
    return named(n);
}

bool SqlManager::OpenReadOnlyCopy() {
    // Plain read-only first, so an unmerged journal is read too; "immutable" when even the
    // shared-memory file cannot be made (a read-only folder).
    for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
        sqlite3* source = nullptr;
        std::string uri = FileUri(_file) + query;
        int rc = sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(source, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_close_v2(source);
            continue;
        }
        try {
            OpenConnection(":memory:");
            sqlite3_backup* backup = sqlite3_backup_init(_db, "main", source, "main");
            rc = backup ? sqlite3_backup_step(backup, -1) : SQLITE_ERROR;
            sqlite3_backup_finish(backup);
            sqlite3_close_v2(source);
            if (rc != SQLITE_DONE) throw SqlError(rc, sqlite3_errstr(rc));
            std::string verdict;
            Query("PRAGMA quick_check;", [&](const SqlRow& row) {
                if (verdict.empty()) verdict = row.Text(0);
            });
            if (verdict != "ok") throw SqlError(SQLITE_CORRUPT, "quick_check: " + verdict);
            _inMemory = true;
            _readOnlySource = true;
            return true;
        } catch (const SqlError&) {
            Close();
        }
    }
    return false;
}

void SqlManager::MoveAside() {
    std::string stamp = TimeStamp();
    std::filesystem::path aside = _file;
    aside += ".corrupt-" + stamp;
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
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
        if (std::filesystem::exists(side, ec)) {
            std::filesystem::path sideAside = aside;
            sideAside += suffix;
            std::filesystem::rename(side, sideAside, ec);
        }
    }
    _movedAside = aside;
    engine::Log::Error("[SqlManager] the damaged save was kept as {}; a fresh save is started", aside.string());
}

void SqlManager::MoveAsideAndReopen(std::string_view reason) {
    engine::Log::Error("[SqlManager] {} is damaged ({})", _file.string(), reason);
    Close();
    if (_inMemory) {
        OpenConnection(":memory:");
        return;
    }
    MoveAside();
    _inMemory = false;
    Open();
}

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

void SqlManager::CheckTable(std::string_view table, std::span<const SqlColumn> columns) {
    std::vector<std::string> present;
    Query(
        "SELECT name FROM pragma_table_info(?);", [&](const SqlRow& row) { present.push_back(row.Text(0)); },
        std::array<SqlValue, 1>{std::string(table)});
    if (present.empty()) return;  // missing: created later
    for (const auto& column : columns) {
        if (std::find(present.begin(), present.end(), column.Name) == present.end()) {
            throw SqlError(SQLITE_CORRUPT, "table " + std::string(table) + " has no column " + std::string(column.Name));
        }
    }
}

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
        int index = static_cast<int>(i) + 1;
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

void SqlManager::Fail(int code) const {
    int extended = _db ? sqlite3_extended_errcode(_db) : code;
    throw SqlError(extended ? extended : code, _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code));
}

void SqlManager::Execute(std::string_view sql, std::span<const SqlValue> params) { Query(sql, {}, params); }

void SqlManager::Query(std::string_view sql, const std::function<void(const SqlRow&)>& onRow, std::span<const SqlValue> params) {
    sqlite3_stmt* statement = Prepared(sql);
    // Reset on every way out so the cached statement holds no lock and no stale bindings.
    struct Reset {
        sqlite3_stmt* s;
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

void SqlManager::Begin() { Execute("BEGIN;"); }
void SqlManager::Commit() { Execute("COMMIT;"); }

int SqlManager::OnLogCommit(void* self, sqlite3* db, const char* name, int pages) {
    auto* manager = static_cast<SqlManager*>(self);
    manager->_walPages = pages;
    if (pages >= WalLimitPages) {
        int logFrames = 0, merged = 0;
        if (sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &merged) == SQLITE_OK &&
            merged >= logFrames)
            manager->_walPages = 0;
    }
    return SQLITE_OK;
}

void SqlManager::MergeLog() noexcept {
    if (!_db || _walPages < WalMergePages || sqlite3_get_autocommit(_db) == 0) return;
    int logFrames = 0, merged = 0;
    // A reader in the way leaves part of the log: the next pass tries again.
    if (sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &merged) == SQLITE_OK &&
        merged >= logFrames)
        _walPages = 0;
}

void SqlManager::Rollback() noexcept {
    if (_db && sqlite3_get_autocommit(_db) == 0) sqlite3_exec(_db, "ROLLBACK;", nullptr, nullptr, nullptr);
}

}  // namespace game
