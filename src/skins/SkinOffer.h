#pragma once
// SkinOffer: the shop stand: shows the player's truck model in a skin the player does not wear
// (preferring one not yet owned); its button buys that skin, or puts it on when it is owned.
// After a purchase or a skin change the model hides for a while and the next offer shows.
#include "engine/scene/StateMachine.h"
#include "skins/SkinStand.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class ISkinShop;
class Localization;
class SkinOfferBaseState;

class SkinOffer final : public SkinStand {
public:
    static constexpr const char* ApplyTerm = "SKIN_APPLY";  // the button's label for an owned skin

    // The stand's shared fields (the states read and change them).
    struct FieldsBuffer {
        std::vector<std::string> SkinPurchasesId;  // authored: the skin purchases offered, in order
        float HiddenStateDuration = 3;             // authored: seconds the model stays hidden
        std::vector<std::string> Purchases;        // the ids that are skin purchases, same order
        std::string DisplayedPurchase;
        ISkinShop* PurchaseController = nullptr;
        TruckModelController* InstanceController = nullptr;
        SkinOffer* SkinOfferInstance = nullptr;
    };

    SkinOffer();
    ~SkinOffer() override;

    void SetOffer(std::vector<std::string> purchaseIds, float hiddenStateDuration);
    void SetLocalization(const Localization* localization) { _localization = localization; }
    // Authored: shown beside the price while the skin is for sale (optional).
    void SetPriceIcon(engine::GameObject* icon) { _priceIcon = icon; }
    // Waits for the purchases to be initialised (at once when they are), then shows the first offer.
    void Initialize(ISkinShop& shop, TruckModelController& models, ITruckModelPool& pool,
                    engine::GameObject* poolOwner = nullptr);
    void OnDestroy() override;

    const FieldsBuffer& Buffer() const { return _buffer; }
    bool HasStates() const { return !_states.States().empty(); }
    bool IsDisplaying() const;
    bool IsHidden() const;
    // The skin of the displayed purchase (nullopt before the first offer).
    std::optional<TruckSkinType> DisplayedSkin() const;

    // ---- for the states ----
    // Picks the first skin not worn and not owned, else one not worn at random.
    void ChooseOffer();
    // Shows the player's model in the displayed purchase's skin; `then` once it stands.
    void ShowOffer(std::function<void()> then);
    void ShowButton(bool visible) { SetButtonVisible(visible); }
    void RefreshLabel();
    void TweenTurntableTo(float scale, bool easeOutBack) { TweenTurntable(scale, easeOutBack); }
    template <typename T>
    void SwitchState() {
        _states.SwitchState<T>();
    }

protected:
    void OnTruckEnter(Zorbel& truck) override;
    void OnTruckExit(Zorbel& truck) override;
    void OnButtonPressed() override;

private:
    void OnShopInitialized();

    FieldsBuffer _buffer;
    engine::StateMachine<SkinOfferBaseState> _states;
    const Localization* _localization = nullptr;
    engine::GameObject* _priceIcon = nullptr;
    ITruckModelPool* _pool = nullptr;
    engine::GameObject* _poolOwner = nullptr;
    engine::ScopedConnection _initializedConnection;
    bool _initialized = false;
};

}  // namespace game
