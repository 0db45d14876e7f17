// The save on a machine that misbehaves: a version wipe, an empty file, a read-only file or
// folder, a full disk.
#include "TestSave.h"
#include "core/save/SaveStateBanner.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>

namespace game {
namespace {

using test::SaveDir;

// A match needs the prefix at position 0, since rfind with a start of 0 looks nowhere else. The
// order of the result follows the directory listing, which is unspecified, so index 0 is
// meaningful only once the size is known to be 1.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
    return found;
}

// Read-only even for root (the tests may run as root, for whom permission bits mean nothing):
// the immutable flag where the file system has it, else the permission bits.
bool SetImmutable(const std::filesystem::path& p, bool on) {
    // For an ordinary user the same bits serve a file and a folder: without the execute bit a
    // locked folder could not be entered and the save in it could not be opened. A failing change
    // throws, so this branch never returns false.
    if (geteuid() != 0) {
        std::filesystem::permissions(
            p, on ? std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec : std::filesystem::perms::owner_all);
        return true;
    }
    int fd = open(p.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // FS_IOC_SETFLAGS replaces the whole set of attributes, so the current ones are read first and
    // only the immutable bit is changed. On a file system without these flags the first ioctl
    // fails and the caller gets false.
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(fd);
    return ok;
}

TEST(SaveFailure, VersionWipeKeepsACopyOfTheSaveBesideIt) {
    SaveDir save;
    auto store = save.Open();
    store->SetLong("ExperienceUtils.EXPERIENCE", 236);
    store->SetString("TRUCK_STORAGE_CONTENT", "{\"it's\": 1}");
    store->AllClear();
    store->Flush();
    auto copies = FilesStartingWith(save.Dir(), "save.db.before-reset-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].filename().string().size(), std::string("save.db.before-reset-YYYYMMDD-HHMMSS").size());
    EXPECT_NE(engine::Log::LastWarning().find(copies[0].string()), std::string::npos);
    // The copy must hold the value from before AllClear, while the live database, queried below,
    // has no rows left in that table.
    EXPECT_EQ(test::Query(copies[0], "SELECT Value FROM HashedLong WHERE PrefName = 'ExperienceUtils.EXPERIENCE'"),
              (test::Rows{{"236"}}));
    EXPECT_EQ(save.Query("SELECT count(*) FROM HashedLong"), (test::Rows{{"0"}}));
}

TEST(SaveFailure, EmptySaveFileIsReportedAsDamagedAndKeptAside) {
    jh::test::ExpectLoggedErrors();
    SaveDir save;
    // The temporary stream creates a file of zero bytes. SQLite itself takes such a file for a
    // new, empty database and opens it without complaint, so the error counted below has to come
    // from the store.
    std::ofstream(save.Db()).close();
    int errors = engine::Log::ErrorCount();
    auto store = save.Open();
    EXPECT_GT(engine::Log::ErrorCount(), errors);
    EXPECT_EQ(FilesStartingWith(save.Dir(), "save.db.corrupt-").size(), 1u);
    store->SetLong("k", 1);
    store->Flush();
    EXPECT_EQ(store->State(), SaveState::Kept);
    EXPECT_EQ(save.Query("SELECT Value FROM HashedLong"), (test::Rows{{"1"}}));
}

TEST(SaveFailure, ReadOnlySaveIsPlayedFromAndLeftIntact) {
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "read-only folder" : "read-only file");
        SaveDir save;
        // The temporary store is destroyed at the end of this statement, so 236 is already in the
        // file when the lock is set.
        save.Open()->SetLong("ExperienceUtils.EXPERIENCE", 236);
        std::filesystem::path locked = folder ? save.Dir() : save.Db();
        // GTEST_SKIP returns from the whole test, so when the file cannot be locked the folder
        // round is not tried either.
        if (!SetImmutable(locked, true)) GTEST_SKIP() << "cannot make files read-only here";
        {
            auto store = save.Open();
            EXPECT_EQ(store->State(), SaveState::ReadOnly);
            EXPECT_EQ(store->GetLong("ExperienceUtils.EXPERIENCE"), 236);
            store->SetLong("ExperienceUtils.EXPERIENCE", 300);  // played on, in memory
            EXPECT_EQ(store->GetLong("ExperienceUtils.EXPERIENCE"), 300);
            // The 300 never reaches the file, yet a read-only store counts nothing as lost;
            // compare the 100 that Close returns on a full disk.
            EXPECT_EQ(store->Close(), 0u);
        }
        // The lock has to go before SaveDir is destroyed, because its cleanup ignores errors and
        // would leave the directory behind.
        SetImmutable(locked, false);
        EXPECT_EQ(save.Open()->GetLong("ExperienceUtils.EXPERIENCE"), 236);
    }
}

TEST(SaveFailure, FullDiskKeepsChangesRetriesAndCountsWhatIsLost) {
    jh::test::ExpectLoggedErrors();
    SaveDir save;
    auto store = save.Open();
    // The seed goes into HashedLong, so it does not disturb the row counts taken from HashedString
    // below.
    store->SetLong("seed", 1);
    store->Flush();
    // Asks through the store's own connection. SQLite keeps max_page_count per connection, so a
    // limit set through save.Query would not bind the store.
    auto pages = [&] {
        std::int64_t n = 0;
        store->Sql().Query("PRAGMA page_count;", [&](const SqlRow& row) { n = row.Int64(0); });
        return n;
    };
    // The disk is full: the file may not grow by one page.
    store->Sql().Execute("PRAGMA max_page_count = " + std::to_string(pages()) + ";");
    int errors = engine::Log::ErrorCount();
    // 200 values of 200 characters make 40,000 bytes of text, more than the existing pages can
    // take in.
    for (int i = 0; i < 200; ++i) store->SetString("k" + std::to_string(i), std::string(200, 'x'));
    store->Flush();
    EXPECT_EQ(store->State(), SaveState::WriteFailing);
    store->Flush();
    EXPECT_EQ(engine::Log::ErrorCount() - errors, 1);  // reported once, retried quietly
    // Room again: everything waiting is written.
    store->Sql().Execute("PRAGMA max_page_count = 1000000;");
    store->Flush();
    EXPECT_EQ(store->State(), SaveState::Kept);
    // All 200 rows arrive although two flushes failed, so a failed flush must keep its changes
    // waiting.
    EXPECT_EQ(save.Query("SELECT count(*) FROM HashedString"), (test::Rows{{"200"}}));
    // Full again at the end: closing says how much could not be written.
    store->Sql().Execute("PRAGMA max_page_count = " + std::to_string(pages()) + ";");
    // Keys 200 to 299 are new, so exactly 100 changes are waiting. Close returning 100 means that
    // none of this batch was stored, not even rows that might have fitted into a partly filled
    // page.
    for (int i = 200; i < 300; ++i) store->SetString("k" + std::to_string(i), std::string(200, 'y'));
    EXPECT_EQ(store->Close(), 100u);
}

TEST(SaveFailure, JournalStaysSmallOverALongSession) {
    SaveDir save;
    auto store = save.Open();
    for (int pass = 0; pass < 100; ++pass) {
        // Each value differs from the one of the pass before (for i = 3 they run 3, 53, 103), and
        // so does the letter in the text, so every flush has real changes to write.
        for (int i = 0; i < 50; ++i) store->SetLong("Spawner.Instances_amount_" + std::to_string(i), pass * 50 + i);
        store->SetString("TRUCK_STORAGE_CONTENT", std::string(500, static_cast<char>('a' + pass % 26)));
        store->Flush();
    }
    // Appending with += adds no path separator and gives save.db-wal, SQLite's write-ahead log. It
    // is measured while the store is open, since SQLite normally deletes the log when the last
    // connection closes.
    std::filesystem::path wal = save.Db();
    wal += "-wal";
    EXPECT_LE(std::filesystem::file_size(wal), 128u * 1024u);
}

// A fresh game in place of a damaged save is said on screen, for a while, naming the kept copy.
TEST(SaveFailure, AMovedAsideSaveIsShownOnScreenForAWhile) {
    jh::test::ExpectLoggedErrors();
    SaveDir save;
    std::ofstream(save.Db()) << "S";  // cut to one byte
    engine::Log::SetQuiet(true);
    auto store = save.Open();
    engine::World world;
    SaveStateBanner& banner = SaveStateBanner::Create(world, *store);
    engine::Log::SetQuiet(false);
    EXPECT_NE(banner.Shown().find("kept aside as save.db.corrupt-"), std::string::npos) << banner.Shown();
    world.RunFrames(60, 1.0 / 60);
    EXPECT_FALSE(banner.Shown().empty());
    // One second has already passed in the 60 frames above, so NoticeSeconds more takes the clock
    // a full second beyond the end of the notice.
    world.RunFrames(static_cast<int>(SaveStateBanner::NoticeSeconds * 60), 1.0 / 60);
    EXPECT_EQ(banner.Shown(), "");
}

}  // namespace
}  // namespace game
