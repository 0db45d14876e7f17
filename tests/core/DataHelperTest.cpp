/*
 * Checks the save from both sides: values as DataHelper returns them, and rows as SaveDir's Query
 * finds them in the SQLite file. A Set or Append is visible to the matching Get at once, while the
 * row is written later, so tests that look into the file first call Flush, close the store or
 * poll. Opening a second store on the same SaveDir plays the part of a restart. The last test
 * covers the boolean helpers, which keep their values in engine preferences instead.
 */
#include "TestSave.h"

#include "core/save/PreferenceExtensions.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

using test::SaveDir;

// The two ends of the 64-bit range, where a plain addition would overflow.
constexpr std::int64_t LMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t LMin = std::numeric_limits<std::int64_t>::min();

// Pins the table layout, since saves on players' devices depend on the names, types and keys.
TEST(DataHelper, HasTheFiveTablesWithTheirColumns) {
    SaveDir save;
    // Opening creates the tables; the store is closed again at once, so the queries see a finished
    // file.
    save.Open().reset();
    struct Expected {
        const char* table;
        std::vector<std::vector<std::string>> columns;  // name, type, pk
    };
    const Expected expected[] = {
        {"PrefLong", {{"PrefName", "TEXT", "1"}, {"Value", "INTEGER", "0"}}},
        {"HashedLong", {{"PrefName", "TEXT", "1"}, {"Value", "INTEGER", "0"}, {"Hash", "TEXT", "0"}}},
        {"HashedString", {{"PrefName", "TEXT", "1"}, {"Value", "TEXT", "0"}, {"Hash", "TEXT", "0"}}},
        {"HashedDouble", {{"PrefName", "TEXT", "1"}, {"Value", "REAL", "0"}, {"Hash", "TEXT", "0"}}},
        {"HashedFloat", {{"PrefName", "TEXT", "1"}, {"Value", "REAL", "0"}, {"Hash", "TEXT", "0"}}},
    };
    for (const auto& e : expected) {
        // Rows come back in column order, so swapping two columns fails as well. A pk of 1 marks
        // the primary key.
        auto rows = save.Query(std::string("SELECT name, type, pk FROM pragma_table_info('") + e.table + "')");
        EXPECT_EQ(rows, e.columns) << e.table;
    }
    // WAL mode is recorded in the database file itself, so a new connection still reports it after
    // the store has closed.
    EXPECT_EQ(save.Query("PRAGMA journal_mode")[0][0], "wal");
}

TEST(DataHelper, DefaultsWriteNothingAndAppendsStoreWithHash) {
    SaveDir save;
    {
        auto store = save.Open();
        // Reading an absent key returns the type's zero value and must not create a record for it.
        EXPECT_EQ(store->GetLong("never"), 0);
        EXPECT_EQ(store->GetDouble("never"), 0.0);
        EXPECT_EQ(store->GetFloat("never"), 0.0f);
        EXPECT_EQ(store->GetString("never"), "");
        EXPECT_EQ(store->GetPrefLong("never"), 0);
        // Starting from 9 shows that a failed TryGet still overwrites its output with 0.
        std::int64_t l = 9;
        EXPECT_FALSE(store->TryGetLong("never", l));
        EXPECT_EQ(l, 0);
        // The flush pushes out anything the reads might have queued, so a count of 0 means they
        // queued nothing.
        store->Flush();
        for (const char* t : {"PrefLong", "HashedLong", "HashedString", "HashedDouble", "HashedFloat"}) {
            EXPECT_EQ(save.Query(std::string("SELECT count(*) FROM ") + t)[0][0], "0") << t;
        }
        // Appending to an absent key counts from zero.
        EXPECT_EQ(store->AppendLong("a", 1), 1);
        store->Flush();
        // The hash is written out in full so that any change to how it is made fails here;
        // existing rows would no longer match a different one.
        EXPECT_EQ(save.Query("SELECT PrefName, Value, Hash FROM HashedLong"),
                  (test::Rows{{"a", "1", "8a8bb7cd343aa2ad99b7d762030857a2"}}));
    }
    auto again = save.Open();
    EXPECT_EQ(again->GetLong("a"), 1);
    EXPECT_EQ(again->GetHash(*again->Get<HashedLong>("a")), "8a8bb7cd343aa2ad99b7d762030857a2");
}

