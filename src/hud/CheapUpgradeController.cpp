/*
 * Picks the cheapest upgrade that can still be bought, shows it on the HUD and buys it on a click.
 * Refresh does the picking, at the start and whenever money is appended or a truck upgrade is
 * reported, and leaves its result in _upgradeType and _currentPriceUpgrade for BuyCheapUpgrade to
 * use. Separately, a change of the model number opens the NEW_TRUCK dialog. The service
 * connections last only while the component is enabled.
 */
#include "hud/CheapUpgradeController.h"
#include "audio/AudioController.h"

#include "core/utils/TextUtils.h"
#include "economy/IPlayerResourceService.h"
#include "economy/ITruckCharacteristicManager.h"
#include "economy/TruckUpgradesData.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HudSound.h"
#include "hud/UpgradeAvailability.h"
#include "truck/PlayerInstanceController.h"
#include "uikit/IDialogController.h"

#include <algorithm>
#include <vector>

namespace game {

void CheapUpgradeController::Initialize(const TruckUpgradesData& upgrades, ITruckCharacteristicManager& characteristics,
                                        IPlayerResourceService& resources, TruckModelController* models,
                                        IDialogController* dialogs, AudioController* audio) {
    _upgrades = &upgrades;
    _characteristics = &characteristics;
    _resources = &resources;
    _models = models;
    _dialogs = dialogs;
    _audio = audio;
    // OnEnable may have run before the services were set, in which case its Subscribe returned
    // without connecting; this call makes up for it.
    if (IsActiveAndEnabled()) Subscribe();
}

void CheapUpgradeController::Subscribe() {
    // _upgraded stands for the whole set of connections, so calls from both Initialize and
    // OnEnable connect just once.
    if (!_characteristics || _upgraded.Connected()) return;
    _appended = _resources->ResourceAppended.Connect([this](const ResourceAmountChangedEventArgs& e) {
        if (e.Type == GameResourcesType::MONEY) Refresh();
    });
    _upgraded = _characteristics->TruckUpgraded.Connect([this](TruckCharacteristicType) { Refresh(); });
    if (_models) _modelChanged = _models->ModelNumberChanged.Connect([this] { OnModelNumberChanged(); });
    if (_dialogs && !_callerAdded) {
        try {
            _dialogs->AddCaller(this, DialogType::NEW_TRUCK, {});
            _callerAdded = true;
        } catch (const std::exception& ex) {
            engine::Log::Warning("[CheapUpgradeController] NEW_TRUCK cannot be preloaded: {}", ex.what());
            _dialogs->RemoveCaller(this, DialogType::NEW_TRUCK);
            _callerAdded = true;  // asked once; not again at every enable
        }
    }
}

void CheapUpgradeController::OnEnable() { Subscribe(); }

void CheapUpgradeController::Start() {
    Refresh();
    if (_widgets.Button && !_clickToken) _clickToken = _widgets.Button->onClick.Subscribe([this] { BuyCheapUpgrade(); });
    if (_widgets.Icon) {
        // The attention loop: a punch of the icon, then a pause, forever.
        engine::Transform& icon = _widgets.Icon->transform();
        engine::Sequence s = engine::TweenManager::Of(GetWorld()).CreateSequence(&icon, &_widgets.Icon->gameObject());
        // A punch of 0.5 s and a pause of 0.5 s make a cycle of one second; -1 repeats it without
        // end.
        s.Append(engine::DOPunchScale(icon, {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1.0f)).AppendInterval(0.5f).SetLoops(-1);
        _attention = s;
    }
}

void CheapUpgradeController::OnDisable() {
    _appended.Disconnect();
    // Disconnecting this one also lets the next Subscribe get past its guard.
    _upgraded.Disconnect();
    _modelChanged.Disconnect();
    _attention.Kill();
    if (_dialogs && _callerAdded) _dialogs->RemoveCaller(this, DialogType::NEW_TRUCK);
    _callerAdded = false;
}

// True as soon as some upgrade is left to buy, even if the player cannot pay for it yet.
bool CheapUpgradeController::IsOffered() const { return _upgradeType != TruckCharacteristicType::NONE; }

// Safe to call before Initialize, when it does nothing. The button is hidden only if it sits on
// another object, because deactivating this one would run OnDisable and cut the connections that
// bring the button back.
void CheapUpgradeController::Refresh() {
    if (!_characteristics) return;
    // A characteristic at its maximum is never offered: buying it would spend money for nothing.
    const TruckUpgradeData* best = nullptr;
    double bestPrice = 0;
    for (const TruckUpgradeData& d : _upgrades->GetAll()) {
        if (!d.ShowInUpgradesDialog || IsUpgradeMaxed(d, *_characteristics)) continue;
        const double price = _characteristics->GetNextUpgradePrice(d.Type);
        // The first candidate is taken whatever its price, as bestPrice starts at 0. After that
        // only a strictly lower price wins, so ties keep the earlier entry: prices 300, 120, 120
        // select the second.
        if (!best || price < bestPrice) {
            best = &d;
            bestPrice = price;
        }
    }
    _upgradeType = best ? best->Type : TruckCharacteristicType::NONE;
    _currentPriceUpgrade = bestPrice;
    const double money = _resources->GetResourceAmount(GameResourcesType::MONEY);
    // Testing best matters when nothing is left to buy: bestPrice is then 0, which any balance
    // from 0 up would cover.
    const bool affordable = best && bestPrice <= money;
    if (_widgets.Background) _widgets.Background->SetColor(affordable ? _moneyMorePrice : _moneyLessPrice);
    // The button shows only when it can buy; this controller stays on to follow the money.
    if (_widgets.Button && &_widgets.Button->gameObject() != &gameObject()) _widgets.Button->gameObject().SetActive(affordable);
    // The type and price are already reset by now; the icon and texts just keep their last
    // content.
    if (!best) return;
    if (_widgets.Icon) _widgets.Icon->SetSprite(best->IconBonus);
    const std::int64_t count = _characteristics->GetUpgradeCount(best->Type);
    if (_widgets.CurrentLevel) _widgets.CurrentLevel->SetText(std::to_string(count));
    if (_widgets.FutureLevel) _widgets.FutureLevel->SetText(std::to_string(count + 1));
    if (_widgets.Price) _widgets.Price->SetText(TextUtils::ToShortString(bestPrice));
}

void CheapUpgradeController::BuyCheapUpgrade() {
    PlayHudSound(_audio, SoundPlayer::SoundType::CASH_REGISTER, 0.8f);
    if (!IsOffered() || !_resources) return;
    // The price is the one from the last Refresh, the same that was shown. The upgrade is appended
    // only if the spending succeeded.
    if (_resources->TrySpendResource(GameResourcesType::MONEY, _currentPriceUpgrade, true))
        _characteristics->AppendUpgrade(_upgradeType, TruckUpgradePlacement::HUD_SUGGESTION_BUTTON);
}

void CheapUpgradeController::OnModelNumberChanged() {
    if (!_dialogs || _dialogs->IsDialogOpened(DialogType::TRUCK_UPGRADE) || _dialogs->IsDialogOpened(DialogType::NEW_TRUCK))
        return;
    try {
        // A failure is logged here so that the exception does not travel back into whatever raised
        // ModelNumberChanged.
        _dialogs->OpenDialog(DialogType::NEW_TRUCK);
    } catch (const std::exception& ex) {
        engine::Log::Warning("[CheapUpgradeController] NEW_TRUCK cannot open: {}", ex.what());
    }
}

}  // namespace game
