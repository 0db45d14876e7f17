// The movement core every truck uses is the one the movement config named by the models config asks for.
#include "support/PlayerGame.h"

#include "truck/ModelControllerConfig.h"
#include "truck/MovementCore.h"
#include "truck/MovementCoreAgent.h"
#include "truck/MovementCoreConfigAbstract.h"
#include "truck/SciFiMovementCore.h"
#include "truck/TrashCollector.h"
#include "truck/TrashStorage.h"
#include "truck/Zorbel.h"
#include "world/HomeArea.h"

#include <gtest/gtest.h>

using namespace game;

namespace {
// Both tests below share this tuning. It gives the hover core its whole set of keys, since the
// first test shows that a config naming this core with just a maximum speed is refused.
constexpr const char* HoverText =
    R"({"Core": "SciFiMovementCore", "MaxMovementSpeed": 20, "AccelerationRate": 40, "BrakingRate": 60,
        "JoystickMagnitudeTrashHold": 0.2, "RotationSpeed": 8})";
}

// Each text goes through Read and then CreateMovementCore, so the test covers the parsed choice as
// well as the object built from it.
TEST(MovementCoreConfigAbstract, ItsCoreBuildsThatCoreAndBadConfigsAreReported) {
    test_support::PlayerGame g;
    TrashStorage storage(g.save, g.experience, g.resources);
    TrashCollector collector(storage);
    struct Case {
        const char* text;
        bool sciFi;
    };
    // The empty object shows the default: a config without a Core key gives the arcade core, just
    // as one that names MovementCore does.
    for (const Case& c :
         {Case{"{}", false}, Case{R"({"Core": "MovementCore", "MaxMovementSpeed": 12})", false}, Case{HoverText, true}}) {
        SCOPED_TRACE(c.text);
        ContentReader reader = ContentReader::FromText(c.text, "movement.json");
        MovementCoreConfigAbstract config = MovementCoreConfigAbstract::Read(reader);
        // The streamed part runs only when the assertion fails, so front() is not called on an
        // empty problem list.
        ASSERT_TRUE(reader.Ok()) << reader.Problems().front();
        std::unique_ptr<IMovementCore> core = config.CreateMovementCore(g.input, nullptr, collector);
        EXPECT_EQ(dynamic_cast<SciFiMovementCore*>(core.get()) != nullptr, c.sciFi);
        // Both casts are checked because one is not enough: a null or unrelated core would also
        // fail the SciFiMovementCore cast and pass for an arcade config.
        EXPECT_EQ(dynamic_cast<MovementCore*>(core.get()) != nullptr, !c.sciFi);
    }
    // These are an unknown core name, a hover config short of its keys, and an arcade config with
    // a key that belongs to the hover core. Problems are collected in the reader while Read still
    // returns, so callers must ask Ok() before using the result.
    for (const char* bad : {R"({"Core": "Hover"})", R"({"Core": "SciFiMovementCore", "MaxMovementSpeed": 20})",
                            R"({"Core": "MovementCore", "RotationSpeed": 8})"}) {
        ContentReader reader = ContentReader::FromText(bad, "movement.json");
        MovementCoreConfigAbstract::Read(reader);
        EXPECT_FALSE(reader.Ok()) << bad;
    }
    // The models config names a file inside the assets folder only.
    for (const char* path : {"/etc/passwd", "../outside.json", "truck/../../x.json"}) {
        ContentReader reader = ContentReader::FromText(
            std::string(R"({"MovementCoreConfig": ")") + path +
                R"(", "ModelForUpgrades": [{"UpgradesAmount": 0, "ModelReference": "truck_model_small"}]})",
            "models.json");
        ModelControllerConfig models = ModelControllerConfig::Read(reader);
        EXPECT_FALSE(reader.Ok()) << path;
        // A refused path is not kept. The field holds the arcade default instead, so the config
        // still names a file inside the assets folder.
        EXPECT_EQ(models.MovementCoreConfig, "truck/movement.json");
    }
}

TEST(PlayerInstanceController, DrivesEveryTruckWithTheCoreTheModelsConfigAsksFor) {
    test_support::PlayerGame g;
    ContentReader reader = ContentReader::FromText(HoverText, "scifi_movement.json");
    MovementCoreConfigAbstract hover = MovementCoreConfigAbstract::Read(reader);
    PlayerInstanceController::Services s = g.Services();
    // The service takes a pointer to the config, not a core. The player's core is then built from
    // it, which is why the services are changed before CreatePlayer.
    s.movementCore = &hover;
    PlayerInstanceController& player = HomeArea::CreatePlayer(g.world, {0, 0, 0}, s);

    // Casting the pointer gives null for another core type, and the assertion below stops the test
    // before that null is used.
    auto* core = dynamic_cast<SciFiMovementCore*>(&player.GetMovementCore());
    ASSERT_NE(core, nullptr);
    // The core must drive the agent on the current truck, not merely exist beside it.
    EXPECT_EQ(core->CurrentAgent(), player.Instance()->GetMovementCoreAgent());
    // Its maximum speed follows the MAX_SPEED characteristic like the arcade core's.
    EXPECT_FLOAT_EQ(core->Config().MaxMovementSpeed,
                    player.TruckCharacteristicManager().GetValue(TruckCharacteristicType::MAX_SPEED, true));

    // The game's own models config keeps the arcade core; the hover tuning loads as the hover core.
    const auto assets = test_support::PlayerGame::ContentDir();
    const ModelControllerConfig models = ModelControllerConfig::Load(assets / ModelControllerConfig::FileName);
    // The path comes from the loaded models config, so this follows the same two steps as the
    // game: models config first, then the movement file it names.
    EXPECT_EQ(MovementCoreConfigAbstract::Load(assets / models.MovementCoreConfig).Type(),
              MovementCoreConfigAbstract::CoreType::MovementCore);
    EXPECT_EQ(MovementCoreConfigAbstract::Load(assets / SciFiMovementCoreConfig::FileName).Type(),
              MovementCoreConfigAbstract::CoreType::SciFiMovementCore);
}