// An append adds, then clamps to min and max: 1 + 5 within 0..3 gives 3. Sums past the 64-bit
// range must stop at its end, as LMax + 1 does, because signed overflow is undefined in C++.
TEST(DataHelper, LongAppendsClampAndSaturate) {
    struct Case {
        std::int64_t stored, add, min, max, expected;
    };
    const Case cases[] = {
        {1, 5, 0, 3, 3},
        {1, -5, 0, 3, 0},
        {1, 1, LMin, LMax, 2},
        {LMax, 1, LMin, LMax, LMax},  // no wrap round to the smallest value
        {LMin, -1, LMin, LMax, LMin},
        {LMax - 1, 10, 0, LMax, LMax},
        {-7, 2, -10, LMax, -5},
    };
    SaveDir save;
    auto store = save.Open();
    for (const auto& c : cases) {
        // All cases reuse one key, with the starting value set afresh each time.
        store->SetLong("k", c.stored);
        EXPECT_EQ(store->AppendLong("k", c.add, c.min, c.max), c.expected) << c.stored << "+" << c.add;
        EXPECT_EQ(store->GetLong("k"), c.expected);
    }
    store->SetLong("m", 1);
    // A single bound is the minimum: 1 - 5 = -4 is raised to -2.
    EXPECT_EQ(store->AppendLong("m", -5, -2), -2);
    EXPECT_EQ(store->AppendPrefLong("p", 4), 4);
    // The unhashed longs saturate in the same way: 4 + LMax stays at LMax.
    EXPECT_EQ(store->AppendPrefLong("p", LMax), LMax);
}

TEST(DataHelper, FloatingAppendsClampToTheirBounds) {
    SaveDir save;
    auto store = save.Open();
    constexpr double DMax = std::numeric_limits<double>::max();
    store->SetDouble("d", DMax);
    // The raw sum is infinity, which has to be brought back to the largest finite double before it
    // is stored.
    EXPECT_EQ(store->AppendDouble("d", DMax), DMax);
    // DMax - DMax is 0, raised to the minimum of 5; the next append makes 15 and is cut to 12.
    EXPECT_EQ(store->AppendDouble("d", -DMax, 5.0), 5.0);
    EXPECT_EQ(store->AppendDouble("d", 10.0, 0.0, 12.0), 12.0);
    constexpr float FMax = std::numeric_limits<float>::max();
    store->SetFloat("f", FMax);
    EXPECT_EQ(store->AppendFloat("f", FMax), FMax);
    EXPECT_EQ(store->AppendFloat("f", 1.0f, -1.0f, 1.0f), 1.0f);
    float f = 0;
    EXPECT_TRUE(store->TryGetFloat("f", f));
    EXPECT_EQ(f, 1.0f);
}

