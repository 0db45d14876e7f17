// The particle presets the code-built effects take their settings from.
#include "engine/assets/ParticlePresets.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

// Replaces a file of that name left by an earlier run. The temporary stream closes at the end of
// its statement, so the text is on disk when the path is returned.
std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << text;
    return path;
}

TEST(ParticlePresets, ReadsPresetsInThePrefabFieldsAndReportsByPresetAndField) {
    World world;
    auto file = Write("jh_presets.json", R"({"_doc": "x",
        "Sparks": {"looping": false, "bursts": [{"time": 0, "count": 24}], "startSpeed": [4, 9], "shape": "Sphere"},
        "Bad": {"rateOverTime": "many", "colour": [1, 1, 1]}})");
    // _doc passes without a message. The two faults in Bad are listed and do not stop Sparks from
    // loading.
    std::vector<std::string> problems = ParticlePresets::Of(world).Load(file);
    const std::string name = file.string();
    EXPECT_EQ(problems, (std::vector<std::string>{name + ": Bad.rateOverTime: expected a number, found \"many\"",
                                                  name + ": Bad: unknown key \"colour\""}));
    ParticleSettings sparks = ParticlePresets::Of(world).Get("Sparks");
    EXPECT_FALSE(sparks.looping);
    ASSERT_EQ(sparks.bursts.size(), 1u);
    EXPECT_EQ(sparks.bursts[0].count, 24);
    EXPECT_FLOAT_EQ(sparks.startSpeed.max, 9.0f);
    EXPECT_EQ(sparks.shape, ParticleShape::Sphere);
    EXPECT_EQ(ParticlePresets::Of(world).Get("Bad").rateOverTime, ParticleSettings{}.rateOverTime);  // kept its default
}

TEST(ParticlePresets, AMissingPresetOrFilePlaysNothing) {
    World world;
    // Both loads below fail on purpose. The checks in between are EXPECT, which do not leave the
    // test, so the line that turns logging back on is reached.
    Log::SetQuiet(true);
    // A missing file and cut-off JSON come back as messages in the returned list, not as
    // exceptions.
    EXPECT_FALSE(ParticlePresets::Of(world).Load(std::filesystem::temp_directory_path() / "jh_no_such_presets.json").empty());
    EXPECT_FALSE(ParticlePresets::Of(world).Load(Write("jh_bad_presets.json", "[1, 2")).empty());
    // Smoke was never loaded. The result neither starts by itself nor has anything to emit, with
    // rate 0 and no bursts.
    ParticleSettings none = ParticlePresets::Of(world).Get("Smoke");
    Log::SetQuiet(false);
    EXPECT_FALSE(none.playOnAwake);
    EXPECT_EQ(none.rateOverTime, 0.0f);
    EXPECT_TRUE(none.bursts.empty());
}

}  // namespace
