// StoreBench: the store's costs against their floors, measured in the same run so the ratios hold
// on any machine. Prints figures; asserts nothing.
#include "core/save/DataHelper.h"
#include "core/save/Md5.h"
#include "core/save/ValueText.h"
#include "engine/base/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// Times the key-value store against hand-written floors: a hash map plus one MD5 for single calls,
// and plain SQLite upserts for the writer. It also times loading a save and the spread of
// single-call times. The four measurements run one after another, each on stores in folders of
// their own below a temporary directory named by the process id, which main removes at the end.
// Values read or hashed in the loops go to a volatile sink so the compiler cannot drop the work.
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Best of several runs: the least disturbed by the machine.
double BestNsPerOp(int runs, int ops, const std::function<void()>& body) {
    // Starts far above any real time so the first run always replaces it. A run of 0.02 s over
    // 200,000 operations gives 100 ns.
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        auto t0 = Clock::now();
        body();
        best = std::min(best, Seconds(Clock::now() - t0) * 1e9 / ops);
    }
    return best;
}

// Gives n distinct keys that share a 31-character prefix and differ only in the number at the end,
// so comparing two of them has to read past the prefix.
std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back("PlayerState.RESOURCES_RECEIVED_" + std::to_string(i));
    return keys;
}

// Deletes whatever an earlier call with the same name left, so each run starts from an empty
// folder. A store or database in that folder must be closed before the name is used again.
fs::path FreshDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("jh-store-bench-" + std::to_string(::getpid())) / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Writes to a volatile must be carried out, so the results stored here keep their computations
// alive.
volatile std::int64_t g_sink;

void CallCosts() {
    constexpr int KeyCount = 1000, Ops = 200000, Runs = 7;
    auto keys = Keys(KeyCount);
    game::Md5 md5;
    std::unordered_map<std::string, std::int64_t> map;
    std::string text;
    game::DataHelper store(FreshDir("calls") / "save.db");
    store.Initialize();

    // The least work a hashed write needs: one map write, the key and value joined as text, and
    // one MD5 over it. The text buffer is reused, so its memory is not allocated anew on each
    // call.
    auto floorSetBody = [&] {
        for (int i = 0; i < Ops; ++i) {
            const std::string& key = keys[i % KeyCount];
            map[key] = i;
            text.clear();
            text += key;
            game::ValueText::AppendTo(text, std::int64_t{i});
            g_sink = md5.ComputeHex(text)[0];
        }
    };
    // Uses the found entry without a check, so floorSetBody must have run first. One pass of it
    // fills all 1,000 keys, and the loop below keeps that order.
    auto floorGetBody = [&] {
        for (int i = 0; i < Ops; ++i) {
            const std::string& key = keys[i % KeyCount];
            auto it = map.find(key);
            text.clear();
            text += key;
            game::ValueText::AppendTo(text, it->second);
            g_sink = md5.ComputeHex(text)[0];
        }
    };
    auto setBody = [&] {
        for (int i = 0; i < Ops; ++i) store.SetLong(keys[i % KeyCount], i);
    };
    auto appendBody = [&] {
        for (int i = 0; i < Ops; ++i) store.AppendLong(keys[i % KeyCount], 1);
    };
    auto getBody = [&] {
        for (int i = 0; i < Ops; ++i) g_sink = store.GetLong(keys[i % KeyCount]);
    };
    // Interleaved, best of each: the floor and the store see the same machine state.
    double floorSet = 1e300, floorGet = 1e300, set = 1e300, append = 1e300, get = 1e300;
    for (int r = 0; r < Runs; ++r) {
        // One run per call, because the surrounding loop takes the minimum over the rounds.
        floorSet = std::min(floorSet, BestNsPerOp(1, Ops, floorSetBody));
        set = std::min(set, BestNsPerOp(1, Ops, setBody));
        append = std::min(append, BestNsPerOp(1, Ops, appendBody));
        floorGet = std::min(floorGet, BestNsPerOp(1, Ops, floorGetBody));
        get = std::min(get, BestNsPerOp(1, Ops, getBody));
        // Outside every timed body: it waits for the round's changes to be committed, so they do
        // not pile up into the next round.
        store.Flush();
    }

    std::printf("Per call (%d keys, best of %d x %d calls):\n", KeyCount, Runs, Ops);
    std::printf("  floor: map insert + MD5   %7.1f ns\n", floorSet);
    std::printf("  floor: map lookup + MD5   %7.1f ns\n", floorGet);
    std::printf("  SetLong                   %7.1f ns  = %.2fx floor   (goal <= 2x)\n", set, set / floorSet);
    std::printf("  AppendLong                %7.1f ns  = %.2fx floor   (goal <= 2x; checks then rehashes: 2 MD5)\n", append,
                append / floorSet);
    std::printf("  GetLong                   %7.1f ns  = %.2fx floor   (goal <= 1.5x)\n", get, get / floorGet);
}

