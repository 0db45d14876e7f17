/*
 * Runs a boost pick-up in the world that offers a button while the player's truck is inside its
 * trigger. Initialize must come first: it stores the services, takes the spawn position, builds
 * the button and starts the growing animation. Entering the trigger connects the click, Press
 * marks a request as pending and opens the dialog or buys directly, and the matching purchase
 * event leads to Hide. Hide shrinks the pick-up, frees the position and destroys the object, after
 * which OnDestroy clears up the connections, tweens and button.
 */
#include "monetization/LocationBoostView.h"

#include "core/components/LocalizedText.h"
#include "core/utils/Localization.h"
#include "economy/TruckCharacteristicsManager.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenFollower.h"
#include "engine/ui/Text.h"
#include "monetization/GetBoostDialogArgs.h"
#include "monetization/IAdsService.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/SpawnPosition.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"
#include "uikit/IDialogController.h"

#include <cmath>

namespace game {

namespace {
// `term` names the words in the term tables; without tables they show as written.
engine::Transform& Label(engine::World& world, engine::GameObject& parent, const char* name, const std::string& term,
                         engine::Vec2 anchorMin, engine::Vec2 anchorMax, float size, engine::Color color, Localization* texts) {
    engine::GameObject& o = world.CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    auto& label = o.AddComponent<engine::Text>(term, size);
    label.SetColor(color);
    label.SetBold(true);
    if (texts) {
        auto& localized = LocalizedText::Of(label);
        localized.Initialize(texts);
        localized.SetTerm(term);
    }
    return o.transform();
}
}  // namespace

void LocationBoostView::Initialize(const Services& services, SpawnPosition& spawnPosition, PurchaseId purchaseId) {
    _services = services;
    _spawnPosition = &spawnPosition;
    _purchaseId = purchaseId;
    // Marks the place as taken; Hide sets it free again only after the shrink has finished.
    _spawnPosition->IsFree = false;
    if (_services.dialogController) {
        try {
            _services.dialogController->AddCaller(this, DialogType::GET_BOOST_DIALOG, {});
            // Set only after AddCaller returns without throwing. Press uses it to choose between
            // the dialog and a direct purchase, and OnDestroy to know whether there is a caller to
            // remove.
            _dialogRegistered = true;
        } catch (const std::exception&) {
            // Not part of this game's dialogs yet: the press buys directly.
        }
    }
    // The first child is the part that spins and bobs, while this transform carries the scale for
    // appearing and hiding. Without a child Update skips the motion.
    _visual = transform().ChildCount() > 0 ? transform().GetChild(0) : nullptr;
    BuildButton();
    // Starts from nothing so that Show has a visible growth up to full size.
    transform().SetLocalScale(engine::Vec3(0));
    if (_services.purchaseController) {
        _purchase = _services.purchaseController->FindPurchase(_purchaseId);
        _bought =
            _services.purchaseController->PurchaseBought.Connect([this](Purchase& p) { PurchaseControllerOnPurchaseBought(p); });
    }
    if (_services.player)
        _upgraded = _services.player->TruckCharacteristicManager().TruckUpgraded.Connect([](TruckCharacteristicType) {});
    Show();
}

void LocationBoostView::BuildButton() {
    // With no parent there is no button, which is why later code tests _buttonObject; the pick-up
    // itself still appears and turns.
    if (!_services.buttonParent) return;
    engine::World& world = GetWorld();
    engine::GameObject& b = world.CreateObject("BoostButton_" + std::string(ToString(_purchaseId)), _services.buttonParent);
    auto& rect = b.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({230, 96});
    b.AddComponent<engine::Image>(engine::Color{0.16f, 0.62f, 0.95f, 1}).SetRoundedRectangle(30);
    _actionButton = &b.AddComponent<engine::Button>();
    auto& follower = b.AddComponent<engine::ScreenFollower>();
    follower.SetTarget(&transform());
    follower.SetWorldOffset({0, 5, 0});
    Localization* texts = _services.texts;
    Label(world, b, "Label", "GET", {0, 0}, {0.62f, 1}, 40, engine::Color::White(), texts);
    // Both icons fill the same area of the button, so just one may be on at a time. Both start
    // switched off and OnTriggerEnter picks one.
    _currencyAdImage = &Label(world, b, "AdIcon", "HUD_AD", {0.58f, 0.1f}, {0.95f, 0.9f}, 30, {1, 0.9f, 0.3f, 1}, texts);
    _currencyKeyImage = &Label(world, b, "KeyIcon", "HUD_KEY", {0.58f, 0.1f}, {0.95f, 0.9f}, 28, {0.7f, 1, 0.7f, 1}, texts);
    _buttonObject = &b;
    b.transform().SetLocalScale(engine::Vec3(0));
    _currencyAdImage->SetLocalScale(engine::Vec3(0));
    _currencyKeyImage->SetLocalScale(engine::Vec3(0));
    _currencyAdImage->gameObject().SetActive(false);
    _currencyKeyImage->gameObject().SetActive(false);
}

void LocationBoostView::Show() {
    // Ends a running scale tween first, so that two tweens do not pull the same scale in different
    // directions.
    engine::DOKill(transform());
    engine::DOScale(transform(), 1.0f, AppearingDuration);
}

void LocationBoostView::Hide() {
    // Makes a second call harmless. The trigger and Press test the same flag, so a pick-up that is
    // shrinking cannot be activated or bought.
    if (_hiding) return;
    _hiding = true;
    engine::DOKill(transform());
    engine::DOScale(transform(), 0.0f, AppearingDuration).OnComplete([this] {
        // Done on completion, so the place counts as taken for as long as the pick-up is still
        // visible.
        if (_spawnPosition) _spawnPosition->IsFree = true;
        GetWorld().Destroy(gameObject());
    });
}

void LocationBoostView::Update() {
    // A video-priced boost with no video there: the button is drawn dimmed (tapping it says why).
    if (_buttonObject && _services.ads && _services.purchaseController) {
        // A boost paid with keys is never dimmed, whatever the state of the videos.
        const bool unavailable =
            !_services.purchaseController->PaysWithKeys(_purchaseId) && !_services.ads->IsRewardedVideoAvailable();
        // The colour is written only when availability changes, and only its alpha differs, so the
        // button keeps its hue.
        if (unavailable != _shownUnavailable) {
            _shownUnavailable = unavailable;
            if (auto* image = _buttonObject->GetComponent<engine::Image>()) {
                engine::Color c = image->GetColor();
                c.a = unavailable ? 0.45f : 1.0f;
                image->SetColor(c);
            }
        }
    }
    // The pick-up turns slowly and bobs, faster while the truck is on it.
    if (!_visual) return;
    const double t = GetTime().time;
    // A full turn takes 6 seconds at 60 degrees a second and 2 seconds at 180.
    _visual->SetLocalEulerAngles({0, static_cast<float>(t * (_active ? 180.0 : 60.0)), 0});
    // The height swings between 1.3 and 1.9, and one full bob lasts about 3.14 seconds.
    _visual->SetLocalPosition({0, 1.6f + 0.3f * static_cast<float>(std::sin(t * 2.0)), 0});
}

void LocationBoostView::OnTriggerEnter(engine::Collider& other) {
    Zorbel* truck = other.gameObject().GetComponent<Zorbel>();
    // Other trucks are ignored: only the player's current instance may open the button.
    if (!truck || !_services.player || truck != _services.player->Instance() || _hiding) return;
    _active = true;
    if (!_buttonObject) return;
    engine::DOKill(_buttonObject->transform());
    engine::DOScale(_buttonObject->transform(), 1.0f, AppearingDuration);
    // Drops the connection of an earlier entry, so one tap leads to one Press.
    _click.Disconnect();
    if (_actionButton) _click = _actionButton->onClick.Connect([this] { Press(); });
    // Read again on each entry, so the icon matches the way of paying at that moment. Without a
    // purchase controller this is false and the advert icon shows.
    bool keys = _services.purchaseController && _services.purchaseController->PaysWithKeys(_purchaseId);
    if (_currencyKeyImage) {
        _currencyKeyImage->SetLocalScale(engine::Vec3(keys ? 1.0f : 0.0f));
        _currencyKeyImage->gameObject().SetActive(keys);
    }
    if (_currencyAdImage) {
        _currencyAdImage->SetLocalScale(engine::Vec3(keys ? 0.0f : 1.0f));
        _currencyAdImage->gameObject().SetActive(!keys);
    }
}

void LocationBoostView::OnTriggerExit(engine::Collider& other) {
    Zorbel* truck = other.gameObject().GetComponent<Zorbel>();
    if (!truck || !_active) return;
    _active = false;
    // Cut at once rather than after the shrink, so a tap on the closing button does nothing.
    _click.Disconnect();
    if (_buttonObject) {
        engine::DOKill(_buttonObject->transform());
        engine::DOScale(_buttonObject->transform(), 0.0f, AppearingDuration);
    }
}

void LocationBoostView::Press() {
    if (!_services.purchaseController || !_purchase || _hiding) return;
    // The flag and the failure handler are set before buying begins, because the outcome could
    // arrive while the call below is still running.
    _isRequestPending = true;
    _failed = _services.purchaseController->PurchaseFailed.Connect([this](IPurchaseData&) {
        _failed.Disconnect();
        _isRequestPending = false;
    });
    if (_dialogRegistered) {
        auto args = std::make_unique<GetBoostDialogArgs>(_services.interstitialPlayer, *_services.purchaseController, *_purchase,
                                                         _purchaseId == PurchaseId::BOOST_MONEY, _services.animationSource);
        args->AskedByPlayer = true;  // the player pressed this boost's button
        _services.dialogController->OpenDialog(DialogType::GET_BOOST_DIALOG, std::move(args));
        // The dialog takes over the buying from here; going on to TryBuy would start a purchase
        // the player has not confirmed.
        return;
    }
    _services.purchaseController->TryBuy(_purchaseId);
}

void LocationBoostView::PurchaseControllerOnPurchaseBought(Purchase& purchase) {
    // The event fires for other purchases too. The same boost bought elsewhere, with no press
    // pending here, leaves this pick-up in place.
    if (purchase.Id() != _purchaseId || !_isRequestPending) return;
    _isRequestPending = false;
    _failed.Disconnect();
    _click.Disconnect();
    if (_buttonObject) {
        engine::DOKill(_buttonObject->transform());
        // The button vanishes at once, while the pick-up shrinks through Hide.
        _buttonObject->transform().SetLocalScale(engine::Vec3(0));
    }
    Hide();
}

void LocationBoostView::OnDestroy() {
    _click.Disconnect();
    _bought.Disconnect();
    _failed.Disconnect();
    _upgraded.Disconnect();
    if (_dialogRegistered && _services.dialogController)
        _services.dialogController->RemoveCaller(this, DialogType::GET_BOOST_DIALOG);
    engine::DOKill(transform());
    // The button hangs under the parent given in the services and not under this object, so it has
    // to be destroyed separately. The alive test covers a button that is already gone.
    if (_buttonObject && GetWorld().IsAlive(_buttonObject)) {
        engine::DOKill(_buttonObject->transform());
        GetWorld().Destroy(*_buttonObject);
    }
}

}  // namespace game
