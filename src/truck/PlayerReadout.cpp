/*
 * Shows the player's money and storage fill as text. Initialize keeps pointers to both sources,
 * subscribes to their events and fills the labels once; after that each handler re-reads the
 * source instead of using the event's data. SetLabels does not refresh, so labels set later stay
 * as they are until the next event.
 */
#include "truck/PlayerReadout.h"

#include "core/utils/TextUtils.h"
#include "economy/IPlayerResourceService.h"
#include "engine/ui/Text.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashStorage.h"

#include <fmt/format.h>

namespace game {

void PlayerReadout::Initialize(IPlayerResourceService& resources, TrashStorage& storage) {
    _resources = &resources;
    _storage = &storage;
    _views = resources.ViewsUpdate.Connect([this](GameResourcesType type) {
        if (type == GameResourcesType::MONEY) RefreshMoney();
    });
    _replenished = storage.Replenished.Connect([this](const TrashStorageReplenishedEventArgs&) { RefreshStorage(); });
    _unloaded = storage.StorageUnloaded.Connect([this](const TrashStorageUnloadedEventArgs&) { RefreshStorage(); });
    _maxChanged = storage.StorageMaxVolumeChanged.Connect([this](const TrashStorageInfoEventArgs&) { RefreshStorage(); });
    RefreshMoney();
    RefreshStorage();
}

void PlayerReadout::RefreshMoney() {
    if (!_resources) return;
    // The string is kept even when no label is set, so MoneyShown works without one.
    _moneyShown = "$ " + TextUtils::ToShortString(_resources->GetResourceAmount(GameResourcesType::MONEY));
    if (_moneyText) _moneyText->SetText(_moneyShown);
}

void PlayerReadout::RefreshStorage() {
    if (!_storage) return;
    _storageShown = fmt::format("{} / {}", _storage->OccupiedVolume(), _storage->TotalVolume());
    if (_storageText) _storageText->SetText(_storageShown);
}

// The handlers capture this, so they must be disconnected before the component goes away.
void PlayerReadout::OnDestroy() {
    _views.Disconnect();
    _replenished.Disconnect();
    _unloaded.Disconnect();
    _maxChanged.Disconnect();
}

}  // namespace game
