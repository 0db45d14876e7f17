#pragma once
// DefaultSkinOffer: the toggle stand: shows the default skin while the player wears another one,
// and the player's previous skin while the player wears the default; its button puts the skin
// shown on the player's truck.
#include "skins/SkinStand.h"

namespace game {

class Localization;

class DefaultSkinOffer final : public SkinStand {
public:
    void Initialize(TruckModelController& models, ITruckModelPool& pool, engine::GameObject* poolOwner = nullptr);
    void SetLocalization(const Localization* localization) { _localization = localization; }
    void OnDestroy() override;

    bool IsInitialized() const { return _initialized; }
    TruckSkinType CurrentSkin() const { return _currentSkin; }
    TruckSkinType CurrentPlayerSkin() const { return _currentPlayerSkin; }
    bool HasModel() const { return _hasModel; }

protected:
    void OnTruckEnter(Zorbel& truck) override;
    void OnTruckExit(Zorbel& truck) override;
    void OnButtonPressed() override;

private:
    void UpdateStand();
    void ShowButtonIfUseful(bool truckInside);

    const Localization* _localization = nullptr;
    TruckSkinType _currentPlayerSkin = TruckSkinType::DEFAULT;
    TruckSkinType _currentSkin = TruckSkinType::DEFAULT;
    bool _hasModel = false;  // a skin to offer: the player has worn another skin than the default
    bool _initialized = false;
    engine::ScopedConnection _skinChanged, _modelNumberChanged;
};

}  // namespace game
