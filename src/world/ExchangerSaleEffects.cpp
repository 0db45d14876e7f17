/*
 * Plays the feedback for a sale announced by the exchanger's TrashSold event. Trash flies from the
 * seller to the exchanger, then coins fly back, and the player's sales also vibrate and refresh
 * the money view. The exchanger has already added the money when the event arrives, so only the
 * display waits for the animation.
 */
#include "world/ExchangerSaleEffects.h"

#include "audio/IVibrationService.h"
#include "economy/IPlayerResourceService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/PlayerInstanceController.h"
#include "uikit/TransferAnimationController.h"
#include "world/ExchangerInteractiveObject.h"

#include <algorithm>
#include <cmath>

namespace game {

void ExchangerSaleEffects::Initialize(ExchangerInteractiveObject& exchanger, TransferAnimationController* animationController,
                                      IVibrationService* vibration, IPlayerResourceService* playerResourceService) {
    _animationController = animationController;
    _vibration = vibration;
    _playerResourceService = playerResourceService;
    _sold = exchanger.TrashSold.Connect([this](const TrashSoldEventArgs& sale) { OnTrashSold(sale); });
}

void ExchangerSaleEffects::OnTrashSold(const TrashSoldEventArgs& sale) {
    if (!sale.Seller) return;
    PlaySaleAnimation(*sale.Seller, sale.TrashCount, sale.Money, sale.ByPlayer);
    if (sale.ByPlayer && _vibration) _vibration->Vibrate(VibrationType::MEDIUM);
}

void ExchangerSaleEffects::PlaySaleAnimation(engine::Transform& seller, int trashCount, double money, bool refreshMoney) {
    // A bot's sale leaves this null, which turns refresh into a no-op while the flights still
    // play.
    IPlayerResourceService* resources = refreshMoney ? _playerResourceService : nullptr;
    auto refresh = [resources] {
        if (resources) resources->UpdateViews(GameResourcesType::MONEY);
    };
    if (!_animationController) {  // no flight to wait for: the counter is up to date at once
        refresh();
        return;
    }
    // A load of 250 pieces is shown as 10 flying objects.
    int trash = std::clamp(trashCount, 1, 10);
    // Clamping before the cast keeps huge sums within int range: 0.4 gives 1 coin, 3.7 gives 3 and
    // 5000 gives 10.
    int coins = static_cast<int>(std::trunc(std::clamp(money, 1.0, 10.0)));
    // These locals let flyCoins capture by value without using this, since it runs later, when the
    // trash flight calls it.
    TransferAnimationController* animation = _animationController;
    engine::Transform* exchanger = &transform();
    // Kept as a pointer so that flyCoins can ask the world whether the seller still exists before
    // using its transform.
    engine::GameObject* sellerObject = &seller.gameObject();
    engine::World* world = &GetWorld();
    // The coins fly back once the load has landed; the counter shows the money with the first coin.
    auto flyCoins = [=] {
        if (!world->IsAlive(sellerObject)) {  // the seller is gone: pay the view now
            refresh();
            return;
        }
        // A single coin passes refresh in the callback slot that flyCoins takes below, several
        // coins in the last slot; it is never passed in both.
        if (coins == 1)
            animation->Animate(*exchanger, sellerObject->transform(), 1, TransferAnimationObjectType::COIN, 0.05f, refresh,
                               nullptr);
        else
            animation->Animate(*exchanger, sellerObject->transform(), coins, TransferAnimationObjectType::COIN, 0.05f, nullptr,
                               refresh);
    };
    animation->Animate(seller, *exchanger, trash, TransferAnimationObjectType::TRASH, 0.1f, flyCoins, nullptr);
}

void InitializeExchanger(ExchangerInteractiveObject& exchanger, PlayerInstanceController& player,
                         TransferAnimationController* animationController, IVibrationService* vibration) {
    exchanger.Initialize(player);
    auto* effects = exchanger.gameObject().GetComponent<ExchangerSaleEffects>();
    // Reusing a component that is already there keeps a repeated call from adding a second
    // listener, which would play each sale twice.
    if (!effects) effects = &exchanger.gameObject().AddComponent<ExchangerSaleEffects>();
    effects->Initialize(exchanger, animationController, vibration, &player.PlayerResourceService());
}

}  // namespace game
