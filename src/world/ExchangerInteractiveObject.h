#pragma once
// ExchangerInteractiveObject: where loads are sold: the player's for money (with trash and coins
// flying), a bot's for nothing but the show.
#include "trash/ITrashStorage.h"
#include "world/InteractiveObject.h"

#include <functional>
#include <vector>

namespace game {

class IPlayerResourceService;
class IVibrationService;
class PlayerInstanceController;
class TransferAnimationController;

class ExchangerInteractiveObject final : public InteractiveObject {
public:
    void Initialize(PlayerInstanceController& playerInstanceController, TransferAnimationController* animationController,
                    IVibrationService* vibrationUtility);

    void OnTriggerEnter(engine::Collider& other) override;

    // Authored handlers run after each sale by the player's truck (effects, sounds).
    std::vector<std::function<void()>>& TrashExchanged() { return _trashExchanged; }
    void SetExchangeAreaCenter(engine::Transform* center) { _exchangeAreaCenter = center; }
    engine::Vec3 ExchangeAreaCenter() const;
    int SalesCount() const { return _salesCount; }

    // Sum of BaseCost x count; also the money the player is paid before modifiers.
    static double MoneyFor(const TrashContent& content);

protected:
    void OnTruckEnter(Zorbel& truck) override;

private:
    void PlaySaleAnimation(engine::Transform& truck, int trashCount, double money, bool refreshMoney);

    std::vector<std::function<void()>> _trashExchanged;
    engine::Transform* _exchangeAreaCenter = nullptr;
    IPlayerResourceService* _playerResourceService = nullptr;
    TransferAnimationController* _animationController = nullptr;
    IVibrationService* _vibrationUtility = nullptr;
    PlayerInstanceController* _player = nullptr;
    int _salesCount = 0;
};

}  // namespace game