// Returns the seconds spent on the transaction alone, from BEGIN to COMMIT. Opening the file,
// creating the table and preparing the statement are left out, as is closing.
double RawUpserts(const fs::path& file, const std::vector<std::string>& keys, const std::vector<std::string>& hashes) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                 "CREATE TABLE IF NOT EXISTS HashedLong (PrefName TEXT PRIMARY KEY NOT NULL, Value INTEGER, Hash TEXT);",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO HashedLong (PrefName, Value, Hash) VALUES (?, ?, ?);", -1, &st, nullptr);
    auto t0 = Clock::now();
    // One explicit transaction for all rows. Without it SQLite would commit after each statement,
    // and the figure would measure commits instead of upserts.
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // SQLITE_STATIC makes SQLite use the caller's bytes without copying them. Both vectors
        // must therefore stay unchanged until the row has been stepped, which holds as they are
        // const here.
        sqlite3_bind_text(st, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
        sqlite3_bind_int64(st, 2, static_cast<sqlite3_int64>(i));
        sqlite3_bind_text(st, 3, hashes[i].data(), static_cast<int>(hashes[i].size()), SQLITE_STATIC);
        sqlite3_step(st);
        // A stepped statement has to be reset before new values can be bound. Its old bindings
        // stay until the next row overwrites all three.
        sqlite3_reset(st);
    }
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    double s = Seconds(Clock::now() - t0);
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // an open statement.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return s;
}

void WriterThroughput() {
    constexpr int Rows = 10000, Runs = 5;
    auto keys = Keys(Rows);
    game::Md5 md5;
    std::vector<std::string> hashes;
    // Hashed ahead of the clock, so the raw floor pays for SQLite alone while the store's time
    // covers its whole SetLong path.
    for (int i = 0; i < Rows; ++i) hashes.push_back(md5.ComputeHexString(keys[i] + std::to_string(i)));

    double raw = 1e300, ours = 1e300;
    for (int r = 0; r < Runs; ++r) {
        raw = std::min(raw, RawUpserts(FreshDir("raw") / "raw.db", keys, hashes));
        // A new file and a new store in each run, so the rows are inserts every time, as in the
        // raw case. The store dies at the end of the pass, before its folder is cleared again.
        game::DataHelper store(FreshDir("writer") / "save.db");
        store.Initialize();
        auto t0 = Clock::now();
        for (int i = 0; i < Rows; ++i) store.SetLong(keys[i], i);
        store.Flush();  // returns when every change is committed
        ours = std::min(ours, Seconds(Clock::now() - t0));
    }
    std::printf("Writer, %d changes until committed (best of %d):\n", Rows, Runs);
    std::printf("  raw SQLite upserts, one transaction   %8.0f rows/s  (%.1f ms)\n", Rows / raw, raw * 1e3);
    // The share is raw time over store time: 20 ms raw against 40 ms here gives 50%.
    std::printf("  store: SetLong x %d + flush      %8.0f rows/s  (%.1f ms) = %.0f%% of raw  (goal >= 50%%)\n", Rows, Rows / ours,
                ours * 1e3, 100.0 * raw / ours);
}

