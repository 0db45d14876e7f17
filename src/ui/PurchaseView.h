#pragma once
// PurchaseView: one card of the premium shop: its purchase's price (a spinning wheel while the
// store has not told it), its action button, and the refresh when it is bought or when the
// player gains the resource it costs. The kinds of card show the rest.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/tweens/TweenHandle.h"
#include "monetization/PurchaseId.h"

#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class Text;
class Transform;
}  // namespace engine

namespace game {

class AudioController;
class IDialogPurchases;
class IPlayerResourceService;
class Localization;
class TruckModelController;

class PurchaseView : public engine::Component {
public:
    static constexpr float PriceRetrySeconds = 5.0f;
    static constexpr float ShortOfGoldAlpha = 0.65f;

    struct Services {
        IDialogPurchases* purchases = nullptr;
        IPlayerResourceService* resources = nullptr;
        AudioController* audio = nullptr;
        TruckModelController* models = nullptr;
        Localization* localization = nullptr;
    };
    struct Parts {
        PurchaseId purchaseId = PurchaseId::NONE;
        engine::Button* actionButton = nullptr;
        engine::Text* priceText = nullptr;
        engine::Transform* loadingWheel = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;  // optional
    };
    void SetBaseParts(const Parts& parts) { _base = parts; }
    PurchaseId Id() const { return _base.purchaseId; }

    // Failures are logged with the card's id and rethrown.
    void Initialize(const Services& services);

    bool IsWaitingForPrice() const { return _waitingForPrice; }
    engine::Button* ActionButton() const { return _base.actionButton; }
    engine::Text* PriceText() const { return _base.priceText; }

    void Update() override;
    void OnDestroy() override;

protected:
    virtual void SetPrice();
    virtual void OnActionButtonClick();
    virtual void SetView() = 0;
    virtual void UpdateView() = 0;

    void SetPriceLabel(const std::string& text);
    void ShowWheel(bool visible);
    const Services& Svc() const { return _services; }
    const Parts& Base() const { return _base; }

private:
    Parts _base;
    Services _services;
    std::vector<engine::ScopedConnection> _connections;
    engine::TweenHandle _wheelSpin;
    bool _waitingForPrice = false;
    float _retryIn = 0;
};

}  // namespace game
