#pragma once
// LocationBoostView: a boost pick-up lying in the world. Driving into it shows its button (with
// the ad-key or advert icon); pressing offers the boost through the get-boost dialog (or buys it
// straight away where that dialog is not part of the game yet). Bought, it shrinks away and
// frees its spot.
#include "engine/base/Event.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/Component.h"
#include "monetization/PurchaseId.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class IAdsService;
class Localization;

class IDialogController;
class IPurchaseData;
class InterstitialPlayer;
class PlayerInstanceController;
class PremPurchaseController;
class Purchase;
class TransferAnimationController;
struct SpawnPosition;

class LocationBoostView final : public engine::Component, public engine::ITriggerListener {
public:
    static constexpr float AppearingDuration = 0.2f;

    struct Services {
        PremPurchaseController* purchaseController = nullptr;
        PlayerInstanceController* player = nullptr;
        IDialogController* dialogController = nullptr;  // optional
        InterstitialPlayer* interstitialPlayer = nullptr;
        TransferAnimationController* animationSource = nullptr;
        engine::Transform* buttonParent = nullptr;  // the HUD canvas the button shows on
        Localization* texts = nullptr;              // the term tables for the button's words (optional)
        IAdsService* ads = nullptr;                 // to show GET as unavailable while no video is there
    };

    void Initialize(const Services& services, SpawnPosition& spawnPosition, PurchaseId purchaseId);
    void Show();
    void Hide();
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
    void OnDestroy() override;

    PurchaseId GetPurchaseId() const { return _purchaseId; }
    // The animator's "Active": the truck is inside.
    bool Active() const { return _active; }
    bool IsRequestPending() const { return _isRequestPending; }
    engine::Button* ActionButton() const { return _actionButton; }
    // The press on the button (the autoplay presses it too).
    void Press();

private:
    void BuildButton();
    void PurchaseControllerOnPurchaseBought(Purchase& purchase);

    Services _services;
    bool _shownUnavailable = false;  // the button is drawn dimmed: its video is not there
    SpawnPosition* _spawnPosition = nullptr;
    PurchaseId _purchaseId = PurchaseId::NONE;
    IPurchaseData* _purchase = nullptr;
    bool _isRequestPending = false;
    bool _active = false;
    bool _dialogRegistered = false;
    bool _hiding = false;
    engine::GameObject* _buttonObject = nullptr;
    engine::Button* _actionButton = nullptr;
    engine::Transform* _currencyKeyImage = nullptr;
    engine::Transform* _currencyAdImage = nullptr;
    engine::Transform* _visual = nullptr;
    engine::ScopedConnection _click, _bought, _failed, _upgraded;
};

}  // namespace game
