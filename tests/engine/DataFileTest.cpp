/*
 * Checks how data files are opened when something unexpected sits at their path. A table of
 * obstacles (links, a FIFO, a folder, a socket) is crossed with the ways of using a file: reading,
 * opening to append and writing atomically. In each pairing the obstacle has to be moved aside
 * unchanged, and a link's target left alone. Further tests cover the size limit on reads and the
 * making of folders. Each case works in its own TempDir.
 */
#include "engine/base/DataFile.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct TempDir {
    TempDir() {
        // mkdtemp replaces the six X characters in place, so it needs a writable string, which
        // then holds the real path.
        std::string pattern = (fs::temp_directory_path() / "jh-datafile-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path = pattern;
    }
    ~TempDir() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// Follows links, and gives an empty string if the file cannot be opened.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Everything that can sit where a data file belongs; each must be neither followed nor waited on.
struct Place {
    const char* name;
    FileKind kind;
    // Builds the obstacle at file. The victim is an ordinary file beside it, which serves as a
    // link's target.
    std::function<void(const fs::path& file, const fs::path& victim)> make;
};
const Place Places[] = {
    {"a link to a file", FileKind::Link, [](const fs::path& f, const fs::path& v) { fs::create_symlink(v, f); }},
    {"a link to /dev/zero", FileKind::Link, [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/zero", f); }},
    {"a dangling link", FileKind::Link,
     [](const fs::path& f, const fs::path& v) { fs::create_symlink(v.string() + "-none", f); }},
    {"a FIFO", FileKind::Fifo, [](const fs::path& f, const fs::path&) { ASSERT_EQ(mkfifo(f.c_str(), 0644), 0); }},
    {"a folder", FileKind::Directory, [](const fs::path& f, const fs::path&) { fs::create_directory(f); }},
    {"a socket", FileKind::Socket,
     [](const fs::path& f, const fs::path&) {
         const int s = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // sun_path is a short fixed array, so the path is cut to its size; a longer temporary
         // path would put the socket under another name.
         std::snprintf(address.sun_path, sizeof address.sun_path, "%s", f.c_str());
         ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         // bind has created the entry in the folder, and closing the descriptor does not remove
         // it.
         close(s);
     }},
};

TEST(DataFile, WhatIsNoRegularFileIsMovedAsideForEveryWayOfOpening) {
    const std::function<void(const fs::path&)> uses[] = {
        [](const fs::path& f) { EXPECT_EQ(ReadDataFile(f, 1 << 20).status, DataFileRead::Status::Missing); },
        [](const fs::path& f) {
            // Opening a FIFO for writing waits until a reader comes, so a mistake here would show
            // as a hanging test, not a failed one.
            const int fd = OpenDataFile(f, O_WRONLY | O_APPEND | O_CREAT);
            ASSERT_GE(fd, 0);
            EXPECT_EQ(write(fd, "new", 3), 3);
            close(fd);
            EXPECT_EQ(Read(f), "new");
        },
        [](const fs::path& f) {
            EXPECT_TRUE(WriteDataFileAtomically(f, "new"));
            EXPECT_EQ(Read(f), "new");
        },
    };
    // Quiet mode is one setting for the whole log, so it is switched back at the end of the test.
    Log::SetQuiet(true);
    for (const Place& place : Places) {
        // Six obstacles and three uses make 18 pairings.
        for (std::size_t use = 0; use < std::size(uses); ++use) {
            SCOPED_TRACE(std::string(place.name) + ", use " + std::to_string(use));
            TempDir dir;
            const fs::path file = dir.path / "prefs.json", victim = dir.path / "victim";
            std::ofstream(victim) << "precious";
            place.make(file, victim);
            // KindOf has to look at the entry itself: a link to a file is a Link, not a Regular
            // file.
            EXPECT_EQ(KindOf(file), place.kind);
            uses[use](file);
            EXPECT_EQ(Read(victim), "precious");  // never written through
            int aside = 0;
            for (const auto& entry : fs::directory_iterator(dir.path))
                if (entry.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) {
                    ++aside;
                    EXPECT_EQ(KindOf(entry.path()), place.kind);  // kept as it was
                }
            EXPECT_EQ(aside, 1);
        }
    }
    Log::SetQuiet(false);
}

TEST(DataFile, ReadsAreBoundedAndRegularFilesAreReadAsTheyAre) {
    TempDir dir;
    const fs::path file = dir.path / "cache";
    EXPECT_EQ(ReadDataFile(file, 10).status, DataFileRead::Status::Missing);
    std::ofstream(file) << "0123456789";
    // The limit is inclusive: 10 bytes pass with a limit of 10 and are refused with 9.
    DataFileRead read = ReadDataFile(file, 10);
    EXPECT_TRUE(read.Ok());
    EXPECT_EQ(read.bytes, "0123456789");
    read = ReadDataFile(file, 9);
    EXPECT_EQ(read.status, DataFileRead::Status::Refused);
    // A refused read hands back nothing, not the part that would have fitted.
    EXPECT_TRUE(read.bytes.empty());
    EXPECT_NE(read.error.find("larger than 9 bytes"), std::string::npos);
    EXPECT_EQ(KindOf(file), FileKind::Regular);  // too large is refused, not moved
}

TEST(DataFile, FoldersAreRealFolders) {
    Log::SetQuiet(true);
    TempDir dir;
    fs::create_directory(dir.path / "elsewhere");
    fs::create_directory_symlink(dir.path / "elsewhere", dir.path / "logs");
    EXPECT_TRUE(EnsureDataFolder(dir.path / "logs"));
    EXPECT_EQ(KindOf(dir.path / "logs"), FileKind::Directory);
    std::ofstream(dir.path / "cache") << "a file";
    // Here the obstacle is a parent, not the last part: the plain file "cache" has to give way
    // before "navmesh" can be made inside a folder of that name.
    EXPECT_TRUE(EnsureDataFolder(dir.path / "cache" / "navmesh"));
    EXPECT_EQ(KindOf(dir.path / "cache" / "navmesh"), FileKind::Directory);
    Log::SetQuiet(false);
}

}  // namespace
}  // namespace engine
