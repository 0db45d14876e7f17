#pragma once
// TrashStorage: the player truck's cargo hold: pieces per kind, volume, worth, lifetime counters;
// grants experience and contained resources as pieces enter and is emptied in one step when sold.
#include "core/save/IDataProvider.h"
#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Event.h"
#include "trash/IPlayerTrashStorage.h"
#include "trash/TrashStorageEventArgs.h"
#include "trash/TrashType.h"
#include "truck/UpgradeableTruckModule.h"

#include <string>

namespace game {

class TrashCatalog;

class TrashStorage final : public UpgradeableTruckModule, public IPlayerTrashStorage {
public:
    using UnloadReason = game::UnloadReason;
    static constexpr const char* TRUCK_STORAGE_CONTENT = "TRUCK_STORAGE_CONTENT";
    static constexpr const char* TOTAL_COLLECTED_TRASH_AMOUNT_KEY = "TOTAL_COLLECTED_TRASH_AMOUNT_";

    TrashStorage(IDataProvider& dataProvider, IExperienceService& experienceService,
                 IPlayerResourceService& playerResourceService);

    engine::Event<TrashStorageUnloadedEventArgs> StorageUnloaded;
    engine::Event<TrashStorageInfoEventArgs> StorageMaxVolumeChanged;
    engine::Event<> StorageIsFull;

    // Puts back the load saved by the last run (an unsold load is the player's), granting nothing
    // again. Unknown kinds and a damaged record are reported and skipped. Returns pieces restored.
    int RestoreContent(const TrashCatalog& catalog);

    void UpdateCharacteristicsValue(TruckCharacteristicType type) override;
    void SetStorageVolume(std::int64_t value);

    std::int64_t FreeVolume() const override { return _totalVolume - OccupiedVolume(); }
    TrashContent Unload(UnloadReason reason) override;
    bool TryAddTrash(const TrashCollectingStoppedEventArgs& e) override;
    void ForceAddTrash(const TrashCollectingStoppedEventArgs& e) override;

    std::int64_t GetCollectedTrashTotalAmount(TrashType type) override;
    void AppendTrashAmount(TrashType type, std::int64_t amount) override;

    std::int64_t TotalVolume() const { return _totalVolume; }
    std::int64_t OccupiedVolume() const { return ContentVolume(_content); }
    double TotalTrashCost() const { return ContentCost(_content); }
    const TrashContent& Content() const { return _content; }
    int PiecesCount() const { return ContentCount(_content); }

    static std::string CollectedAmountKey(TrashType type);
    // The saved form of a content: {"<config text>": count, ...}.
    static std::string ContentToJson(const TrashContent& content);

private:
    void AddPiece(const TrashCollectingStoppedEventArgs& e);
    void SaveContent();

    IDataProvider& _dataProvider;
    IExperienceService& _experienceService;
    IPlayerResourceService& _playerResourceService;
    TrashContent _content;
    std::int64_t _totalVolume = 0;
};

}  // namespace game
