/*
 * Checks that a data directory has one holder at a time, and that the lock ends with its holder,
 * whether by destructor or by crash.
 */
#include "app/DataDirLock.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

struct TempDir {
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "jh-lock-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in place, so it needs a writable
        // buffer; path stays empty when it fails.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

TEST(DataDirLock, SecondCopyRefusedNamingTheFirstUntilItEnds) {
    TempDir dir;
    auto first = std::make_unique<app::DataDirLock>(dir.path);
    ASSERT_TRUE(first->Acquire());
    app::DataDirLock second(dir.path);
    EXPECT_FALSE(second.Acquire());
    EXPECT_NE(second.Error().find("process " + std::to_string(getpid())), std::string::npos) << second.Error();
    EXPECT_NE(second.Error().find(dir.path.string()), std::string::npos);
    first.reset();
    app::DataDirLock third(dir.path);
    EXPECT_TRUE(third.Acquire());
}

TEST(DataDirLock, ReleasedWhenTheHolderCrashes) {
    TempDir dir;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        app::DataDirLock lock(dir.path);
        // A child without the lock exits normally, so WIFSIGNALED below proves that it died
        // holding it. _exit also skips the destructor of dir, which would delete the directory the
        // parent still uses.
        if (!lock.Acquire()) _exit(1);
        std::abort();  // no destructor runs
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    app::DataDirLock after(dir.path);
    EXPECT_TRUE(after.Acquire()) << after.Error();
}

}  // namespace
