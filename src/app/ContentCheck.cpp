/*
 * Locates the asset folder, runs the data checks of the game's areas over it and reports what they
 * find as lines of text, where an empty list means the content passed. CheckData does the full
 * check every time and turns it into output and an exit code. StartContentProblems is the quick
 * way in at startup: it hashes the assets and the program into a key, skips the checks when the
 * cache folder holds a record of that key, and writes one after a pass.
 */
#include "app/ContentCheck.h"

#include "boot/BonusDataCheck.h"
#include "boot/EngineDataCheck.h"
#include "boot/GameBootstrap.h"
#include "boot/LocalizationDataCheck.h"
#include "boot/UiDataCheck.h"
#include "boot/WorldDataCheck.h"
#include "bots/BotsDataCheck.h"
#include "economy/EconomyDataCheck.h"
#include "engine/base/DataFile.h"
#include "monetization/MonetizationComponents.h"
#include "tasks/GameTasksContainer.h"
#include "truck/TruckDataCheck.h"
#include "tutorial/TutorialDataCheck.h"
#include "world/HomeAreaDataCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace app {

// A non-empty JH_ASSETS wins and is returned as it stands, without a test that the folder exists.
std::filesystem::path AssetsDir() {
    if (const char* env = std::getenv("JH_ASSETS"); env && *env) return env;
    // Next to the executable when installed, else the source tree the build came from.
    std::error_code ec;
    // With the error code, a system without this link falls through to the built-in path instead
    // of throwing.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // catalog.json is the marker: an assets folder beside the executable without it is passed
    // over.
    if (!ec && std::filesystem::exists(exe.parent_path() / "assets" / "catalog.json")) return exe.parent_path() / "assets";
    return JH_ASSETS_DIR;
}

// The checks share one list and none is skipped because an earlier one found something, so a
// single run can show problems from several areas. A new check must be called here to count both
// at startup and for --check-data.
std::vector<std::string> ContentProblems(const std::filesystem::path& assets) {
    std::vector<std::string> problems;
    game::CheckEngineData(assets, problems);
    game::CheckEconomyData(assets, problems);
    game::GameBootstrap::CheckData(assets, problems);
    game::CheckWorldData(assets, problems);
    game::CheckTruckData(assets, problems);
    game::CheckHomeAreaData(assets, problems);
    game::CheckBonusData(assets, problems);
    game::CheckBotsData(assets, problems);
    game::CheckTasksData(assets, problems);
    game::CheckMonetizationData(assets, problems);
    game::CheckLocalizationData(assets, problems);
    game::CheckTutorialData(assets, problems);
    game::CheckUiData(assets, problems);
    return problems;
}

namespace {
// A 64-bit hash of everything the content check reads, and of the program doing the check: a start
// with the same bytes (same paths, sizes, times and contents) and the same build passed before.
std::uint64_t ContentCheckKey(const std::filesystem::path& assets) {
    namespace fs = std::filesystem;
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    auto mix = [&h](const void* data, std::size_t n) {
        auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        // Whole 8-byte words first, then the rest byte by byte: 19 bytes are two words and three
        // single bytes. The memcpy is there because the data may not be aligned for a 64-bit read.
        for (; i + 8 <= n; i += 8) {
            std::uint64_t w;
            std::memcpy(&w, p + i, 8);
            h = (h ^ (w * 0xFF51AFD7ED558CCDull)) * 0xC4CEB9FE1A85EC53ull;
            h ^= h >> 29;
        }
        for (; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
        // Mixing in the length marks where a piece ends, so "ab" then "c" hashes differently from
        // "a" then "bc".
        h = (h ^ n) * 0x100000001B3ull;
    };
    // Covers path, size and time; a failed query mixes in its error value rather than throwing. A
    // moved or merely touched file changes the key too, which costs one more full check and
    // nothing else.
    auto mixFile = [&mix](const fs::path& file) {
        std::error_code ec;
        const auto size = fs::file_size(file, ec);
        const auto time = fs::last_write_time(file, ec).time_since_epoch().count();
        const std::string name = file.generic_string();
        mix(name.data(), name.size());
        mix(&size, sizeof size);
        mix(&time, sizeof time);
    };
    const std::string version = JH_VERSION;
    mix(version.data(), version.size());
    std::error_code ec;
    // The executable counts by path, size and time, so a rebuilt program checks again even when
    // the version text is unchanged.
    if (auto exe = fs::read_symlink("/proc/self/exe", ec); !ec) mixFile(exe);
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(assets, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path());
    // An error ends the walk early, so the list may be incomplete. 0 stands for "no key": the
    // caller then runs the full check and writes no record.
    if (ec) return 0;
    // Directory order is unspecified and the hash depends on order, so without sorting the same
    // files could give different keys.
    std::sort(files.begin(), files.end());
    std::string bytes;
    for (const auto& f : files) {
        mixFile(f);
        // One read of the whole file (a character-by-character copy was most of a warm start's check).
        std::ifstream in(f, std::ios::binary | std::ios::ate);
        // The stream was opened at its end, so the position is the file's size; a file that did
        // not open counts as empty.
        const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
        bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        in.seekg(0);
        if (!bytes.empty() && !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
            bytes.resize(static_cast<std::size_t>(in.gcount()));
        mix(bytes.data(), bytes.size());
    }
    return h;
}

// Padded to sixteen hex digits, so key 255 ends in 00000000000000ff and every record has the same
// length.
std::string ContentCheckRecord(std::uint64_t key) { return fmt::format("content clean {:016x}\n", key); }
}  // namespace

std::vector<std::string> StartContentProblems(const std::filesystem::path& assets, const std::filesystem::path& cacheDir) {
    // An empty cache folder gives key 0, which turns the record off both ways. The key is taken
    // before the checks run, so a file edited meanwhile leads to a different key at the next
    // start.
    const std::uint64_t key = cacheDir.empty() ? 0 : ContentCheckKey(assets);
    const std::filesystem::path record = cacheDir / "content-check";
    if (key && engine::ReadDataFile(record, 256).bytes == ContentCheckRecord(key)) return {};
    // Only an empty result is recorded, so content with problems is checked and reported again at
    // every start.
    std::vector<std::string> problems = ContentProblems(assets);
    // Written aside and renamed, so a torn write leaves no record that matches.
    if (problems.empty() && key && engine::EnsureDataFolder(cacheDir))
        engine::WriteDataFileAtomically(record, ContentCheckRecord(key));
    return problems;
}

// Never consults the record, so the answer always comes from a fresh check. Problems go to stderr
// and the success line to stdout; the result, 0 or 1, can serve as an exit status.
int CheckData(const std::filesystem::path& assets) {
    const std::vector<std::string> problems = ContentProblems(assets);
    for (auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    if (problems.empty()) {
        std::printf("All authored content in %s is valid.\n", assets.c_str());
        return 0;
    }
    std::fprintf(stderr, "%zu problem(s) in the authored content.\n", problems.size());
    return 1;
}

}  // namespace app
