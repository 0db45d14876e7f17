#include "boot/SavedValueRanges.h"

#include "core/TestSave.h"
#include "core/save/Md5.h"
#include "economy/DataBaseResetter.h"
#include "economy/PlayerResourceService.h"
#include "engine/base/Log.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

constexpr std::int64_t MaxExperience = 1'000'000;

// A row forged by hand: the value under the hash of its own key and text, as anyone can make it.
void Forge(const test::SaveDir& save, const std::string& table, const std::string& key, const std::string& sqlValue,
           const std::string& text) {
    Md5 md5;
    test::Query(save.Db(), "INSERT OR REPLACE INTO " + table + " VALUES ('" + key + "', " + sqlValue + ", '" +
                               md5.ComputeHexString(key + text) + "');");
}

std::unique_ptr<DataHelper> OpenWithRanges(const test::SaveDir& save) {
    auto store = std::make_unique<DataHelper>(save.Db());
    AddSavedValueRanges(store->Ranges(), MaxExperience);
    store->Initialize();
    return store;
}

// Reads the key the way the game does: a damaged value is reported once, then read as reset.
template <typename F>
auto ReadRecovering(F&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const CorruptedValueError&) {
        return read();
    }
}

TEST(SavedValueRanges, ForgedNumbersWithTheirOwnHashReadAsDamaged) {
    struct Case {
        const char* name;
        const char* table;
        std::string key;
        const char* sqlValue;
        const char* text;  // the value's text as the hash takes it
        double expected;   // what the game reads
    };
    const std::string money = std::string(PlayerResourceService::ReceivedKeyPrefix) + "MONEY";
    const std::string spent = std::string(PlayerResourceService::SpentKeyPrefix) + "GOLD";
    const Case cases[] = {
        {"money received 1e308", "HashedDouble", money, "1e308", "1E+308", 0},
        {"money received inf", "HashedDouble", money, "'Infinity'", "Infinity", 0},
        {"money received -1", "HashedDouble", money, "-1", "-1", 0},
        {"gold spent -5", "HashedDouble", spent, "-5", "-5", 0},
        {"experience 2^63-1", "HashedLong", "ExperienceUtils.EXPERIENCE", "9223372036854775807", "9223372036854775807", 0},
        {"experience past the table", "HashedLong", "ExperienceUtils.EXPERIENCE", "1000001", "1000001", 0},
        {"a negative trash count", "HashedLong", "TOTAL_COLLECTED_TRASH_AMOUNT_3", "-4", "-4", 0},
        {"a negative purchase count", "HashedLong", "PURCHASE_COUNT_BOOST_SHIELD", "-1", "-1", 0},
        {"a tutorial flag of 7", "HashedLong", "Tutor.IS_SEQUENCE_COMPLETED_TutorControls", "7", "7", 0},
        // In range: read as stored.
        {"money received 1500.5", "HashedDouble", money, "1500.5", "1500.5", 1500.5},
        {"experience at the table's end", "HashedLong", "ExperienceUtils.EXPERIENCE", "1000000", "1000000", 1e6},
        {"an unruled key keeps its value", "HashedLong", "SomeOther.COUNTER", "-3", "-3", -3},
    };
    engine::Log::SetQuiet(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::SaveDir save;
        OpenWithRanges(save).reset();
        Forge(save, c.table, c.key, c.sqlValue, c.text);
        auto store = OpenWithRanges(save);
        const bool isLong = std::string(c.table) == "HashedLong";
        const double read = isLong ? static_cast<double>(ReadRecovering([&] { return store->GetLong(c.key); }))
                                   : ReadRecovering([&] { return store->GetDouble(c.key); });
        EXPECT_EQ(read, c.expected);
        // A damaged fraction stays on disk and is reported again. (A damaged long is stored reset by
        // the save's writer thread, so whether a second open still meets it depends on that thread.)
        if (c.expected == 0 && !isLong) {
            EXPECT_THROW((void)OpenWithRanges(save)->GetDouble(c.key), CorruptedValueError);
        }
    }
    engine::Log::SetQuiet(false);
}

// A broken compensation or wipe flag reads as done: never paid twice, never wiping the save.
TEST(SavedValueRanges, ADamagedResetFlagReadsAsDone) {
    jh::test::ExpectLoggedErrors();
    const std::string compensation = std::string(DataBaseResetter::DataBaseCleaning::CompensationKeyPrefix) + "0.0.7";
    const std::string wiped = std::string(DataBaseResetter::DataBaseCleaning::HappenedKeyPrefix) + "0.0.7";
    struct Case {
        const char* name;
        std::string sql;
    };
    const Case cases[] = {
        {"compensation flag with a broken hash", "UPDATE HashedLong SET Hash = 'x' WHERE PrefName = '" + compensation + "';"},
        {"compensation flag 0 under a foreign hash",
         "UPDATE HashedLong SET Value = 0, Hash = 'x' WHERE PrefName = '" + compensation + "';"},
        {"compensation flag 0 without a hash",
         "UPDATE HashedLong SET Value = 0, Hash = '' WHERE PrefName = '" + compensation + "';"},
        {"compensation flag NULL", "UPDATE HashedLong SET Value = NULL WHERE PrefName = '" + compensation + "';"},
        {"compensation flag as text", "UPDATE HashedLong SET Value = 'abc' WHERE PrefName = '" + compensation + "';"},
        {"compensation flag of 2", "UPDATE HashedLong SET Value = 2 WHERE PrefName = '" + compensation + "';"},
        {"wipe flag with a broken hash", "UPDATE HashedLong SET Value = 0, Hash = 'x' WHERE PrefName = '" + wiped + "';"},
    };
    engine::Log::SetQuiet(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::SaveDir save;
        {
            auto store = OpenWithRanges(save);
            DataBaseResetter first(*store);  // a fresh installation: wipe done, compensation paid
            store->SetLong("ExperienceUtils.EXPERIENCE", 40);
        }
        test::Query(save.Db(), c.sql);
        for (int start = 0; start < 3; ++start) {
            auto store = OpenWithRanges(save);
            const bool owed = engine::RetryRecovering("test", [&] {
                DataBaseResetter resetter(*store);
                return resetter.NeedToIssueCompensation();
            });
            EXPECT_FALSE(owed) << "start " << start;
            EXPECT_EQ(store->GetLong("ExperienceUtils.EXPERIENCE"), 40) << "the save was wiped";
        }
    }
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace game
