// The truck's tuning table is read strictly (every field required, each in its range, problems
// named by their path), and the world's tuning is what a running truck plays with.
#include "support/PlayerGame.h"
#include "truck/TruckDataCheck.h"
#include "truck/TruckTuning.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>

using namespace game;

namespace {

// Parses the file anew on each call, so every caller gets its own copy and may break it without
// affecting the next one.
nlohmann::json AuthoredTruckTuning() {
    std::ifstream in(test_support::PlayerGame::ContentDir() / TruckTuning::FileName);
    return nlohmann::json::parse(in);
}

TEST(TruckTuning, TheAuthoredTablePassesTheContentCheck) {
    std::vector<std::string> problems;
    // The check only collects problems, so the loop after it turns each one into a failure of its
    // own.
    EXPECT_TRUE(CheckTruckData(test_support::PlayerGame::ContentDir(), problems));
    for (auto& p : problems) ADD_FAILURE() << p;
    TruckTuning t = TruckTuning::Load(test_support::PlayerGame::ContentDir() / TruckTuning::FileName);
    EXPECT_FALSE(t.Sounds.PitchOnPeak.keys.empty());
}

// Each case changes one field of the authored table, so a reported problem comes from that change
// alone.
TEST(TruckTuning, BadTablesAreNamedByTheirPath) {
    struct Case {
        const char* pointer;
        std::optional<nlohmann::json> value;  // none: the field is removed
        const char* expected;                 // part of the problem text
    };
    const Case cases[] = {
        {"/Sounds/EngineMaxVolume", 1.5, "Sounds.EngineMaxVolume"},
        {"/Sounds/Loudness", 1, "unknown key"},
        {"/Roll/Smoothing", std::nullopt, "missing field"},
        {"/Scanner", std::nullopt, "missing field"},
        {"/Pointers/ArrowColor", nlohmann::json::array({1, 0}), "expected [r, g, b]"},
        {"/Collector/RadiusViewColor/0", 2, "RadiusViewColor"},
        {"/Sounds/PitchOnPeak/2/0", 0.1, "ascending"},
        {"/ModelSwap/DropFastPart", 60, "DropHeight"},
        {"/WreckDelay", "long", "WreckDelay"},
        {"/Scanner/BeamColor", nlohmann::json::array({0.1, 0.2, 0.3, 0.4}), nullptr},  // with its alpha: fine
    };
    for (const Case& c : cases) {
        nlohmann::json doc = AuthoredTruckTuning();
        const nlohmann::json::json_pointer at(c.pointer);
        // Assigning through a pointer also creates a missing key, which is how "/Sounds/Loudness"
        // becomes an unknown one. Removal goes through the parent: "/Roll/Smoothing" erases
        // "Smoothing" from the object at "/Roll".
        if (c.value)
            doc[at] = *c.value;
        else
            doc[at.parent_pointer()].erase(at.back());
        ContentReader reader = ContentReader::FromText(doc.dump(), "truck.json");
        TruckTuning::Read(reader);
        // A null expected text means the table must still read cleanly. The continue also keeps
        // that null pointer out of the find below.
        if (!c.expected) {
            EXPECT_TRUE(reader.Ok()) << c.pointer;
            continue;
        }
        // A case that reads without problems ends the whole test here, so later cases do not run.
        ASSERT_FALSE(reader.Ok()) << c.pointer;
        std::string all;
        for (auto& p : reader.Problems()) all += p + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.pointer << ": " << all;
    }
}

}  // namespace
