/*
 * Runs a stand that swaps between the default skin and another skin the player has worn. Changes
 * of skin or model number on TruckModelController lead to UpdateStand, which picks the skin, has
 * SkinStand fetch the model copy, then paints it and grows the turntable. A button press shrinks
 * the turntable first and sets the skin on the player's truck when that tween completes.
 */
#include "skins/DefaultSkinOffer.h"

#include "core/utils/Localization.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TruckModelController.h"

namespace game {

namespace {
constexpr const char* ApplyTerm = "SKIN_APPLY";
}

void DefaultSkinOffer::Initialize(TruckModelController& models, ITruckModelPool& pool, engine::GameObject* poolOwner) {
    _initialized = true;
    SetModels(models, pool, poolOwner);
    _currentPlayerSkin = models.CurrentSkinType();
    _skinChanged = models.SkinChanged.Connect([this](TruckSkinType) { TweenTurntable(0, true, [this] { UpdateStand(); }); });
    _modelNumberChanged = models.ModelNumberChanged.Connect([this] { UpdateStand(); });
    SetLabel(_localization ? _localization->Translate(ApplyTerm) : std::string("Apply"));
    ShowButtonIfUseful(IsPlayerTruckInside());
    // With the default worn at the start there is no earlier skin to offer, so the stand stays
    // empty until a change arrives.
    if (_currentPlayerSkin != TruckSkinType::DEFAULT) UpdateStand();
}

void DefaultSkinOffer::OnDestroy() {
    _skinChanged.Disconnect();
    _modelNumberChanged.Disconnect();
    SkinStand::OnDestroy();
}

void DefaultSkinOffer::UpdateStand() {
    const TruckSkinType worn = _models->CurrentSkinType();
    // The old _currentPlayerSkin must be read before the next line overwrites it: going from skin
    // A to DEFAULT gives _currentSkin A and _currentPlayerSkin DEFAULT.
    _currentSkin = worn != TruckSkinType::DEFAULT ? TruckSkinType::DEFAULT : _currentPlayerSkin;
    _currentPlayerSkin = worn;
    if (_currentSkin == worn) return;  // the player has only ever worn the default: nothing to offer yet
    _hasModel = true;
    UpdateModel(
        [this] {
            PaintModel(_currentSkin);
            TweenTurntable(1, false);
            ShowButtonIfUseful(IsPlayerTruckInside());
        },
        true);
}

void DefaultSkinOffer::ShowButtonIfUseful(bool truckInside) {
    if (truckInside && _hasModel && DisplayedModel())
        SetButtonVisible(true);
    else
        SetButtonVisible(false);
}

void DefaultSkinOffer::OnTruckEnter(Zorbel&) { ShowButtonIfUseful(true); }

void DefaultSkinOffer::OnTruckExit(Zorbel&) { SetButtonVisible(false); }

void DefaultSkinOffer::OnButtonPressed() {
    if (!_hasModel) return;
    // Hiding first clears the shown flag, so a second click during the shrink is ignored.
    SetButtonVisible(false);
    // Copied because _currentSkin may change before the tween completes.
    const TruckSkinType skin = _currentSkin;
    TweenTurntable(0, true, [this, skin] { _models->SetSkin(skin); });
}

}  // namespace game