// Closing the first store writes what is pending without a Flush, and the second store reads it
// from the file.
TEST(DataHelper, ValuesSurviveARestartWithValidHashes) {
    SaveDir save;
    // Quotes, SQL, JSON and non-ASCII text would break or change if values were pasted into
    // statements unquoted. The empty string has to come back too.
    const std::string texts[] = {
        "it's", "say \"hi\"", R"({"Trash_Bottle":3,"a'b":"c\"d"})", "'); DROP TABLE HashedString; --", "Grüße, 日本", ""};
    const double doubles[] = {0.1, 1.0 / 3.0, -2.5e-10, 1e300, 123456789.123456789};
    // 16777217 is one past what a float holds exactly, so it is already 16777216 here; the others
    // test short decimal forms at both extremes.
    const float floats[] = {0.1f, 1.0f / 3.0f, 16777217.0f, -3.5e-20f, 3.0e38f};
    {
        auto store = save.Open();
        for (std::size_t i = 0; i < std::size(texts); ++i) store->SetString("s" + std::to_string(i), texts[i]);
        for (std::size_t i = 0; i < std::size(doubles); ++i) store->SetDouble("d" + std::to_string(i), doubles[i]);
        for (std::size_t i = 0; i < std::size(floats); ++i) store->SetFloat("f" + std::to_string(i), floats[i]);
        store->SetPrefLong("p", -12);
        store->SetLong("l", LMin);
    }
    auto store = save.Open();
    for (std::size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(store->GetString("s" + std::to_string(i)), texts[i]);
    for (std::size_t i = 0; i < std::size(doubles); ++i) {
        // The save keeps 15 significant digits; the text form (and so the hash) is unchanged.
        double back = store->GetDouble("d" + std::to_string(i));
        EXPECT_EQ(ValueText::Of(back), ValueText::Of(doubles[i]));
        // Rounding to 15 significant digits shifts a value by at most about 5e-15 of its size, so
        // the allowance is relative.
        EXPECT_NEAR(back, doubles[i], std::abs(doubles[i]) * 1e-14);
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        EXPECT_EQ(ValueText::Of(store->GetFloat("f" + std::to_string(i))), ValueText::Of(floats[i]));
    }
    EXPECT_EQ(store->GetPrefLong("p"), -12);
    EXPECT_EQ(store->GetLong("l"), LMin);
}

TEST(DataHelper, DatesKeepWholeSecondsAndRejectMalformedText) {
    SaveDir save;
    auto store = save.Open();
    EXPECT_EQ(store->GetDateTime("never"), engine::DateTimeMin());
    using namespace std::chrono;
    // The 890 milliseconds are there to be lost: 15:06:07.890 must be cut to :07, not rounded up
    // to :08.
    engine::DateTime t =
        time_point_cast<milliseconds>(sys_days(2023y / March / 4)) + hours(15) + minutes(6) + seconds(7) + milliseconds(890);
    store->SetDateTime("when", t);
    // The stored text is month first, so 4 March reads 03/04.
    EXPECT_EQ(store->GetString("when"), "03/04/2023 15:06:07");
    EXPECT_EQ(store->GetDateTime("when"), t - milliseconds(890));
    // Dates are ordinary strings under the same key, so malformed text can get in through
    // SetString. The error must name the key to be of use.
    store->SetString("bad", "2023-03-04T15:06:07");
    try {
        store->GetDateTime("bad");
        FAIL() << "accepted a malformed date";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("'bad'"), std::string::npos) << e.what();
    }
}

// A vector is three floats under the key plus x, y and z. With posx absent the read fails and
// yields zero, neither the old 7s nor a partial (0, 2, 3).
TEST(DataHelper, Vector3NeedsItsXFloat) {
    SaveDir save;
    auto store = save.Open();
    engine::Vec3 v(7, 7, 7);
    store->SetFloat("posy", 2.0f);
    store->SetFloat("posz", 3.0f);
    EXPECT_FALSE(store->TryGetVector3("pos", v));
    EXPECT_EQ(v, engine::Vec3(0, 0, 0));
    store->SetVector3("pos", engine::Vec3(1.5f, -2.0f, 0.25f));
    EXPECT_TRUE(store->TryGetVector3("pos", v));
    EXPECT_EQ(v, engine::Vec3(1.5f, -2.0f, 0.25f));
}

TEST(DataHelper, AllClearDropsPendingWritesAndEmptiesTheSave) {
    SaveDir save;
    {
        auto store = save.Open();
        store->SetLong("old", 1);
        // Puts one row in the file, while the later writes may still be waiting. AllClear has to
        // remove both kinds.
        store->Flush();
        store->SetLong("pending", 2);
        store->SetString("text", "x");
        store->SetDouble("d", 2.0);
        store->SetPrefLong("p", 3);
        store->AllClear();
        EXPECT_EQ(store->GetLong("old"), 0);
        EXPECT_EQ(store->GetLong("pending"), 0);
        EXPECT_EQ(store->GetString("text"), "");
        EXPECT_EQ(store->GetDouble("d"), 0.0);
        EXPECT_EQ(store->GetPrefLong("p"), 0);
        EXPECT_TRUE(store->GetData().empty());
    }
    // The store has closed by now, and closing writes pending changes, so a write that survived
    // the clear would show up here.
    for (const char* t : {"PrefLong", "HashedLong", "HashedString", "HashedDouble", "HashedFloat"}) {
        EXPECT_EQ(save.Query(std::string("SELECT count(*) FROM ") + t)[0][0], "0") << t;
    }
}

