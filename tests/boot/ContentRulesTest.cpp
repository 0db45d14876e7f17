/*
 * Writes one small JSON file per case into its own temporary folder, runs the range check and the
 * reference check over that folder, and compares what they report with the case's expected text.
 * Both checks append to one list, so a faulty case must yield exactly one problem across the two,
 * and a sound one none. A new folder for each case keeps one case's file out of the next one's
 * results.
 */
#include "boot/ContentRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

struct Assets {
    Assets() {
        // mkdtemp overwrites the X's in place, so it needs a writable string, and the real path
        // can be taken only after the call.
        std::string pattern = (fs::temp_directory_path() / "jh-rules-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir = pattern;
    }
    ~Assets() {
        // The error_code overload reports a failed removal through ec instead of throwing out of
        // the destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Write(const std::string& file, const std::string& text) const {
        // A case's file may sit in a subfolder, as "ui/hud.json" does, and ofstream creates no
        // folders.
        fs::create_directories((dir / file).parent_path());
        std::ofstream(dir / file) << text;
    }
    std::vector<std::string> Problems() const {
        std::vector<std::string> problems;
        CheckContentRanges(dir, problems);
        CheckContentReferences(dir, problems);
        return problems;
    }
    fs::path dir;
};

TEST(ContentRules, NumbersReferencesAndSaveIds) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* problem;  // empty: none
    };
    // In the SaveId case all three bonuses share "t", but only the one-time entries 0 and 2 clash,
    // which gives one problem.
    const Case cases[] = {
        {"a period of -1", "ui/hud.json", R"({"fields": {"showBoostFrequency": -1}})",
         "ui/hud.json: $.fields.showBoostFrequency: -1 is outside 0..1000000000 (and not 0)"},
        {"a period of 0", "a.json", R"({"SpawnInterval": 0})", "$.SpawnInterval: 0 is outside"},
        {"a duration of 1e308", "a.json", R"({"x": [{"Duration": 1e308}]})", "$.x[0].Duration: 1e+308 is outside"},
        {"a lifetime range", "a.json", R"({"startLifetime": [0.2, 1e308]})", "$.startLifetime[1]: 1e+308 is outside"},
        {"a negative time", "a.json", R"({"TimeBetweenPurchase": -5})", "$.TimeBetweenPurchase: -5 is outside 0..1000000000"},
        {"any number near 1e9", "a.json", R"({"price": 2e9})", "$.price: 2000000000.0 is outside -1000000000..1000000000"},
        {"a time of 0 and a rate of 0 are fine", "a.json", R"({"time": 0, "rateOverTime": 0, "offset": -3})", ""},
        {"the file's notes are not content", "a.json", R"({"_doc": {"SpawnInterval": -1}})", ""},
        {"a key beside a reference", "world/port_yard.json", R"({"cranes": [{"ref": "A", "colour": 1}]})",
         "world/port_yard.json: $.cranes[0]: unknown key \"colour\" beside \"ref\""},
        {"a world boost in no location", "monetization/world_boosts.json",
         R"({"SpawnPositions": [{"Location": "POLYGON"}, {"Location": "ATLANTIS"}]})",
         "monetization/world_boosts.json: $.SpawnPositions[1].Location: no location \"ATLANTIS\""},
        {"two one-time bonuses under one SaveId", "bonuses/bonuses.json",
         R"({"Bonuses": [{"OneTime": true, "SaveId": "t"}, {"OneTime": false, "SaveId": "t"}, {"OneTime": true, "SaveId": "t"}]})",
         "bonuses/bonuses.json: $.Bonuses[2].SaveId: \"t\" is also the SaveId of $.Bonuses[0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Assets assets;
        assets.Write(c.file, c.text);
        const auto problems = assets.Problems();
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "none" : problems.front());
            // A substring match lets a case leave out the file name or the range at the end.
            EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
        }
    }
}

}  // namespace
}  // namespace game
