/*
 * Tests the way of an analytics event from the hub to its client: events sent before Initialize
 * are lost, and later ones arrive under a lower-cased name. A recording client keeps the calls in
 * memory, while the last test runs the local client on a file in the temporary directory and
 * parses its JSON lines back. SetClient comes before Initialize, because Initialize is what starts
 * the client.
 */
#include "analytics/MetricsHub.h"
#include "platform/LocalAnalyticsClient.h"

#include "support/EconomyTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using economy_test::RecordingClient;
using game::MetricsEvent;
using game::MetricsHub;

TEST(MetricsHub, DropsEventsBeforeInitializeAndStartsOnce) {
    MetricsHub hub;
    RecordingClient client;
    hub.SetClient(&client, {"https://analytics.example/api", "0123456789abcdef0123456789abcdef"});
    hub.SendEvent(MetricsEvent::UI_TASKS_SHOW);
    hub.SendEvent(MetricsEvent::QUEST_START, {{"quest_id", "X"}});

    int callbacks = 0;
    hub.Initialize([&] { ++callbacks; });
    // A second Initialize neither starts the client again nor runs its callback, so both counts
    // stay at 1.
    hub.Initialize([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(client.starts, 1);
    EXPECT_TRUE(client.sessionEvents);
    EXPECT_TRUE(client.logging);
    EXPECT_EQ(client.serverUrl, "https://analytics.example/api");
    EXPECT_EQ(client.appKey, "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(client.events.empty());  // the early ones are lost, not replayed

    hub.SendEvent(MetricsEvent::AD_INTERSTITIAL_SHOWN);
    hub.SendEvent(MetricsEvent::AD_INTERSTITIAL_SHOWN, {{"placement", "exchanger"}});
    // NONE is swallowed: three sends leave two events.
    hub.SendEvent(MetricsEvent::NONE);
    ASSERT_EQ(client.events.size(), 2u);
    EXPECT_EQ(client.events[0].name, "ad_interstitial_shown");
    EXPECT_EQ(client.events[1].name, "ad_interstitial_shown");
    EXPECT_EQ(client.events[1].properties.at("placement"), "exchanger");
}

TEST(MetricsHub, InitializeWithoutCallbackOrWithBadKey) {
    MetricsHub hub;
    RecordingClient client;
    hub.SetClient(&client, {"", "NOT-A-KEY"});
    // Initialize gets no callback here and must still mark the hub as initialized, although the
    // key is rejected.
    hub.Initialize();
    EXPECT_TRUE(hub.IsInitialized());
    EXPECT_EQ(client.appKey, "");  // an invalid key keeps events local
}

TEST(MetricsEvent, EveryMemberHasItsLowerCasedName) {
    EXPECT_EQ(game::ToEventName(MetricsEvent::UPGRADE_TRUCK), "upgrade_truck");
    EXPECT_EQ(game::ToEventName(MetricsEvent::TUTOR_TRASH_COLLECT_COMPLETE), "tutor_trash_collect_complete");
    // Members are walked by number, so one added above 201 is checked only after this bound is
    // raised.
    for (int v = 0; v <= 201; ++v) {
        auto e = static_cast<MetricsEvent>(v);
        std::string member(game::ToString(e));
        std::string sent(game::ToEventName(e));
        // tolower is undefined for negative char values, hence the step through unsigned char.
        for (char& c : member) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(member, sent) << v;
    }
}

TEST(LocalAnalyticsClient, WritesSessionAndEventLinesToJsonl) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("jh_analytics_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::path file = dir / "analytics.jsonl";
    // This many milliseconds after the epoch is 2023-11-14T22:13:20.123Z, the time expected below;
    // the 123 shows that milliseconds are kept.
    engine::ManualClock clock(engine::DateTime(std::chrono::milliseconds(1'700'000'000'123)));
    {
        platform::LocalAnalyticsClient client(file, clock);
        MetricsHub hub;
        hub.SetClient(&client, {});
        hub.SendEvent(MetricsEvent::UI_SETTING_SHOW);  // before start: dropped
        hub.Initialize();
        hub.SendEvent(MetricsEvent::RESOURCE_COLLECT, {{"resource", "MONEY"}, {"source", "DEBUG \"x\""}});
        hub.Flush();
        std::ifstream in(file);
        std::string line;
        int lines = 0;
        while (std::getline(in, line)) ++lines;
        EXPECT_EQ(lines, 2);  // written by Flush, before the session ends
        client.Shutdown();
    }
    // The file is read again once the client is gone; the end of the session has raised the count
    // from 2 lines to 3.
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "session_start");
    EXPECT_EQ(lines[1]["event"], "resource_collect");
    EXPECT_EQ(lines[1]["properties"]["source"], "DEBUG \"x\"");
    EXPECT_EQ(lines[1]["time"], "2023-11-14T22:13:20.123Z");
    EXPECT_EQ(lines[2]["event"], "session_end");
    EXPECT_EQ(lines[0]["session_id"], lines[2]["session_id"]);
    fs::remove_all(dir);
}