TEST(DataHelper, RecordOperationsAndDataTransfer) {
    SaveDir save;
    auto store = save.Open();
    EXPECT_EQ(store->Get<HashedLong>("x"), nullptr);
    store->SetLong("x", 5);
    store->SetString("s", "v");
    store->SetPrefLong("p", 1);
    ASSERT_NE(store->Get<HashedLong>("x"), nullptr);
    EXPECT_EQ(store->Get<HashedLong>().size(), 1u);

    // A snapshot to restore from later. Its size is 5 for three stored keys, so it does not count
    // records.
    DataHelper::StoreData data = store->GetData();
    EXPECT_EQ(data.size(), 5u);
    // Deletion must reach both the value in memory and, after the flush, the row in the file.
    store->Delete(*store->Get<HashedLong>("x"));
    EXPECT_EQ(store->GetLong("x"), 0);
    store->Flush();
    EXPECT_EQ(save.Query("SELECT count(*) FROM HashedLong")[0][0], "0");

    // Applying the snapshot brings back the deleted key and queues its row again, which the query
    // below confirms.
    store->ApplyData(data);
    EXPECT_EQ(store->GetLong("x"), 5);
    EXPECT_EQ(store->GetString("s"), "v");
    EXPECT_EQ(store->GetPrefLong("p"), 1);
    store->Flush();
    EXPECT_EQ(save.Query("SELECT Value FROM HashedLong WHERE PrefName = 'x'")[0][0], "5");
}

// Both writes may be waiting in the same pass, so their order must hold; the primary key leaves
// one row for each name.
TEST(DataHelper, KeyWrittenTwiceEndsWithTheSecondValue) {
    SaveDir save;
    auto store = save.Open();
    store->SetLong("k", 1);
    store->SetLong("k", 2);
    store->SetString("t", "first");
    store->SetString("t", "second");
    store->Flush();
    EXPECT_EQ(save.Query("SELECT Value FROM HashedLong")[0][0], "2");
    EXPECT_EQ(save.Query("SELECT Value FROM HashedString")[0][0], "second");
}

TEST(DataHelper, WriterCatchesUpWithoutAPause) {
    SaveDir save;
    auto store = save.Open();
    store->SetLong("k", 3);
    // There is no Flush here: the background writer has to deliver by itself. Polling ends once
    // the row appears and gives up after 100 waits of 10 ms, about a second.
    for (int i = 0; i < 100 && save.Query("SELECT count(*) FROM HashedLong")[0][0] != "1"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(save.Query("SELECT Value FROM HashedLong")[0][0], "3");
}

TEST(DataHelper, WritingBeforeInitializeIsAClearError) {
    // Initialize is left out on purpose. Reads still give defaults, but a write has nowhere to go
    // and must throw rather than be lost quietly.
    DataHelper store{std::filesystem::path()};
    EXPECT_EQ(store.GetLong("k"), 0);
    EXPECT_THROW(store.SetLong("k", 1), std::logic_error);
    store.Flush();  // nothing to write, no error
}

TEST(PreferenceExtensions, BoolsAreOneOrZero) {
    engine::Preferences prefs;
    EXPECT_FALSE(PreferenceExtensions::GetBool(prefs, "VibrationActivityPref"));
    PreferenceExtensions::SetBool(prefs, "VibrationActivityPref", true);
    EXPECT_EQ(prefs.GetInt("VibrationActivityPref"), 1);
    EXPECT_TRUE(PreferenceExtensions::GetBool(prefs, "VibrationActivityPref"));
    PreferenceExtensions::SetBool(prefs, "VibrationActivityPref", false);
    EXPECT_EQ(prefs.GetInt("VibrationActivityPref"), 0);
    // Any non-zero integer reads as true, not just the 1 that SetBool stores.
    prefs.SetInt("Other", -3);
    EXPECT_TRUE(PreferenceExtensions::GetBool(prefs, "Other"));
}

}  // namespace
}  // namespace game
