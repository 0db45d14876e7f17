// The decision both autoplay drivers share.
#include "autoplay/AutoplayDecision.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Each row fixes what the truck sees and the action expected from it, and together the rows pin
// the order of priorities. Having no truck wins even with 3 pieces and both targets set. An empty
// truck prefers an explore target 50 m off to trash at 20 m, while a load of 2 turns the same
// explore target into a trip to the exchanger.
TEST(AutoplayDecision, ChoosesByWhatTheTruckSees) {
    const engine::Vec3 origin{0, 0, 0};
    struct Case {
        const char* what;
        bool ready;
        int pieces;
        std::optional<engine::Vec3> explore, trash;
        AutoplayAction expected;
    };
    const Case cases[] = {
        {"no truck lets go", false, 3, engine::Vec3(5, 0, 0), engine::Vec3(1, 0, 0), AutoplayAction::Release},
        {"empty truck explores first", true, 0, engine::Vec3(50, 0, 0), engine::Vec3(20, 0, 0), AutoplayAction::Explore},
        {"a load goes home before exploring", true, 2, engine::Vec3(50, 0, 0), std::nullopt, AutoplayAction::DriveToExchanger},
        {"a far piece is driven to", true, 2, std::nullopt, engine::Vec3(20, 0, 0), AutoplayAction::DriveToTrash},
        {"a piece within reach is waited for", true, 2, std::nullopt, engine::Vec3(3, 0, 0), AutoplayAction::Hold},
        {"height does not count for reach", true, 2, std::nullopt, engine::Vec3(3, 40, 0), AutoplayAction::Hold},
        {"just outside reach", true, 0, std::nullopt, engine::Vec3(4, 0, 0), AutoplayAction::DriveToTrash},
        {"nothing to do waits", true, 0, std::nullopt, std::nullopt, AutoplayAction::Hold},
    };
    for (const Case& c : cases) {
        AutoplaySight s;
        s.TruckReady = c.ready;
        s.TruckPosition = origin;
        s.PiecesCount = c.pieces;
        s.ExploreTarget = c.explore;
        s.ChosenTrash = c.trash;
        s.CollectRadius = 5;
        // The row at exactly 4 m expects DriveToTrash, so the boundary itself counts as out of
        // reach, while 3 m holds even with 40 m of height between.
        s.ReachFraction = 0.8f;  // reach 4 m
        EXPECT_EQ(DecideAutoplay(s), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace game
