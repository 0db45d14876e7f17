#pragma once
// BoostView: one HUD boost button: hidden, popped up for a while with its price icon (ad keys
// when the player has enough, else an advert), or active with the boost's time left. The time
// shown is the purchase's UTC time left, so the view and the boost end together.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/StateMachine.h"
#include "monetization/PurchaseId.h"

#include <memory>

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace game {

class IPurchaseData;
class PremPurchaseController;
class Purchase;

class BoostView final : public engine::Component {
public:
    static constexpr float AppearingDuration = 0.5f;
    static constexpr double ActiveThreshold = 5.0;  // seconds left that make a hidden view active

    struct Parts {
        engine::Button* actionButton = nullptr;
        engine::Text* timerText = nullptr;
        engine::Transform* timerTransform = nullptr;
        engine::Transform* ribbonTransform = nullptr;
        engine::Transform* keyIcon = nullptr;
        engine::Transform* adIcon = nullptr;
    };

    // Authored.
    void Configure(PurchaseId id, const Parts& parts, float visibleBoostsDuration);
    PurchaseId GetPurchaseId() const { return _purchaseId; }
    const Parts& GetParts() const { return _parts; }
    float VisibleBoostsDuration() const { return _visibleBoostsDuration; }

    void Initialize(PremPurchaseController& purchaseController);
    void OnPurchaseControllerInitialized();
    template <typename T>
    void SwitchState() {
        _states.SwitchState<T>();
    }
    engine::IState* CurrentState() const { return _states.Current(); }
    template <typename T>
    bool IsIn() const {
        return _states.IsIn<T>();
    }

    PremPurchaseController* PurchaseController() const { return _purchaseController; }
    IPurchaseData* GetPurchase() const { return _purchase; }
    // The active state's timer text (mm:ss of the time left).
    static std::string FormatTimeLeft(double seconds);

    void OnDestroy() override;

private:
    void PurchaseControllerOnPurchaseBought(Purchase& purchase);

    PurchaseId _purchaseId = PurchaseId::NONE;
    Parts _parts;
    float _visibleBoostsDuration = 10.0f;
    PremPurchaseController* _purchaseController = nullptr;
    IPurchaseData* _purchase = nullptr;
    engine::StateMachine<> _states;
    engine::ScopedConnection _bought;
};

}  // namespace game
