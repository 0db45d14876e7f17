// The tutorial's step data: strict reading, and --check-data naming every lookup that is missing.
#include "core/utils/ContentReader.h"
#include "tutorial/TutorData.h"
#include "tutorial/TutorialDataCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace game;
namespace fs = std::filesystem;

namespace {

// Without JH_ASSETS the path is relative, so the test then depends on the directory it is started
// from.
fs::path Assets() {
    const char* env = std::getenv("JH_ASSETS");
    return env ? env : "assets";
}

// Puts each problem on its own line, for searching as one text and for printing when a check
// fails.
std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& p : v) s += p + "\n";
    return s;
}

TEST(TutorData, TheShippedFileReadsAndTheTextKeyDefaultsToTheStepName) {
    std::vector<std::string> problems;
    TutorData data = TutorData::Load(Assets(), problems);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
    const TutorStepData* controls = data.FindStep(TutorStepId::TutorControlsStep1);
    // Has to be an ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->Request.TextKey, "TutorControlsStep1");
    EXPECT_TRUE(controls->Request.CanShowAbovePopUps);
    std::vector<std::string> check;
    EXPECT_TRUE(CheckTutorialData(Assets(), check)) << Joined(check);
}

// Each case pastes one faulty step into a small document whose other sections stay the same, then
// looks for the problem text. For example, a step with NeedToShowPointer set but no target must
// give "wants a PointerTargetType".
TEST(TutorData, BadEntriesNameTheirPathAndProblem) {
    struct Case {
        const char* step;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"TutorStepId": "TutorNoSuchStep", "CharacterId": "OldMan"})", "is not a tutorial step"},
        {R"({"TutorStepId": "TutorSellStep1", "CharacterId": "Wizard"})", "is not a character"},
        {R"({"TutorStepId": "TutorSellStep1", "CharacterId": "OldMan", "NeedToShowPointer": true})", "wants a PointerTargetType"},
        {R"({"TutorStepId": "TutorSellStep1", "CharacterId": "OldMan", "NeedDisplayTimer": true})", "wants a DisplayTime"},
        {R"({"TutorStepId": "TutorSellStep1", "CharacterId": "OldMan", "MaskType": "Star"})", "is not a mask type"},
        {R"({"TutorStepId": "TutorSellStep1", "CharacterId": "OldMan", "Colour": 1})", "unknown key"},
    };
    for (const Case& c : cases) {
        std::string text = std::string(R"({"Steps": [)") + c.step +
                           R"(], "Positions": [{"Id": "FirstTruckSpawn", "Space": "World", "Position": [0, 0, 0]}],
                              "Items": [{"Id": "ControlsFinger", "Kind": "SwipeHint"}],
                              "Targets": [{"Type": "UpgradesButton", "Object": "TruckUpgradeButton"}]})";
        ContentReader reader = ContentReader::FromText(text, "tutorial.json");
        TutorData::Read(reader);
        EXPECT_NE(Joined(reader.Problems()).find(c.expected), std::string::npos) << c.step << "\n" << Joined(reader.Problems());
        // The problem must also say where it is, so the section name has to appear next to the
        // reason.
        EXPECT_NE(Joined(reader.Problems()).find("Steps"), std::string::npos) << Joined(reader.Problems());
    }
}

// Breaks a private copy of the assets in five ways and expects one run of the check to report all
// five, which shows that it does not stop at the first. The process id in the directory name keeps
// parallel runs apart, and clearing the directory first drops what an earlier run with the same id
// left behind.
TEST(TutorData, TheCheckNamesEachMissingLookup) {
    fs::path dir = fs::temp_directory_path() / ("jh_tutor_check_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(Assets(), dir, fs::copy_options::recursive);
    // Reads a whole file, lets the caller change it and writes it back. The input is closed first
    // because opening the output truncates the same file. The output stream is a temporary, so it
    // is flushed and closed by the end of its statement, before the check reads the file.
    auto edit = [&](const char* file, const std::function<void(nlohmann::json&)>& f) {
        std::ifstream in(dir / file);
        nlohmann::json j = nlohmann::json::parse(in);
        in.close();
        f(j);
        std::ofstream(dir / file) << j.dump(1);
    };
    edit("tutorial/tutorial.json", [](nlohmann::json& j) {
        auto& positions = j["Positions"];
        for (auto it = positions.begin(); it != positions.end(); ++it)
            if ((*it)["Id"] == "FirstTruckBotSpawn") {
                // Erasing invalidates the iterator, so the loop has to end right after it.
                positions.erase(it);
                break;
            }
        // The two nested pairs become one object with a Type and an Object, and that object is
        // appended to the array. Its Object names a bar that the check must fail to find.
        j["Targets"].push_back({{"Type", "StorageBar"}, {"Object", "NoSuchBar"}});
        auto& steps = j["Steps"];
        for (auto it = steps.begin(); it != steps.end(); ++it)
            if ((*it)["TutorStepId"] == "TutorSellStep3") {
                steps.erase(it);
                break;
            }
    });
    edit("tasks/tasks.json", [](nlohmann::json& j) {
        auto& tasks = j["Tasks"];
        for (auto it = tasks.begin(); it != tasks.end(); ++it)
            if ((*it)["Type"] == "TASK_TUTOR_TRASH_SELLING") {
                tasks.erase(it);
                break;
            }
    });
    edit("bonuses/bonuses.json", [](nlohmann::json& j) {
        // Here the entry stays and only its id changes, so a lookup by the old id is what fails.
        for (auto& q : j["Quests"])
            if (q["QuestId"] == "ProspectorQuest") q["QuestId"] = "RandomQuest";
    });
    std::vector<std::string> problems;
    EXPECT_FALSE(CheckTutorialData(dir, problems));
    const std::string all = Joined(problems);
    // One text for each edit above. The loop uses EXPECT, so a missing text still lets the others
    // be checked and the directory be removed.
    for (const char* expected : {"no position FirstTruckBotSpawn", "\"NoSuchBar\"", "no step data for TutorSellStep3",
                                 "no task TASK_TUTOR_TRASH_SELLING", "no quest ProspectorQuest"})
        EXPECT_NE(all.find(expected), std::string::npos) << expected << "\n" << all;
    fs::remove_all(dir);
}

}  // namespace
