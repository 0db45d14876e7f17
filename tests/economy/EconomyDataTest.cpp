/*
 * Checks the economy tables both ways: the authored files must load and meet the balance goals,
 * and spoiled ones must be refused with exact messages. Broken text goes through a ContentReader,
 * whose problems are compared with the expected file name, JSON path and fault. The wording is
 * part of what is tested, so changing a message means changing it here too.
 */
#include "economy/EconomyDataCheck.h"
#include "economy/ExperienceData.h"
#include "economy/ExperienceService.h"
#include "economy/TruckUpgradesData.h"

#include "support/EconomyTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace game;

namespace {
std::filesystem::path AssetsDir() { return std::filesystem::path(JH_SOURCE_DIR) / "assets"; }

// The parsed table is dropped. Faults gather in the reader, so broken text yields a list here
// instead of an exception.
std::vector<std::string> ExperienceProblems(std::string_view text) {
    ContentReader r = ContentReader::FromText(text, "experience.json");
    ExperienceData::Read(r);
    return r.Problems();
}
std::vector<std::string> UpgradeProblems(const nlohmann::json& doc) {
    ContentReader r = ContentReader::FromText(doc.dump(), "truck_upgrades.json");
    TruckUpgradesData::Read(r);
    return r.Problems();
}
}  // namespace

TEST(EconomyData, AuthoredTablesLoadAndMeetTheBalanceGoals) {
    std::vector<std::string> problems;
    EXPECT_TRUE(CheckEconomyData(AssetsDir(), problems));
    // front() runs only when the check fails, which is when the list has an entry.
    EXPECT_TRUE(problems.empty()) << problems.front();

    auto exp = ExperienceData::Load(AssetsDir() / ExperienceData::FileName);
    economy_test::FakeDataProvider store;
    ExperienceService service(store, exp);
    EXPECT_LE(service.GetTotalExperienceForLevel(2), 200);  // ~3 first loads at ~50 exp

    auto upgrades = TruckUpgradesData::Load(AssetsDir() / TruckUpgradesData::FileName);
    EXPECT_EQ(upgrades.GetAll().size(), 8u);
    // If no upgrade were shown in the dialog, this would stay at 1e9 and fail the upper bound
    // below.
    float cheapest = 1e9f;
    for (const auto& u : upgrades.GetAll())
        if (u.ShowInUpgradesDialog) cheapest = std::min(cheapest, u.PriceBase);
    EXPECT_GE(cheapest, 100.0f);  // not after one load...
    EXPECT_LE(cheapest, 300.0f);  // ...but within three
}

TEST(EconomyData, BrokenExperienceTablesNameFilePathAndProblem) {
    // Entry 0 may be 0 while entry 1 must be at least 1, as the [0,0,2,...] case shows. The number
    // in the last case is too large for a 64-bit integer, so it is parsed as a floating value and
    // reported as not whole instead of out of range.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"NecessaryExpForLevel":[0,1,2,3,4,5,6,7,8],"Extra":1})", "experience.json: $: unknown key \"Extra\""},
        {R"({})", "experience.json: $: missing field \"NecessaryExpForLevel\""},
        {R"({"NecessaryExpForLevel":[0,1,2]})", "experience.json: $.NecessaryExpForLevel: expected at least 9 entries, found 3"},
        {R"({"NecessaryExpForLevel":[0,1,2,"x",4,5,6,7,8]})",
         "experience.json: $.NecessaryExpForLevel[3]: expected a whole number, found \"x\""},
        {R"({"NecessaryExpForLevel":[0,0,2,3,4,5,6,7,8]})",
         "experience.json: $.NecessaryExpForLevel[1]: 0 is outside 1..1000000000000"},
        {R"({"NecessaryExpForLevel":[0,1.5,2,3,4,5,6,7,8]})",
         "experience.json: $.NecessaryExpForLevel[1]: expected a whole number, found 1.5"},
        {R"({"NecessaryExpForLevel":[0,1,2,3,4,5,6,7,99999999999999999999]})",
         "experience.json: $.NecessaryExpForLevel[8]: expected a whole number, found 1e+20"},
    };
    for (auto [text, expected] : cases) {
        auto problems = ExperienceProblems(text);
        ASSERT_FALSE(problems.empty()) << text;
        EXPECT_EQ(problems.front(), expected) << text;
    }
    auto bad = ExperienceProblems("{\"NecessaryExpForLevel\": [0, 1,\n ]}");
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_NE(bad[0].find("experience.json: $: not valid JSON"), std::string::npos);
    EXPECT_NE(bad[0].find("line 2"), std::string::npos) << bad[0];
}

