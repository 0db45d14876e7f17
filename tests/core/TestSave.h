/*
 * Lets tests work on a save both through DataHelper and behind its back with plain SQL. A SaveDir
 * makes its own temporary directory, Open starts a new DataHelper on save.db in it, and Query
 * reaches the same file directly. Calling Open again after the earlier store is gone acts out a
 * restart. The destructor deletes the directory, so declare stores after their SaveDir to have
 * them closed first.
 */
#pragma once
// TestSave: a throw-away save directory and a second, raw connection to look at the database.
#include "core/save/DataHelper.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace game::test {

using Rows = std::vector<std::vector<std::string>>;

// Runs SQL on its own connection (as another program would) and returns rows as text.
inline Rows Query(const std::filesystem::path& db, const std::string& sql) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must still be closed.
        sqlite3_close(handle);
        throw std::runtime_error("cannot open " + db.string());
    }
    // A store may have the same file open, so wait up to two seconds for its lock instead of
    // failing at once.
    sqlite3_busy_timeout(handle, 2000);
    Rows rows;
    char* error = nullptr;
    auto onRow = [](void* out, int n, char** values, char**) {
        std::vector<std::string> row;
        for (int i = 0; i < n; ++i) row.emplace_back(values[i] ? values[i] : "NULL");
        static_cast<Rows*>(out)->push_back(std::move(row));
        return 0;
    };
    int rc = sqlite3_exec(handle, sql.c_str(), onRow, &rows, &error);
    // The message is copied because sqlite3_free releases it; throwing waits until the connection
    // is closed.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(handle);
    if (rc != SQLITE_OK) throw std::runtime_error("SQL failed: " + message);
    return rows;
}

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SaveDir {
public:
    SaveDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "jh-store-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        _dir = pattern;
    }
    ~SaveDir() {
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    const std::filesystem::path& Dir() const { return _dir; }
    std::filesystem::path Db() const { return _dir / "save.db"; }

    std::unique_ptr<DataHelper> Open() const {
        auto helper = std::make_unique<DataHelper>(Db());
        helper->Initialize();
        return helper;
    }
    Rows Query(const std::string& sql) const { return test::Query(Db(), sql); }

private:
    std::filesystem::path _dir;
};

}  // namespace game::test
