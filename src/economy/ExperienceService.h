#pragma once
// ExperienceService: stores total experience, derives the level from the experience table, and
// raises the level event when views refresh (so flying-experience animations land first).
//
// Level totals are precomputed once. Beyond level MaxLevel() the total no longer fits 64 bits;
// those levels count as unreachable, so any stored total, up to INT64_MAX, maps to a level in
// constant time, exactly, with no overflowing conversion.
#include "core/save/IDataProvider.h"
#include "economy/ExperienceData.h"
#include "economy/IExperienceService.h"

#include <optional>
#include <vector>

namespace game {

class ExperienceService final : public IExperienceService {
public:
    static constexpr const char* ExperienceKey = "ExperienceUtils.EXPERIENCE";

    // The table needs at least 9 entries (std::invalid_argument otherwise).
    ExperienceService(IDataProvider& dataProvider, const ExperienceData& expData);

    int CurrentLevel() override;
    ModifiersHandler& Modifiers() override { return _modifiers; }
    // Experience from level-1 to level; INT64_MAX for a level beyond 64 bits.
    std::int64_t GetExperienceForSpecificLevel(int level) const override;
    std::int64_t GetReceivedExperienceForNextLevel() override;
    // Sum for levels 0..level; INT64_MAX for a level beyond MaxLevel().
    std::int64_t GetTotalExperienceForLevel(int level) const override;
    void ResetExperience() override;
    // Refuses a negative amount with "Appending experience value can`t be negative".
    void AppendExperience(ExperienceAppendedData data, bool isNeedUpdateView) override;
    void UpdateViews(bool isBounceEffectNeed) override;

    std::int64_t TotalExperienceAmount();
    // The largest level whose total is at most amount; never below 1.
    int GetLevelByExperience(std::int64_t amount) const;
    void CheckNewLevel(std::int64_t appendedExp);
    // The highest level whose total fits 64 bits.
    int MaxLevel() const { return static_cast<int>(_totals.size()) - 1; }

private:
    // nullopt when the value leaves the 64-bit range.
    std::optional<std::int64_t> TermForLevel(int level) const;

    IDataProvider& _dataProvider;
    ExperienceData _expData;
    ModifiersHandler _modifiers;
    std::optional<ExperienceAppendedData> _experienceAppendedData;
    std::vector<std::int64_t> _totals;  // _totals[level] = total experience for that level
};

}  // namespace game
