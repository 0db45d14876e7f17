/*
 * Drives a store over real SQLite files and checks what ends up on disk. The first tests hold or
 * race the background writer, then pause, close or clear the store and count the rows through a
 * separate query. The next ones make writes fail, with a lock or a table that refuses rows, and
 * follow the kept changes. The last ones put something unusable in the save's place before
 * opening, and expect it to be moved aside and a fresh save to work. Tests that provoke errors
 * announce them first and keep the log quiet meanwhile.
 */
#include "TestSave.h"

#include "core/save/SqliteDataContainer.h"
#include "engine/base/Log.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <future>

namespace game {
namespace {

using test::SaveDir;
using namespace std::chrono_literals;

// count(*) gives one row even for an empty table, so [0][0] is there to read. The value comes back
// as text, which is why callers compare with "50" and not 50.
std::string Count(const SaveDir& save, const char* table = "HashedLong") {
    return save.Query(std::string("SELECT count(*) FROM ") + table)[0][0];
}

// Holds the writer inside its next batch until released, so tests can act while it is in flight.
struct BatchGate {
    std::promise<void> entered;
    std::atomic<bool> armed{true};
    void Install(DataHelper& store, std::chrono::milliseconds hold) {
        auto& container = dynamic_cast<SqliteDataContainer&>(store.Data());
        container.SetBatchObserver([this, hold](std::size_t) {
            // Swapping the flag in one step lets a single batch through to the hold. A second
            // set_value on the same promise would throw, so later batches must return here.
            if (!armed.exchange(false)) return;
            // Signalled before the sleep, so the test wakes while the batch is still held.
            entered.set_value();
            std::this_thread::sleep_for(hold);
        });
    }
};

TEST(Writer, PauseWaitsForTheBatchInFlight) {
    SaveDir save;
    auto store = save.Open();
    BatchGate gate;
    gate.Install(*store, 300ms);
    for (int i = 0; i < 50; ++i) store->SetLong("k" + std::to_string(i), i);
    gate.entered.get_future().wait();  // the writer has taken all 50; the queue is empty
    store->OnApplicationPause(true);
    EXPECT_EQ(Count(save), "50");
    store->OnApplicationPause(false);  // resuming does nothing
}

TEST(Writer, DestructionWaitsForTheBatchThenWritesTheRest) {
    SaveDir save;
    auto store = save.Open();
    BatchGate gate;
    gate.Install(*store, 300ms);
    for (int i = 0; i < 50; ++i) store->SetLong("k" + std::to_string(i), i);
    gate.entered.get_future().wait();
    for (int i = 50; i < 80; ++i) store->SetLong("k" + std::to_string(i), i);
    // 50 rows are held in flight and up to 30 more wait in the queue; destroying the store must
    // finish both, giving 80.
    store.reset();
    EXPECT_EQ(Count(save), "80");
}

TEST(Writer, ClearRacingWithPendingWritesLeavesTablesEmpty) {
    for (int round = 0; round < 5; ++round) {
        SaveDir save;
        auto store = save.Open();
        for (int i = 0; i < 2000; ++i) {
            store->SetLong("k" + std::to_string(i), i);
            store->SetString("s" + std::to_string(i), "v");
            // Moves the point where Clear meets the writer: round 0 sleeps 0 ms at i = 1000, round
            // 4 sleeps 120 ms at i = 1400, so the writer gets a different head start each time.
            if (i == 1000 + round * 100) std::this_thread::sleep_for(std::chrono::milliseconds(round * 30));
        }
        store->Clear();
        // Closing first means that a write which survived Clear would have landed before the
        // tables are counted.
        store.reset();
        EXPECT_EQ(Count(save), "0");
        EXPECT_EQ(Count(save, "HashedString"), "0");
    }
}

TEST(Writer, FailedWritesAreReportedOnceAndRetried) {
    jh::test::ExpectLoggedErrors();
    SaveDir save;
    auto store = save.Open();
    engine::Log::SetQuiet(true);
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(save.Db().c_str(), &blocker), SQLITE_OK);
    // This second connection's lock keeps the store from writing until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    int errorsBefore = engine::Log::ErrorCount();
    store->SetLong("a", 1);
    store->Flush();
    store->SetLong("b", 2);
    store->Flush();
    // Two failed flushes, one error: the second failure in a row is not logged again. A difference
    // is taken because the counter may already stand above zero.
    EXPECT_EQ(engine::Log::ErrorCount() - errorsBefore, 1) << engine::Log::LastError();
    EXPECT_NE(engine::Log::LastError().find("kept and retried"), std::string::npos);
    sqlite3_exec(blocker, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);
    store->Flush();
    engine::Log::SetQuiet(false);
    EXPECT_EQ(save.Query("SELECT PrefName, Value FROM HashedLong ORDER BY PrefName"), (test::Rows{{"a", "1"}, {"b", "2"}}));
}

TEST(Writer, AStatementAtFaultHoldsTheBatchAndIsCountedAtClose) {
    jh::test::ExpectLoggedErrors();
    SaveDir save;
    auto store = save.Open();
    // Another program swapped the text table for one that refuses every row.
    store->Flush();
    // CHECK (0) is false for every row, so inserts into the text table fail while the long table
    // is left as it was.
    save.Query(
        "DROP TABLE HashedString; CREATE TABLE HashedString (PrefName TEXT PRIMARY KEY, Value TEXT, "
        "Hash TEXT CHECK (0));");
    engine::Log::SetQuiet(true);
    store->SetLong("before", 1);
    store->SetString("t", "x");
    store->SetLong("after", 2);
    store->Flush();
    EXPECT_EQ(store->State(), game::SaveState::WriteFailing);
    // Only "t" is at fault, yet all 3 changes count as unwritten, since the longs around it are
    // held back with it.
    EXPECT_NE(engine::Log::LastError().find("could not write 3 changes to the save"), std::string::npos)
        << engine::Log::LastError();
    // Nothing is dropped quietly: the changes are kept, and counted as unwritten at the end.
    EXPECT_EQ(store->Close(), 3u);
    engine::Log::SetQuiet(false);
    // Not even "before", which was set ahead of the failing string, reached its table.
    EXPECT_EQ(Count(save), "0");
}

// A save written by the game, then changed by another program.
void Damage(const SaveDir& s, const std::string& sql) {
    // The temporary store is destroyed at the end of this statement, which finishes the write
    // before the SQL runs.
    s.Open()->SetLong("k", 1);
    test::Query(s.Db(), sql);
}

TEST(Writer, DamagedSaveIsMovedAsideAndAFreshOneStarted) {
    jh::test::ExpectLoggedErrors();
    struct Case {
        const char* name;
        std::function<void(const SaveDir&)> damage;
    };
    const Case cases[] = {
        {"not a database", [](const SaveDir& s) { std::ofstream(s.Db()) << "{\"save\": \"this is json\"}\n"; }},
        {"zeroed header",
         [](const SaveDir& s) {
             s.Open()->SetLong("k", 1);
             // Opening for both in and out keeps the rest of the file; out alone would truncate
             // it.
             std::fstream f(s.Db(), std::ios::in | std::ios::out | std::ios::binary);
             std::string zeros(100, '\0');
             f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
         }},
        {"damaged pages",
         [](const SaveDir& s) {
             {
                 auto store = s.Open();
                 for (int i = 0; i < 3000; ++i) store->SetString("key" + std::to_string(i), std::string(50, 'x'));
             }
             // Brings the rows from the write-ahead log into the main file, so that the junk hits
             // live data.
             test::Query(s.Db(), "PRAGMA wal_checkpoint(TRUNCATE);");
             std::fstream f(s.Db(), std::ios::in | std::ios::out | std::ios::binary);
             // The junk covers bytes 12288 to 28671. 3000 values of 50 characters take far more
             // than that, so the file keeps its length and only its content is spoiled.
             f.seekp(4096 * 3);
             std::string junk(4096 * 4, '\x5a');
             f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
        {"foreign tables", [](const SaveDir& s) { test::Query(s.Db(), "CREATE TABLE HashedLong (Id INTEGER, Other TEXT);"); }},
        {"the long table dropped", [](const SaveDir& s) { Damage(s, "DROP TABLE HashedLong;"); }},
        {"the double table renamed", [](const SaveDir& s) { Damage(s, "ALTER TABLE HashedDouble RENAME TO Money;"); }},
        {"every table dropped",
         [](const SaveDir& s) {
             Damage(s,
                    "DROP TABLE PrefLong; DROP TABLE HashedLong; DROP TABLE HashedString; DROP TABLE HashedDouble; "
                    "DROP TABLE HashedFloat;");
         }},
        {"cut to one byte", [](const SaveDir& s) { std::ofstream(s.Db()) << "S"; }},
        {"another program's database", [](const SaveDir& s) { test::Query(s.Db(), "CREATE TABLE notes (a, b);"); }},
        {"a trigger refusing writes",
         [](const SaveDir& s) {
             Damage(s, "CREATE TRIGGER no BEFORE INSERT ON HashedLong BEGIN SELECT RAISE(ABORT, 'no'); END;");
         }},
        {"a view in place of a table",
         [](const SaveDir& s) { Damage(s, "ALTER TABLE HashedFloat RENAME TO F; CREATE VIEW HashedFloat AS SELECT * FROM F;"); }},
        {"a column of another type",
         [](const SaveDir& s) {
             Damage(
                 s,
                 "DROP TABLE HashedLong; CREATE TABLE HashedLong (PrefName TEXT PRIMARY KEY NOT NULL, Value TEXT, Hash TEXT);");
         }},
        {"a flipped format byte",
         [](const SaveDir& s) {
             Damage(s, "PRAGMA wal_checkpoint(TRUNCATE);");
             std::fstream f(s.Db(), std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(18);
             f.put('\xfd');
         }},
    };
    engine::Log::SetQuiet(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveDir save;
        c.damage(save);
        // Taken after the damage and before the open, so an equal size later shows that the file
        // was moved aside whole.
        auto sizeBefore = std::filesystem::file_size(save.Db());
        int errorsBefore = engine::Log::ErrorCount();
        auto store = save.Open();
        EXPECT_GT(engine::Log::ErrorCount(), errorsBefore);
        ASSERT_FALSE(store->Sql().MovedAsideFile().empty());
        EXPECT_NE(store->Sql().MovedAsideFile().filename().string().find("save.db.corrupt-"), std::string::npos);
        EXPECT_EQ(std::filesystem::file_size(store->Sql().MovedAsideFile()), sizeBefore);
        // Several cases stored k = 1 before the damage; 0 shows that the fresh save took nothing
        // over from the old file.
        EXPECT_EQ(store->GetLong("k"), 0);
        store->SetLong("k", 4);
        store.reset();
        EXPECT_EQ(save.Open()->GetLong("k"), 4);
    }
    engine::Log::SetQuiet(false);
}

// Whatever is not a regular file in the save's place is moved aside as it is, never opened: a
// FIFO would block, a link would be written through.
TEST(Writer, ASaveThatIsNoRegularFileIsMovedAside) {
    jh::test::ExpectLoggedErrors();
    struct Case {
        const char* name;
        std::function<void(const SaveDir&)> make;
    };
    const Case cases[] = {
        {"a FIFO", [](const SaveDir& s) { ASSERT_EQ(mkfifo(s.Db().c_str(), 0644), 0); }},
        {"a folder", [](const SaveDir& s) { std::filesystem::create_directory(s.Db()); }},
        {"a link to another file",
         [](const SaveDir& s) {
             std::ofstream(s.Dir() / "other") << "not to be touched";
             std::filesystem::create_symlink(s.Dir() / "other", s.Db());
         }},
        {"a link to a save",
         [](const SaveDir& s) {
             // SQLite names its log after the database path, so rows still in the log would not
             // follow the rename; the checkpoint moves them into the file first.
             Damage(s, "PRAGMA wal_checkpoint(TRUNCATE);");
             std::filesystem::rename(s.Db(), s.Dir() / "other");
             std::filesystem::create_symlink(s.Dir() / "other", s.Db());
         }},
    };
    engine::Log::SetQuiet(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveDir save;
        c.make(save);
        // Stays empty for the FIFO and the folder, which have no second file to compare.
        std::string other;
        if (std::filesystem::exists(save.Dir() / "other")) other = test::ReadFile(save.Dir() / "other");
        auto store = save.Open();
        ASSERT_FALSE(store->Sql().MovedAsideFile().empty());
        EXPECT_EQ(store->State(), SaveState::Kept);
        store->SetLong("k", 4);
        store.reset();
        // symlink_status looks at the entry itself; plain status would follow a link and accept a
        // save still written through it.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(save.Db())));
        EXPECT_EQ(save.Open()->GetLong("k"), 4);
        if (!other.empty()) {
            EXPECT_EQ(test::ReadFile(save.Dir() / "other"), other);
        }
    }
    engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace game
