// The bots' balance table is read strictly: every problem names its place; the authored one and
// its animator graphs pass the content check.
#include "bots/BotsConfig.h"
#include "bots/BotsDataCheck.h"
#include "support/PlayerGame.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace game;

namespace {

// Reads and parses the file afresh on each call, so a caller can damage its own document without
// touching the next case. Malformed JSON makes parse throw, which fails the calling test.
nlohmann::json Authored() {
    std::ifstream in(test_support::PlayerGame::ContentDir() / BotsConfig::FileName);
    return nlohmann::json::parse(in);
}

TEST(BotsConfigTest, TheAuthoredTableAndGraphsPassTheContentCheck) {
    std::vector<std::string> problems;
    EXPECT_TRUE(CheckBotsData(test_support::PlayerGame::ContentDir(), problems));
    // Each problem becomes a failure of its own, so one run shows the whole list and not just that
    // the check returned false.
    for (auto& p : problems) ADD_FAILURE() << p;
    BotsConfig c = BotsConfig::Load(test_support::PlayerGame::ContentDir() / BotsConfig::FileName);
    EXPECT_EQ(c.Boss.Attacks.size(), 3u);
    EXPECT_FALSE(c.TrashBots.Placements.empty());
}

TEST(BotsConfigTest, BadValuesAreNamedByTheirPath) {
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* expected;  // part of the problem text
    };
    // The pointer picks a place in the authored document and the value goes there. Keys the table
    // lacks, such as /TruckBot/Speed, are created by the assignment, which is how the unknown key
    // cases arise. A null expected text marks a change the reader must accept.
    const Case cases[] = {
        {"/TruckBot/StorageVolume", 0, "TruckBot.StorageVolume"},
        {"/TruckBot/Speed", 3, "unknown key"},
        {"/BotSpawner/DefaultPosition", nlohmann::json::array({1, 2}), "DefaultPosition"},
        {"/TrashBots/Trash/Type", "NOT_A_TRASH", "unknown trash type"},
        {"/TrashBots/Placements/0/Location", "MOON", "unknown location type"},
        {"/Boss/Attacks/0/AttackCooldown", -1, "AttackCooldown"},
        {"/Boss/Attacks/0/LeftHand", false, nullptr},  // still one hand: fine
        {"/TruckBot/GiveWayDistance", -1, "TruckBot.GiveWayDistance"},
        {"/BotSpawner/MaxBots", 1.5, "BotSpawner.MaxBots"},
        {"/Brain/MaxDropDistance", 0, "must not be below MinDropDistance"},
        {"/Brain/Patience", 3, "unknown key"},
        {"/HealthBar/Low", nlohmann::json::array({1, 0}), "expected [r, g, b]"},
        {"/HealthBar/Fill/1", 1.2, "HealthBar.Fill"},
        {"/Navigation/CellSize", 0, "Navigation.CellSize"},
        {"/Wake/Distance", "far", "Wake.Distance"},
    };
    for (const Case& c : cases) {
        nlohmann::json doc = Authored();
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        // Dumping to text and reading it back sends the changed document through the reader's own
        // parsing, as a file's contents would go.
        ContentReader reader = ContentReader::FromText(doc.dump(), "bots.json");
        BotsConfig::Read(reader);
        if (!c.expected) {
            EXPECT_TRUE(reader.Ok()) << c.pointer;
            continue;
        }
        ASSERT_FALSE(reader.Ok()) << c.pointer;
        // One bad value may raise several problems, so they are joined and searched together;
        // neither their order nor their number matters here.
        std::string all;
        for (auto& p : reader.Problems()) all += p + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.pointer << ": " << all;
    }
    // A section or field left out is missing, not defaulted.
    for (const char* section : {"Brain", "HealthBar", "Navigation", "Wake"}) {
        nlohmann::json doc = Authored();
        doc.erase(section);
        ContentReader reader = ContentReader::FromText(doc.dump(), "bots.json");
        BotsConfig::Read(reader);
        ASSERT_FALSE(reader.Ok()) << section;
        // Only the first problem is looked at, so a missing section has to be reported before
        // anything that follows from it.
        EXPECT_NE(reader.Problems().front().find("missing field"), std::string::npos) << reader.Problems().front();
    }
    {
        nlohmann::json doc = Authored();
        doc["TrashBots"].erase("HitReachMargin");
        ContentReader reader = ContentReader::FromText(doc.dump(), "bots.json");
        BotsConfig::Read(reader);
        EXPECT_FALSE(reader.Ok());
    }
    // An attack with no hand at all strikes nothing.
    nlohmann::json doc = Authored();
    // The table above clears the left hand alone and passes because the right one still strikes.
    // Here both are cleared on the same attack, which must be refused.
    doc["Boss"]["Attacks"][0]["LeftHand"] = false;
    doc["Boss"]["Attacks"][0]["RightHand"] = false;
    ContentReader reader = ContentReader::FromText(doc.dump(), "bots.json");
    BotsConfig::Read(reader);
    EXPECT_FALSE(reader.Ok());
}

}  // namespace
