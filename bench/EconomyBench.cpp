// Cost of the economy's hot paths: an analytics report (every resource append sends one) and a
// level lookup (every HUD refresh asks for the level).
#include "analytics/MetricsHub.h"
#include "economy/ExperienceService.h"
#include "platform/LocalAnalyticsClient.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>

namespace {
// Times two calls through Google Benchmark, building all setup outside the timed loops. One loop
// sends the same resource event through a hub to a client given a temporary log path. The other
// asks an ExperienceService for the level of a very large total. The service needs a data
// provider, and this in-memory one keeps only the integer values, while the other kinds drop
// writes and read back as defaults.
class MemoryStore final : public game::IDataProvider {
public:
    std::string GetString(const std::string&) override { return {}; }
    void SetString(const std::string&, const std::string&) override {}
    std::int64_t GetLong(const std::string& k) override { return longs[k]; }
    void SetLong(const std::string& k, std::int64_t v) override { longs[k] = v; }
    std::int64_t AppendLong(const std::string& k, std::int64_t v) override { return longs[k] += v; }
    double GetDouble(const std::string&) override { return 0; }
    void SetDouble(const std::string&, double) override {}
    double AppendDouble(const std::string&, double v) override { return v; }
    engine::DateTime GetDateTime(const std::string&) override { return engine::DateTimeMin(); }
    void SetDateTime(const std::string&, engine::DateTime) override {}
    void AllClear() override { longs.clear(); }
    std::map<std::string, std::int64_t> longs;
};

void SendResourceCollect(benchmark::State& state) {
    auto file = std::filesystem::temp_directory_path() / "jh_bench_analytics.jsonl";
    // The benchmark library may call this function several times while it settles on an iteration
    // count, so each call starts without the file left by the one before.
    std::filesystem::remove(file);
    engine::SystemClock clock;
    platform::LocalAnalyticsClient client(file, clock);
    game::MetricsHub hub;
    // The hub is given a plain pointer, so the client is declared first and therefore outlives the
    // hub.
    hub.SetClient(&client);
    hub.Initialize();
    for (auto _ : state)
        hub.SendEvent(game::MetricsEvent::RESOURCE_COLLECT, {{"resource", "MONEY"}, {"source", "EXCHANGER_TRASH_SELL"}});
    client.Shutdown();
    std::filesystem::remove(file);
}
BENCHMARK(SendResourceCollect);

void LevelOfHugeTotal(benchmark::State& state) {
    MemoryStore store;
    game::ExperienceService service(store, game::ExperienceData({0, 150, 400, 900, 1800, 3500, 6500, 12000, 22000}));
    // Starts far above the last threshold of 22000. At 977 less per iteration it would take about
    // 9.4e15 iterations to come down to the table, so each lookup sees a different amount that is
    // still beyond the top level.
    std::int64_t amount = INT64_MAX;
    for (auto _ : state) {
        benchmark::DoNotOptimize(service.GetLevelByExperience(amount));
        amount -= 977;
    }
}
BENCHMARK(LevelOfHugeTotal);
}  // namespace

BENCHMARK_MAIN();