void LoadTime() {
    fs::path file = FreshDir("load") / "save.db";
    {
        // Lives in its own scope so that it is destroyed before the timed stores open the same
        // file.
        game::DataHelper store(file);
        store.Initialize();
        for (int i = 0; i < 4000; ++i) store.SetLong("Long." + std::to_string(i), i * 7);
        for (int i = 0; i < 3000; ++i) store.SetDouble("Double." + std::to_string(i), i * 0.37);
        for (int i = 0; i < 2000; ++i) store.SetString("String." + std::to_string(i), "{\"Trash\":" + std::to_string(i) + "}");
        for (int i = 0; i < 1000; ++i) store.SetFloat("Float." + std::to_string(i), static_cast<float>(i) * 0.5f);
    }
    double best = 1e300;
    for (int r = 0; r < 5; ++r) {
        // The clock covers construction and Initialize. The read into the sink and the store's
        // destruction fall outside it.
        auto t0 = Clock::now();
        game::DataHelper store(file);
        store.Initialize();
        best = std::min(best, Seconds(Clock::now() - t0));
        g_sink = store.GetLong("Long.5");
    }
    std::printf("Load of a save with 10000 records (4000 long, 3000 double, 2000 text, 1000 float): %.1f ms\n", best * 1e3);
}

struct Latency {
    double median, p999, longest;  // ns
};

// Times each call on its own instead of averaging, so rare slow calls stay visible. It needs at
// least one operation, as the percentiles index into the samples.
Latency Measure(int ops, const std::function<void(int)>& call) {
    std::vector<double> ns;
    ns.reserve(static_cast<std::size_t>(ops));
    for (int i = 0; i < ops; ++i) {
        auto t0 = Clock::now();
        call(i);
        ns.push_back(Seconds(Clock::now() - t0) * 1e9);
        // The pause comes after the sample is stored, so it is in no call's time. With 300,000
        // calls it happens 300 times.
        if (i % 1000 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));  // like frames of play
    }
    std::sort(ns.begin(), ns.end());
    // Positions in the sorted samples: for 300,000 calls the median is index 150,000 and the 99.9%
    // figure index 299,700.
    return {ns[ns.size() / 2], ns[ns.size() * 999 / 1000], ns.back()};
}

void LongestSetWhileWriting() {
    constexpr int Ops = 300000;
    // 20,000 keys over 300,000 calls means each key is written 15 times in one pass.
    auto keys = Keys(20000);
    game::Md5 md5;
    std::unordered_map<std::string, std::int64_t> map;
    std::string text;
    auto floorCall = [&](int i) {
        const std::string& key = keys[static_cast<std::size_t>(i) % keys.size()];
        map[key] = i;
        text.clear();
        text += key;
        game::ValueText::AppendTo(text, std::int64_t{i});
        g_sink = md5.ComputeHex(text)[0];
    };
    game::DataHelper store(FreshDir("latency") / "save.db");
    store.Initialize();
    auto setCall = [&](int i) { store.SetLong(keys[static_cast<std::size_t>(i) % keys.size()], i); };

    // Cold: the first run brings in the 20000 new keys (map growth, in both). Warm: the keys are known,
    // as in play, where the key families are fixed.
    Latency floorCold = Measure(Ops, floorCall), floorWarm = Measure(Ops, floorCall);
    // Spans both store passes including their pauses, so the printed seconds are elapsed time and
    // not the sum of the calls. The cold pass must come first, because it is what makes the keys
    // known to the warm one.
    auto start = Clock::now();
    Latency setCold = Measure(Ops, setCall);
    Latency setWarm = Measure(Ops, setCall);
    double seconds = Seconds(Clock::now() - start);
    store.Flush();
    std::printf("Single calls while the writer is busy (2 x %d SetLong over %.2f s, a writer pass every 0.1 s):\n", Ops, seconds);
    auto row = [](const char* name, const Latency& l) {
        std::printf("  %-15s median %5.0f ns, 99.9%% %6.0f ns, longest %7.1f us\n", name, l.median, l.p999, l.longest / 1e3);
    };
    row("floor, cold", floorCold);
    row("SetLong, cold", setCold);
    row("floor, warm", floorWarm);
    row("SetLong, warm", setWarm);
}

}  // namespace

int main() {
    engine::Log::SetQuiet(true);
    CallCosts();
    WriterThroughput();
    LoadTime();
    LongestSetWhileWriting();
    // Must name the same path as FreshDir. The stores were locals of the functions above, so none
    // is open by now.
    fs::remove_all(fs::temp_directory_path() / ("jh-store-bench-" + std::to_string(::getpid())));
    return 0;
}
