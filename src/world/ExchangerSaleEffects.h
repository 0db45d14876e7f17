#pragma once
// ExchangerSaleEffects: what a sale at the exchanger looks and feels like: the load flies into the
// exchanger, the coins fly back (the money counter shows the new sum when the first lands) and the
// phone buzzes. Listens to the exchanger's TrashSold; the exchanger itself only sells.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class ExchangerInteractiveObject;
class IPlayerResourceService;
class IVibrationService;
class PlayerInstanceController;
class TransferAnimationController;
struct TrashSoldEventArgs;

class ExchangerSaleEffects final : public engine::Component {
public:
    // Any of the services may be missing (a test scene, a failed install): that part is skipped.
    void Initialize(ExchangerInteractiveObject& exchanger, TransferAnimationController* animationController,
                    IVibrationService* vibration, IPlayerResourceService* playerResourceService);

private:
    void OnTrashSold(const TrashSoldEventArgs& sale);
    void PlaySaleAnimation(engine::Transform& seller, int trashCount, double money, bool refreshMoney);

    engine::ScopedConnection _sold;
    TransferAnimationController* _animationController = nullptr;
    IVibrationService* _vibration = nullptr;
    IPlayerResourceService* _playerResourceService = nullptr;
};

// Sells for the player and plays the sale's flights and buzz (any service may be missing).
void InitializeExchanger(ExchangerInteractiveObject& exchanger, PlayerInstanceController& player,
                         TransferAnimationController* animationController, IVibrationService* vibration);

}  // namespace game
