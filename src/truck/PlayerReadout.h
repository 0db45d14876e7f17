#pragma once
// PlayerReadout: the minimal money and storage read-out on the canvas: the money label follows
// the resource views (so it changes when the first flying coin lands, not at the sale), the
// storage label follows every storage change.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class IPlayerResourceService;
class TrashStorage;

class PlayerReadout final : public engine::Component {
public:
    // Authored: the two labels (either may be missing).
    void SetLabels(engine::Text* money, engine::Text* storage) {
        _moneyText = money;
        _storageText = storage;
    }
    void Initialize(IPlayerResourceService& resources, TrashStorage& storage);

    // What the labels show now.
    const std::string& MoneyShown() const { return _moneyShown; }
    const std::string& StorageShown() const { return _storageShown; }

    // The scene container gives the player's resources and storage.
    bool IsInitialized() const { return _resources != nullptr; }
    void OnDestroy() override;

private:
    void RefreshMoney();
    void RefreshStorage();

    engine::Text* _moneyText = nullptr;
    engine::Text* _storageText = nullptr;
    IPlayerResourceService* _resources = nullptr;
    TrashStorage* _storage = nullptr;
    std::string _moneyShown, _storageShown;
    engine::ScopedConnection _views, _replenished, _unloaded, _maxChanged;
};

}  // namespace game
