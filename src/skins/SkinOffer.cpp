/*
 * Drives a shop stand through two states that share one FieldsBuffer. Once the shop is
 * initialised, the authored ids are filtered down to real skin purchases, the models are handed to
 * SkinStand and the displayed state starts. That state calls back into ChooseOffer, RefreshLabel
 * and ShowOffer, while truck and button events are passed to whichever state is current. SetOffer
 * has to come before the shop is ready, since the filtering runs once.
 */
#include "skins/SkinOffer.h"

#include "core/utils/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "skins/ISkinShop.h"
#include "skins/SkinOfferStates.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TruckModelController.h"

namespace game {

// The states hold just the buffer, so this pointer is their way back to the stand.
SkinOffer::SkinOffer() { _buffer.SkinOfferInstance = this; }

SkinOffer::~SkinOffer() = default;

void SkinOffer::SetOffer(std::vector<std::string> purchaseIds, float hiddenStateDuration) {
    _buffer.SkinPurchasesId = std::move(purchaseIds);
    _buffer.HiddenStateDuration = hiddenStateDuration;
}

void SkinOffer::Initialize(ISkinShop& shop, TruckModelController& models, ITruckModelPool& pool, engine::GameObject* poolOwner) {
    _buffer.PurchaseController = &shop;
    _buffer.InstanceController = &models;
    _pool = &pool;
    _poolOwner = poolOwner;
    if (shop.IsInitialized())
        OnShopInitialized();
    else
        _initializedConnection = shop.Initialized.Connect([this] { OnShopInitialized(); });
}

void SkinOffer::OnShopInitialized() {
    // The setup must run once: a second pass would append the purchases again and add both states
    // twice.
    if (_initialized) return;
    _initialized = true;
    _initializedConnection.Disconnect();
    ISkinShop& shop = *_buffer.PurchaseController;
    // SkinOf is asked here and not in SetOffer because SkinShop finds no purchase before its
    // controller is initialised; every id would be dropped.
    for (const std::string& id : _buffer.SkinPurchasesId) {
        if (shop.SkinOf(id))
            _buffer.Purchases.push_back(id);
        else
            engine::Log::Warning("[{}] \"{}\" is no skin purchase; not offered", gameObject().Name(), id);
    }
    // Must precede the first state, whose Enter asks for a model: UpdateModel returns without
    // doing anything while the models and the pool are unset.
    SetModels(*_buffer.InstanceController, *_pool, _poolOwner);
    _states.AddState(std::make_unique<SkinOfferDisplayedTruckState>(_buffer));
    _states.AddState(std::make_unique<SkinOfferHiddenTruckState>(_buffer));
    _states.SwitchState<SkinOfferDisplayedTruckState>();
}

void SkinOffer::OnDestroy() {
    // Leaves the state with an empty completion, so its connections or its wait end and no further
    // state is entered.
    if (auto* s = _states.Current()) s->Exit([] {});
    _initializedConnection.Disconnect();
    SkinStand::OnDestroy();
}

bool SkinOffer::IsDisplaying() const { return _states.IsIn<SkinOfferDisplayedTruckState>(); }
bool SkinOffer::IsHidden() const { return _states.IsIn<SkinOfferHiddenTruckState>(); }

std::optional<TruckSkinType> SkinOffer::DisplayedSkin() const {
    if (_buffer.DisplayedPurchase.empty() || !_buffer.PurchaseController) return std::nullopt;
    return _buffer.PurchaseController->SkinOf(_buffer.DisplayedPurchase);
}

// Example: with SKIN_1 worn, SKIN_2 owned and SKIN_3 not bought, SKIN_1 is skipped, SKIN_2 is
// noted and SKIN_3 is chosen. Were SKIN_3 owned too, the pick would be random between SKIN_2 and
// SKIN_3. With SKIN_1 alone, the choice is cleared.
void SkinOffer::ChooseOffer() {
    ISkinShop& shop = *_buffer.PurchaseController;
    const TruckSkinType worn = _buffer.InstanceController->CurrentSkinType();
    // Points into _buffer.Purchases, which must not change while this list is in use.
    std::vector<const std::string*> notWorn;
    for (const std::string& id : _buffer.Purchases) {
        if (shop.SkinOf(id) == worn) continue;
        if (shop.PurchaseCount(id) == 0) {
            _buffer.DisplayedPurchase = id;
            return;
        }
        notWorn.push_back(&id);
    }
    // Every other skin is owned: offer one to put on.
    if (!notWorn.empty())
        _buffer.DisplayedPurchase = *notWorn[GetWorld().Rng().Range(0, static_cast<int>(notWorn.size()))];
    else
        _buffer.DisplayedPurchase.clear();
}

void SkinOffer::ShowOffer(std::function<void()> then) {
    UpdateModel([this, then = std::move(then)] {
        // The skin is looked up when the model is ready, so a choice made in the meantime is the
        // one painted.
        if (auto skin = DisplayedSkin()) PaintModel(*skin);
        if (then) then();
    });
}

void SkinOffer::RefreshLabel() {
    if (_buffer.DisplayedPurchase.empty()) return;
    ISkinShop& shop = *_buffer.PurchaseController;
    const bool owned = shop.PurchaseCount(_buffer.DisplayedPurchase) > 0;
    if (owned)
        SetLabel(_localization ? _localization->Translate(ApplyTerm) : std::string("Apply"));
    else
        SetLabel(shop.PriceText(_buffer.DisplayedPurchase));
    if (_priceIcon) _priceIcon->SetActive(!owned);
}

void SkinOffer::OnTruckEnter(Zorbel& truck) {
    if (auto* s = _states.Current()) s->OnTruckEnter(truck);
}

void SkinOffer::OnTruckExit(Zorbel& truck) {
    if (auto* s = _states.Current()) s->OnTruckExit(truck);
}

void SkinOffer::OnButtonPressed() {
    if (auto* s = _states.Current()) s->OnButtonPressed();
}

}  // namespace game
