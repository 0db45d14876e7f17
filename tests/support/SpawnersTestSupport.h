/*
 * Stands in for the experience service so a test can pick the player's level and read back what
 * was granted. The two are independent: AppendExperience() adds to a sum and leaves the level
 * alone.
 */
#pragma once
// Test doubles for the world and spawner tests: a level set by hand.
#include "economy/IExperienceService.h"
#include "support/EconomyTestSupport.h"

namespace spawners_test {

using economy_test::FakeDataProvider;

class FakeExperience final : public game::IExperienceService {
public:
    int level = 1;
    // Stores the level before raising LevelChanged, so a handler that calls CurrentLevel() already
    // reads the new one.
    void SetLevel(int l) {
        level = l;
        LevelChanged.Invoke();
    }
    int CurrentLevel() override { return level; }
    game::ModifiersHandler& Modifiers() override { return modifiers; }
    std::int64_t GetExperienceForSpecificLevel(int l) const override { return l * 100; }
    std::int64_t GetReceivedExperienceForNextLevel() override { return 0; }
    std::int64_t GetTotalExperienceForLevel(int l) const override { return l * 100; }
    void ResetExperience() override {}
    void AppendExperience(game::ExperienceAppendedData data, bool) override { appended += data.Amount; }
    void UpdateViews(bool) override {}
    game::ModifiersHandler modifiers;
    std::int64_t appended = 0;
};

}  // namespace spawners_test
