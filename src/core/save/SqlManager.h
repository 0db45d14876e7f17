#pragma once
// SqlManager: owns the SQLite connection of the save — opening (moving a damaged file aside),
// table creation, bound statements from a cache of prepared ones, transactions and row reads.
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace game {

// Text of up to 32 bytes held inline (hashes, number texts): queuing it allocates nothing.
struct SqlShortText {
    static constexpr std::size_t Capacity = 32;
    std::array<char, Capacity> Chars{};
    std::uint8_t Size = 0;
    std::string_view View() const { return {Chars.data(), Size}; }
};
// Text owned elsewhere, unchanged and alive until the statement has run.
struct SqlTextRef {
    const std::string* Text = nullptr;
};

// A value bound to a statement placeholder.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, SqlShortText, SqlTextRef>;

// Inline when it fits, else an owned copy.
inline SqlValue SqlText(std::string_view text) {
    if (text.size() > SqlShortText::Capacity) return std::string(text);
    SqlShortText s;
    std::copy(text.begin(), text.end(), s.Chars.begin());
    s.Size = static_cast<std::uint8_t>(text.size());
    return s;
}

// The values of one row write, kept inline: no allocation per queued command.
class SqlParams final {
public:
    static constexpr std::size_t Capacity = 3;
    template <typename V>
    void Add(V&& value) {
        if (_count == Capacity) throw std::out_of_range("SqlParams: more than 3 values");
        _values[_count++] = std::forward<V>(value);
    }
    std::span<const SqlValue> View() const { return {_values.data(), _count}; }

private:
    std::array<SqlValue, Capacity> _values;
    std::size_t _count = 0;
};

// A failed SQLite call; Code is SQLite's extended result code.
class SqlError final : public std::runtime_error {
public:
    SqlError(int code, const std::string& message) : std::runtime_error(message), Code(code) {}
    int Code;
    // True for failures of the disk or of access (full, locked, busy, read-only, I/O), which may
    // pass; false for faults of the statement itself.
    bool IsTransient() const;
    // True when the file is not a database or is damaged.
    bool IsDamage() const;
};

// One row of a query, valid only inside the row callback.
class SqlRow final {
public:
    explicit SqlRow(sqlite3_stmt* statement) : _statement(statement) {}
    int ColumnCount() const;
    bool IsNull(int column) const;
    bool IsText(int column) const;
    bool IsInteger(int column) const;
    bool IsBlob(int column) const;
    std::int64_t Int64(int column) const;
    double Double(int column) const;
    std::string Text(int column) const;

private:
    sqlite3_stmt* _statement;
};

struct SqlColumn {
    std::string_view Name;
    std::string_view Declaration;  // type and constraints, e.g. "TEXT PRIMARY KEY NOT NULL"
};

struct SqlTable {
    std::string_view Name;
    std::span<const SqlColumn> Columns;
};

class SqlManager final {
public:
    // Opens (creating when missing) the database file in WAL mode with synchronous=NORMAL.
    // A file that is not a database or fails its check is moved aside under a timestamped name
    // and a fresh database is started; a file that cannot be opened at all leaves the store in
    // memory for this run. Both are logged as errors. An empty path opens an in-memory database.
    explicit SqlManager(std::filesystem::path file);
    ~SqlManager();
    SqlManager(const SqlManager&) = delete;
    SqlManager& operator=(const SqlManager&) = delete;

    const std::filesystem::path& File() const { return _file; }
    // The longest path SQLite opens (its journal's name included); a save beyond it cannot be kept.
    static std::size_t MaxPathLength();
    // Where the last damaged save was moved to (empty when none this run).
    const std::filesystem::path& MovedAsideFile() const { return _movedAside; }
    bool IsInMemory() const { return _inMemory; }

    // Writes a consistent copy of the whole database (its journal included) to `target`, which
    // must not exist. Call with no write in flight; throws SqlError.
    void BackupTo(const std::filesystem::path& target);
    // BackupTo beside the file, named <file>.<label>-YYYYMMDD-HHMMSS (a number added when taken);
    // returns the copy's path.
    std::filesystem::path KeepCopy(std::string_view label);
    // True when the save on disk could be read but not written (a read-only file or folder): it
    // was loaded into memory, and this run's progress is not kept.
    bool IsReadOnlySource() const { return _readOnlySource; }

    // Moves the current file aside and starts a fresh database (damage found after opening).
    void MoveAsideAndReopen(std::string_view reason);

    // Throws SqlError (a damage code) unless the file is a save of exactly these tables: nothing
    // else in its schema (no other table, view, trigger or index), each table with exactly these
    // columns, types and key, and either all of them or none (none only in a file that never
    // held a table: a database whose tables were dropped is not a fresh one).
    void CheckSchema(std::span<const SqlTable> tables);
    void CreateTable(std::string_view table, std::span<const SqlColumn> columns);
    // Runs one statement to completion with bound values; throws SqlError.
    void Execute(std::string_view sql, std::span<const SqlValue> params = {});
    // Runs a query and calls onRow for each row; throws SqlError.
    void Query(std::string_view sql, const std::function<void(const SqlRow&)>& onRow, std::span<const SqlValue> params = {});

    void Begin();
    void Commit();
    // Ends an open transaction without its changes; never throws.
    void Rollback() noexcept;
    // Merges the write-ahead log into the file, passively (without waiting on readers), once the
    // commits since the last merge have grown it past WalMergePages. The writer calls it after a
    // batch, off the path a flush waits on, and before the next one, so the log stays near one
    // batch long. Never throws.
    void MergeLog() noexcept;
    static constexpr int WalMergePages = 16;    // 64 KiB
    static constexpr int WalLimitPages = 1024;  // a commit past 4 MiB merges at once

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    void Open();
    // Why the file's header is not a database's (cut, foreign, damaged), or empty.
    std::string HeaderDamage() const;
    void OpenConnection(const std::string& target);
    void Close() noexcept;
    static int OnLogCommit(void* self, sqlite3* db, const char* name, int pages);
    sqlite3_stmt* Prepared(std::string_view sql);
    void Bind(sqlite3_stmt* statement, std::span<const SqlValue> params);
    [[noreturn]] void Fail(int code) const;
    void MoveAside();
    // Loads the file read-only into an in-memory database; false when it cannot be read either.
    bool OpenReadOnlyCopy();

    std::filesystem::path _file;
    std::filesystem::path _movedAside;
    bool _inMemory = false;
    bool _readOnlySource = false;
    sqlite3* _db = nullptr;
    int _walPages = 0;  // pages in the log after the latest commit (the log hook's count)
    std::unordered_map<std::string, sqlite3_stmt*, TextHash, std::equal_to<>> _statements;
};

}  // namespace game
