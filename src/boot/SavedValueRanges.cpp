#include "boot/SavedValueRanges.h"

#include "bonuses/BonusSpawner.h"
#include "economy/DataBaseResetter.h"
#include "economy/ExperienceService.h"
#include "economy/PlayerResourceService.h"
#include "economy/TruckCharacteristicsManager.h"
#include "tasks/GameTask.h"
#include "trash/TrashSpawnerDisposable.h"
#include "truck/TrashStorage.h"

namespace game {

void AddSavedValueRanges(ValueRanges& ranges, std::int64_t maxExperience) {
    // Far beyond any play, far below where the sums lose their units or wrap round.
    constexpr long double Totals = 1e15L;
    constexpr long double Counts = 1e12L;
    auto family = [&](const char* prefix, long double max) { ranges.Add({prefix, true, 0, max, {}}); };
    auto flag = [&](const char* key, bool prefix, std::optional<std::int64_t> damaged) {
        ranges.Add({key, prefix, 0, 1, damaged});
    };

    family(PlayerResourceService::ReceivedKeyPrefix, Totals);
    family(PlayerResourceService::SpentKeyPrefix, Totals);
    family(PlayerResourceService::AppendAmountKeyPrefix, Counts);
    ranges.Add({ExperienceService::ExperienceKey, false, 0, static_cast<long double>(maxExperience), {}});
    family(TruckCharacteristicsManager::UPGRADE_PREF, 1e6L);
    family(TrashStorage::TOTAL_COLLECTED_TRASH_AMOUNT_KEY, Counts);
    family("Spawner.Instances_amount_", 1e6L);
    family(TrashSpawnerDisposable::SpawnerStatePref, 1e6L);
    family(GameTask::RewardReceivedKeyPrefix, Counts);
    family("PURCHASE_COUNT_", Counts);
    family("Location.", Counts);
    family("Tutor.IS_SEQUENCE_COMPLETED_", 1);
    flag(BonusSpawner::WasCompletedPrefix, true, {});
    flag(DataBaseResetter::FirstSessionKey, false, {});
    // A damaged wipe flag reads as done and a damaged compensation flag as paid: a broken hash
    // must never wipe the save or pay the compensation again.
    flag(DataBaseResetter::DataBaseCleaning::HappenedKeyPrefix, true, 1);
    flag(DataBaseResetter::DataBaseCleaning::CompensationKeyPrefix, true, 1);
}

}  // namespace game
