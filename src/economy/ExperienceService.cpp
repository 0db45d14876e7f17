/*
 * Adds up the level thresholds once at construction, then answers level questions by searching
 * that list against the experience total kept in the data provider. A grant goes through
 * AppendExperience, which adds the modifiers' bonus, stores the sum and remembers the grant.
 * UpdateViews later uses the remembered grant to work out whether a level was crossed. The level
 * itself is not stored but derived from the total on demand.
 */
#include "economy/ExperienceService.h"

#include "core/utils/GameEvents.h"
#include "economy/EconomyEvents.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace game {

namespace {
constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
// 2^63 as a double: the first value that no longer converts to int64.
constexpr double TwoPow63 = 9223372036854775808.0;

// Whole part of a non-negative double as int64, saturating (no undefined conversion).
std::int64_t SaturatingFloor(double v) {
    // NaN fails both range tests below and would reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    const double f = std::floor(v);
    if (f >= TwoPow63) return Int64Max;
    if (f <= -TwoPow63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(f);
}
}  // namespace

ExperienceService::ExperienceService(IDataProvider& dataProvider, const ExperienceData& expData)
    : _dataProvider(dataProvider), _expData(expData) {
    // TermForLevel indexes the table without a bounds check, so a short table has to be refused
    // before the loop.
    if (_expData.NecessaryExpForLevel().size() < ExperienceData::MinEntries)
        throw std::invalid_argument("The experience table needs at least 9 entries.");
    std::int64_t total = 0;
    for (int level = 0;; ++level) {
        auto term = TermForLevel(level);
        std::int64_t next = 0;
        // The first term or sum that does not fit ends the list, and its length then defines
        // MaxLevel().
        if (!term || __builtin_add_overflow(total, *term, &next)) break;
        total = next;
        _totals.push_back(total);
    }
}

std::optional<std::int64_t> ExperienceService::TermForLevel(int level) const {
    // Levels 0 and 1 cost nothing, so both totals are 0 and a new player starts at level 1.
    if (level < 2) return 0;
    // Level 2 reads entry 1 and level 9 reads entry 8, hence the minimum of nine entries.
    if (level <= 9) return _expData.NecessaryExpForLevel()[static_cast<std::size_t>(level - 1)];
    // The growth base is the 32-bit 17.3 widened to double, as the curve was tuned with it.
    const double power = std::pow(static_cast<double>(17.3f), static_cast<double>(level - 2));
    const double whole = std::floor(power);
    // Must come before the cast, since converting a double of 2^63 or more is undefined.
    if (!(whole < TwoPow63)) return std::nullopt;
    std::int64_t term = 0;
    if (__builtin_mul_overflow(static_cast<std::int64_t>(whole), INT64_C(6), &term)) return std::nullopt;
    return term;
}

std::int64_t ExperienceService::GetExperienceForSpecificLevel(int level) const { return TermForLevel(level).value_or(Int64Max); }

std::int64_t ExperienceService::GetTotalExperienceForLevel(int level) const {
    if (level < 0) return 0;
    if (level > MaxLevel()) return Int64Max;
    return _totals[static_cast<std::size_t>(level)];
}

int ExperienceService::GetLevelByExperience(std::int64_t amount) const {
    // First level whose total exceeds the amount; levels past the table are out of reach.
    auto it = std::upper_bound(_totals.begin(), _totals.end(), amount);
    // With totals 0, 0, 100, 250 an amount of 100 stops at index 3, giving level 2. A negative
    // amount yields -1, which the clamp lifts to 1.
    const int level = static_cast<int>(it - _totals.begin()) - 1;
    return std::max(level, 1);
}

std::int64_t ExperienceService::TotalExperienceAmount() { return _dataProvider.GetLong(ExperienceKey); }

int ExperienceService::CurrentLevel() { return GetLevelByExperience(TotalExperienceAmount()); }

// Progress inside the current level, not what remains: a total of 130 over a threshold of 100
// gives 30.
std::int64_t ExperienceService::GetReceivedExperienceForNextLevel() {
    const std::int64_t total = TotalExperienceAmount();
    std::int64_t r = 0;
    if (__builtin_sub_overflow(total, GetTotalExperienceForLevel(CurrentLevel()), &r)) return 0;
    return r;
}

void ExperienceService::ResetExperience() { _dataProvider.SetLong(ExperienceKey, 0); }

void ExperienceService::AppendExperience(ExperienceAppendedData data, bool isNeedUpdateView) {
    if (data.Amount < 0) throw std::out_of_range("Appending experience value can`t be negative");
    // The bonus is computed from the base and loses its fraction, so 2.7 adds 2.
    data.ModifierValue = SaturatingFloor(_modifiers.GetModifiersTotalValue(static_cast<double>(data.Amount)));
    // Keep the stored total inside 64 bits: a grant that would pass the top stops at it.
    const std::int64_t current = TotalExperienceAmount();
    std::int64_t add = data.TotalAmount();
    std::int64_t sum = 0;
    if (add > 0 && __builtin_add_overflow(current, add, &sum)) add = Int64Max - current;
    _dataProvider.AppendLong(ExperienceKey, add);
    // Kept so that a caller passing false for isNeedUpdateView can trigger the level check later
    // through UpdateViews.
    _experienceAppendedData = data;
    ExperienceAppended.Invoke(data);
    if (isNeedUpdateView) UpdateViews(false);
}

void ExperienceService::UpdateViews(bool isBounceEffectNeed) {
    if (_experienceAppendedData) CheckNewLevel(_experienceAppendedData->TotalAmount());
    ViewsUpdate.Invoke(isBounceEffectNeed);
}

// Rebuilds the total before the grant and compares levels: 130 now with 50 appended means 80
// before, which crosses a threshold of 100. A grant spanning several levels raises one event,
// carrying the final level.
void ExperienceService::CheckNewLevel(std::int64_t appendedExp) {
    const std::int64_t total = TotalExperienceAmount();
    std::int64_t before = 0;
    if (__builtin_sub_overflow(total, appendedExp, &before)) before = appendedExp > 0 ? INT64_MIN : Int64Max;
    const int level = GetLevelByExperience(total);
    if (level == GetLevelByExperience(before)) return;
    LevelChanged.Invoke();
    GameEvents::Raise(LevelReached{level});
}

}  // namespace game
