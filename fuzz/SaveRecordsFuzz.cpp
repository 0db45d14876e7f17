// Fuzzes the save's records as they are stored: each input line is one row,
// "Table<TAB>PrefName<TAB>Value<TAB>Hash", the value typed by its prefix ("i:" integer, "r:" real,
// "t:" text, "n" null, else text). The rows go into a fresh in-memory save, the store loads it,
// and every key is read, changed and written back the way the game does. A record that fails its
// hash is refused with CorruptedValueError; a crash, a sanitizer report or another exception
// escaping the store is a find.
#include "core/save/CorruptedValueError.h"
#include "core/save/DataHelper.h"
#include "core/save/RecordSchema.h"
#include "core/save/SqlManager.h"
#include "engine/base/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Row {
    std::string table, key, value, hash;
};

std::vector<Row> ParseRows(std::string_view input) {
    std::vector<Row> rows;
    while (!input.empty()) {
        auto end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= line.size() && fields.size() < 4; ++i)
            if (i == line.size() || (line[i] == '\t' && fields.size() < 3)) {
                fields.emplace_back(line.substr(start, i - start));
                start = i + 1;
            }
        fields.resize(4);
        rows.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return rows;
}

game::SqlValue StoredValue(const std::string& text) {
    if (text == "n") return std::monostate{};
    if (text.rfind("i:", 0) == 0) return static_cast<std::int64_t>(std::strtoll(text.c_str() + 2, nullptr, 10));
    if (text.rfind("r:", 0) == 0) return std::strtod(text.c_str() + 2, nullptr);
    if (text.rfind("t:", 0) == 0) return text.substr(2);
    return text;
}

template <typename T>
void CreateTable(game::SqlManager& sql) {
    sql.CreateTable(game::RecordTypeName(T::Type), game::RecordSchema<T>::Columns);
}

// Reads, changes and reads again, as the game's services do. The store's own refusals are
// expected: a record failing its hash, a value out of range, a text that is no date.
template <typename F>
void Use(F f) {
    try {
        f();
    } catch (const game::CorruptedValueError&) {
    } catch (const std::out_of_range&) {
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<Row> rows = ParseRows(std::string_view(reinterpret_cast<const char*>(data), size));
    auto sql = std::make_unique<game::SqlManager>(std::filesystem::path());
    CreateTable<game::PrefLong>(*sql);
    CreateTable<game::HashedLong>(*sql);
    CreateTable<game::HashedString>(*sql);
    CreateTable<game::HashedDouble>(*sql);
    CreateTable<game::HashedFloat>(*sql);
    for (const Row& r : rows) {
        bool known = false;
        for (auto type : game::AllRecordTypes) known = known || r.table == game::RecordTypeName(type);
        if (!known) continue;
        // Names come from the game's own list above, never from the input.
        const std::string table(r.table);
        try {
            if (r.table == "PrefLong") {
                const game::SqlValue params[] = {r.key, StoredValue(r.value)};
                sql->Execute("INSERT OR REPLACE INTO " + table + " VALUES (?, ?)", params);
            } else {
                const game::SqlValue params[] = {r.key, StoredValue(r.value), StoredValue(r.hash)};
                sql->Execute("INSERT OR REPLACE INTO " + table + " VALUES (?, ?, ?)", params);
            }
        } catch (const game::SqlError&) {
            // NOT NULL key and the like: such a row cannot be stored, so it cannot be read either.
        }
    }

    game::DataHelper store(std::move(sql));
    store.Initialize();
    for (const Row& r : rows) {
        const std::string& key = r.key;
        if (r.table == "PrefLong") {
            Use([&] { store.AppendPrefLong(key, 1); });
            Use([&] { (void)store.GetPrefLong(key); });
        } else if (r.table == "HashedLong") {
            Use([&] { (void)store.GetLong(key); });
            Use([&] { store.AppendLong(key, 7, 0); });
            Use([&] { (void)store.GetLong(key); });
        } else if (r.table == "HashedString") {
            Use([&] { (void)store.GetString(key); });
            Use([&] { (void)store.GetDateTime(key); });
            Use([&] { store.SetString(key, "x"); });
        } else if (r.table == "HashedDouble") {
            Use([&] { (void)store.GetDouble(key); });
            Use([&] { store.AppendDouble(key, 0.5, 0.0); });
        } else if (r.table == "HashedFloat") {
            Use([&] { (void)store.GetFloat(key); });
            Use([&] { (void)store.GetVector3(key.substr(0, key.empty() ? 0 : key.size() - 1)); });
        }
    }
    store.Flush();
    (void)store.GetData();
    return 0;
}