TEST(EconomyData, BrokenUpgradeCurvesAreAllReported) {
    // Starting from the authored file leaves the edits below as the only faults. They go by
    // position, so reordering the upgrades in that file changes the messages expected here.
    std::ifstream in(AssetsDir() / TruckUpgradesData::FileName);
    nlohmann::json doc = nlohmann::json::parse(in);
    doc["Upgrades"][0]["Type"] = "WINGS";
    doc["Upgrades"][1].erase("PriceAdd");
    doc["Upgrades"][2]["MaxValue"] = -1;
    doc["Upgrades"][3]["ShowInUpgradesDialog"] = "yes";
    doc["Upgrades"][4]["Colour"] = "red";
    // Entries 0 and 5 both lose their own type, which is what brings the two "no curve" messages
    // at the end.
    doc["Upgrades"][5]["Type"] = "HEALTH";
    // A truck that starts with no speed or a fraction of a collecting slot cannot play; resistance may start at 0.
    doc["Upgrades"][2]["ValueBase"] = 0.5;
    doc["Upgrades"][4]["ValueBase"] = 0;
    doc["Upgrades"][6]["ValueBase"] = 0;
    doc["Upgrades"][6]["ValueAdd"] = -1e9;
    auto problems = UpgradeProblems(doc);
    // The whole list is compared, order included: entry by entry, ValueBase ahead of MaxValue
    // although MaxValue was spoiled first, and absent curves last. The zero ValueBase of entry 6
    // is allowed and so gives no message.
    const std::vector<std::string> expected = {
        "truck_upgrades.json: $.Upgrades[0].Type: \"WINGS\" is not a truck characteristic",
        "truck_upgrades.json: $.Upgrades[1]: missing field \"PriceAdd\"",
        "truck_upgrades.json: $.Upgrades[2].ValueBase: 0.5 is outside 1..1000000",
        "truck_upgrades.json: $.Upgrades[2].MaxValue: -1 is outside 0..1000000",
        "truck_upgrades.json: $.Upgrades[3].ShowInUpgradesDialog: expected true or false, found \"yes\"",
        "truck_upgrades.json: $.Upgrades[4]: unknown key \"Colour\"",
        "truck_upgrades.json: $.Upgrades[4].ValueBase: 0 is outside 0.001..1000000",
        "truck_upgrades.json: $.Upgrades[5].Type: HEALTH appears twice",
        "truck_upgrades.json: $.Upgrades[6].ValueAdd: -1000000000 is outside -1000000..1000000",
        "truck_upgrades.json: $.Upgrades: no curve for COLLECTING_PER_SECOND",
        "truck_upgrades.json: $.Upgrades: no curve for STORAGE_VOLUME",
    };
    EXPECT_EQ(problems, expected);
}

TEST(EconomyData, CheckNamesAMissingFileAndLoadThrows) {
    auto dir = std::filesystem::temp_directory_path() / "jh_no_assets_here";
    std::vector<std::string> problems;
    EXPECT_FALSE(CheckEconomyData(dir, problems));
    // Two problems show that the check carries on after the first file cannot be opened.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("experience.json: $: cannot open the file"), std::string::npos);
    EXPECT_THROW(ExperienceData::Load(dir / "experience.json"), ContentError);
}
