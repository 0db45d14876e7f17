#pragma once
// CheapUpgradeController: the quick-upgrade button: offers the cheapest truck upgrade that can
// still be bought and buys it with one tap; opens the new-truck dialog when the model changes.
#include "economy/TruckCharacteristicType.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tweens/TweenHandle.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class AudioController;
class IDialogController;
class IPlayerResourceService;
class ITruckCharacteristicManager;
class TruckModelController;
class TruckUpgradesData;

class CheapUpgradeController final : public engine::Component {
public:
    struct Widgets {
        engine::Image* Background = nullptr;  // _imageButtonUpgradeTrack
        engine::Button* Button = nullptr;
        engine::Image* Icon = nullptr;
        engine::Text* Price = nullptr;
        engine::Text* CurrentLevel = nullptr;
        engine::Text* FutureLevel = nullptr;
    };
    void SetWidgets(const Widgets& w) { _widgets = w; }
    // Background colours for "affordable" and "not affordable".
    void SetLook(engine::Color moreThanPrice, engine::Color lessThanPrice) {
        _moneyMorePrice = moreThanPrice;
        _moneyLessPrice = lessThanPrice;
    }
    void Initialize(const TruckUpgradesData& upgrades, ITruckCharacteristicManager& characteristics,
                    IPlayerResourceService& resources, TruckModelController* models, IDialogController* dialogs,
                    AudioController* audio);

    void Refresh();
    void BuyCheapUpgrade();

    // What the button offers now; NONE when every listed characteristic is at its maximum.
    TruckCharacteristicType UpgradeType() const { return _upgradeType; }
    double CurrentPrice() const { return _currentPriceUpgrade; }
    bool IsOffered() const;

    // Once handed its services (by its installer or a test), the installer leaves it be.
    bool IsInitialized() const { return _characteristics != nullptr; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();
    void OnModelNumberChanged();

    Widgets _widgets;
    engine::Color _moneyMorePrice{0.36f, 0.8f, 0.35f, 1}, _moneyLessPrice{0.55f, 0.55f, 0.58f, 1};
    const TruckUpgradesData* _upgrades = nullptr;
    ITruckCharacteristicManager* _characteristics = nullptr;
    IPlayerResourceService* _resources = nullptr;
    TruckModelController* _models = nullptr;
    IDialogController* _dialogs = nullptr;
    AudioController* _audio = nullptr;
    TruckCharacteristicType _upgradeType = TruckCharacteristicType::NONE;
    double _currentPriceUpgrade = 0;
    bool _callerAdded = false;
    engine::TweenHandle _attention;
    engine::ScopedConnection _appended, _upgraded, _modelChanged;
    engine::EventToken _clickToken = 0;
};

}  // namespace game
