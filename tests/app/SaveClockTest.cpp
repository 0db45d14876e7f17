// Where a headless run's clock starts on an existing save.
#include "app/SaveClock.h"

#include "core/save/DateText.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace app {
namespace {

// Makes a fresh save under the temp directory and returns its path. A leftover file of the same
// name is removed first, or CREATE TABLE would fail and repeated keys would collide on the primary
// key.
std::filesystem::path MakeSave(const std::string& name, const std::vector<std::pair<std::string, std::string>>& strings) {
    auto file = std::filesystem::temp_directory_path() / ("jh_save_clock_" + name + ".db");
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE HashedString (PrefName TEXT PRIMARY KEY NOT NULL, Value TEXT, Hash TEXT)", nullptr, nullptr,
                 nullptr);
    for (const auto& [key, value] : strings) {
        const std::string sql = "INSERT INTO HashedString VALUES ('" + key + "', '" + value + "', '')";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return file;
}

TEST(SaveClock, StartsAtTheLatestDateTheSaveHolds) {
    const engine::DateTime machine = game::DateText::Parse("01/03/2027 12:00:00");
    // The cap lies 366 days after the machine's time, so both well-formed 2027 dates pass and the
    // 2099 one does not.
    const engine::DateTime cap = machine + std::chrono::days(366);
    // The latest date is inserted before the earlier one, so simply taking the last dated row
    // would give 12:10:00 instead of 12:40:00.
    auto save = MakeSave("dates", {{"PLAYER_ID", "abc"},
                                   {"Spawner.Next_spawn_time_A", "01/03/2027 12:40:00"},
                                   {"PURCHASE_X_LAST_BUYING_TIME", "01/03/2027 12:10:00"},
                                   {"BROKEN", "13/45/2027 99:00:00"},
                                   {"FAR", "01/03/2099 00:00:00"}});
    auto latest = LatestSavedTime(save, cap);
    ASSERT_TRUE(latest.has_value());
    EXPECT_EQ(game::DateText::Format(*latest), "01/03/2027 12:40:00") << "a malformed date and one beyond the cap are ignored";
    EXPECT_FALSE(LatestSavedTime(MakeSave("none", {{"PLAYER_ID", "abc"}}), cap).has_value());
    // A path with no database behind it gives no value, just like a save that holds no dates.
    EXPECT_FALSE(LatestSavedTime(std::filesystem::temp_directory_path() / "jh_save_clock_missing.db", cap).has_value());
}

}  // namespace
}  // namespace app
