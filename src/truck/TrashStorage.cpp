/*
 * Holds the load as pairs of config and count, and works out volume and cost from them when asked.
 * Both ways of adding end in AddPiece, which grants experience, counts the piece, tells listeners,
 * saves, and last grants a contained resource. The load is written to the data provider after each
 * added piece and each unload, and RestoreContent reads it back. The lifetime counters live only
 * in the provider, and unloading leaves them alone.
 */
#include "truck/TrashStorage.h"

#include "engine/base/Log.h"
#include "trash/Trash.h"
#include "trash/TrashCatalog.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace game {

TrashStorage::TrashStorage(IDataProvider& dataProvider, IExperienceService& experienceService,
                           IPlayerResourceService& playerResourceService)
    : _dataProvider(dataProvider), _experienceService(experienceService), _playerResourceService(playerResourceService) {}

std::string TrashStorage::CollectedAmountKey(TrashType type) {
    // The enum's number is part of the saved key, value 3 ending in _3, so renumbering TrashType
    // would hand old counters to other types.
    return std::string(TOTAL_COLLECTED_TRASH_AMOUNT_KEY) + std::to_string(static_cast<int>(type));
}

std::string TrashStorage::ContentToJson(const TrashContent& content) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [config, count] : content) j[config->ToText()] = count;
    return j.dump();
}

int TrashStorage::RestoreContent(const TrashCatalog& catalog) {
    std::string text = _dataProvider.GetString(TRUCK_STORAGE_CONTENT);
    if (text.empty()) return 0;
    // With exceptions switched off, broken text yields a discarded value, which the next check
    // catches.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Warning("[TrashStorage] Saved content is damaged and was not restored: {}", text);
        return 0;
    }
    int restored = 0;
    for (auto& [name, value] : j.items()) {
        const TrashConfig* config = catalog.FindConfig(name);
        // A count must be a whole number from 1 to 1,000,000: 0, 2.5 and 1000001 are skipped while
        // the other entries still load. The range is tested in 64 bits before the value is
        // narrowed to int.
        if (!config || !value.is_number_integer() || value.get<std::int64_t>() <= 0 || value.get<std::int64_t>() > 1'000'000) {
            engine::Log::Warning("[TrashStorage] Saved content entry \"{}\" = {} skipped", name, value.dump());
            continue;
        }
        int count = value.get<int>();
        // Appended without looking for an entry of the same kind, so call this once, on an empty
        // storage. No event is raised.
        _content.emplace_back(config, count);
        restored += count;
    }
    return restored;
}

void TrashStorage::UpdateCharacteristicsValue(TruckCharacteristicType) {
    float volume = _manager->GetValue(TruckCharacteristicType::STORAGE_VOLUME, true);
    // The fraction is dropped, so 12.9 gives a volume of 12.
    SetStorageVolume(static_cast<std::int64_t>(static_cast<std::int32_t>(std::trunc(volume))));
}

void TrashStorage::SetStorageVolume(std::int64_t value) {
    // Thrown before anything changes, so the old volume stays in force. Zero is allowed.
    if (value < 0) throw std::out_of_range("Value can`t be less zero");
    _totalVolume = value;
    StorageMaxVolumeChanged.Invoke({value, OccupiedVolume(), TotalTrashCost()});
}

bool TrashStorage::TryAddTrash(const TrashCollectingStoppedEventArgs& e) {
    if (FreeVolume() < 0) return false;
    AddPiece(e);
    if (FreeVolume() <= 0) StorageIsFull.Invoke();
    return true;
}

// Skips the volume test, so free volume can drop below zero, and does not raise StorageIsFull.
void TrashStorage::ForceAddTrash(const TrashCollectingStoppedEventArgs& e) { AddPiece(e); }

void TrashStorage::AddPiece(const TrashCollectingStoppedEventArgs& e) {
    const TrashConfig& config = *e.TrashConfig;
    _experienceService.AppendExperience(ExperienceAppendedData(config.Experience, ExpSupplierType::TrashCollecting, e.Trash),
                                        true);
    bool found = false;
    // Kinds are matched by the address of their config, so configs must outlive the storage and
    // not be copied per piece.
    for (auto& entry : _content)
        if (entry.first == &config) {
            ++entry.second;
            found = true;
        }
    if (!found) _content.emplace_back(&config, 1);
    std::string key = CollectedAmountKey(config.Type);
    std::int64_t total = _dataProvider.GetLong(key) + 1;
    _dataProvider.SetLong(key, total);
    TrashStorageReplenishedEventArgs args;
    args.TotalStorageVolume = _totalVolume;
    args.OccupiedStorageVolume = OccupiedVolume();
    args.TotalStorageContentCost = TotalTrashCost();
    args.TrashConfig = &config;
    args.TotalCollectedAmount = total;
    Replenished.Invoke(args);
    // Saved after the listeners have run, so the record includes what they did to the load.
    SaveContent();
    if (config.ContainedResourceType != GameResourcesType::NONE)
        _playerResourceService.AppendResource(config.ContainedResourceType, static_cast<double>(config.ResourceAmount),
                                              ResourceSupplierType::TRASH_CONTAINED_RESOURCE, true);
}

TrashContent TrashStorage::Unload(UnloadReason reason) {
    TrashContent taken = std::move(_content);
    // A moved-from container has no guaranteed content, so it is emptied explicitly. This comes
    // before the event: listeners find the storage empty and get the volume and cost of the load
    // taken out.
    _content = {};
    StorageUnloaded.Invoke({_totalVolume, ContentVolume(taken), ContentCost(taken), reason});
    SaveContent();
    return taken;
}

std::int64_t TrashStorage::GetCollectedTrashTotalAmount(TrashType type) {
    return _dataProvider.GetLong(CollectedAmountKey(type));
}

// Changes the lifetime counter alone; the load stays as it is and no event is raised.
void TrashStorage::AppendTrashAmount(TrashType type, std::int64_t amount) {
    std::string key = CollectedAmountKey(type);
    _dataProvider.SetLong(key, _dataProvider.GetLong(key) + amount);
}

void TrashStorage::SaveContent() { _dataProvider.SetString(TRUCK_STORAGE_CONTENT, ContentToJson(_content)); }

}  // namespace game
