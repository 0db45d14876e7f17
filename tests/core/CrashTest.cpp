#include "TestSave.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

namespace game {
namespace {

// Child: writes continuously; after each flush it reports the generation that is now durable.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& db, int reportFd) {
    engine::Log::SetQuiet(true);
    DataHelper store(db);
    store.Initialize();
    std::int64_t generation = store.GetLong("generation");
    for (;;) {
        ++generation;
        for (int i = 0; i < 40; ++i) {
            std::string k = std::to_string(i);
            store.SetLong("long" + k, generation * 100 + i);
            store.AppendDouble("double" + k, 0.5);
            store.SetString("text" + k, "it's \"gen\" " + std::to_string(generation));
        }
        store.SetLong("generation", generation);
        if (generation % 3 == 0) {
            store.Flush();
            if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(3);
        }
    }
}

TEST(Crash, KilledWriterLeavesAConsistentSaveWithEveryFlushedChange) {
    test::SaveDir save;
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMs(5, 120);
    std::int64_t durable = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            WriteUntilKilled(save.Db(), pipeFds[1]);
        }
        close(pipeFds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << status;
        std::int64_t reported = 0;
        while (read(pipeFds[0], &reported, sizeof reported) == sizeof reported) durable = std::max(durable, reported);
        close(pipeFds[0]);

        EXPECT_EQ(save.Query("PRAGMA integrity_check")[0][0], "ok");
        auto store = save.Open();
        EXPECT_TRUE(store->Sql().MovedAsideFile().empty());
        // Every row's hash holds: reading every record raises nothing.
        for (const auto& r : store->Get<HashedLong>()) EXPECT_NO_THROW(store->GetLong(r.PrefName)) << r.PrefName;
        for (const auto& r : store->Get<HashedDouble>()) EXPECT_NO_THROW(store->GetDouble(r.PrefName)) << r.PrefName;
        for (const auto& r : store->Get<HashedString>()) EXPECT_NO_THROW(store->GetString(r.PrefName)) << r.PrefName;
        std::int64_t generation = store->GetLong("generation");
        EXPECT_GE(generation, durable);
        if (generation > 0) {
            // Changes reach the disk in the order they were made, a pass at a time: every value of
            // the stored generation is there, and nothing from beyond the next one (a pass may
            // have taken part of the next generation before its closing "generation" write).
            for (int i = 0; i < 40; ++i) {
                std::int64_t v = store->GetLong("long" + std::to_string(i));
                EXPECT_TRUE(v == generation * 100 + i || v == (generation + 1) * 100 + i) << "long" << i << " = " << v;
            }
        }
    }
    EXPECT_GT(durable, 0) << "no flush completed before any kill: the test proved nothing";
}

}  // namespace
}  // namespace game
