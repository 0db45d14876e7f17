#include "world/ExchangerInteractiveObject.h"

#include "audio/IVibrationService.h"
#include "economy/IPlayerResourceService.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/Zorbel.h"
#include "uikit/TransferAnimationController.h"

#include <algorithm>
#include <cmath>

namespace game {

void ExchangerInteractiveObject::Initialize(PlayerInstanceController& playerInstanceController,
                                            TransferAnimationController* animationController,
                                            IVibrationService* vibrationUtility) {
    _player = &playerInstanceController;
    _playerResourceService = &playerInstanceController.PlayerResourceService();
    _animationController = animationController;
    _vibrationUtility = vibrationUtility;
}

engine::Vec3 ExchangerInteractiveObject::ExchangeAreaCenter() const {
    return (_exchangeAreaCenter ? *_exchangeAreaCenter : transform()).Position();
}

double ExchangerInteractiveObject::MoneyFor(const TrashContent& content) { return ContentCost(content); }

void ExchangerInteractiveObject::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().GetComponent<Zorbel>()) {
        InteractiveObject::OnTriggerEnter(other);
        return;
    }
    auto* agent = other.gameObject().GetComponentInChildren<TrashCollectorAgent>();
    if (!agent || !agent->Collector()) return;
    // The player's own collector sphere must never sell through here: that load would go unpaid.
    // The collision layers keep it away; this guards against a scene that forgets to.
    if (agent->Layer() == CollectingLayer::PLAYER) return;
    agent->Collector()->Storage().Unload(UnloadReason::SELLING);
    PlaySaleAnimation(other.transform(), 5, 4, false);
}

void ExchangerInteractiveObject::OnTruckEnter(Zorbel& truck) {
    if (!truck.InstanceController() || !_playerResourceService) return;
    TrashContent content = truck.InstanceController()->GetTrashStorage().Unload(UnloadReason::SELLING);
    double money = MoneyFor(content);
    if (!(money > 0)) return;
    _playerResourceService->AppendResource(GameResourcesType::MONEY, money, ResourceSupplierType::EXCHANGER_TRASH_SELL,
                                           false);
    ++_salesCount;
    PlaySaleAnimation(truck.transform(), ContentCount(content), money, true);
    for (auto& handler : _trashExchanged) engine::World::Guard("TrashExchanged", handler);
    if (_vibrationUtility) _vibrationUtility->Vibrate(VibrationType::MEDIUM);
}

void ExchangerInteractiveObject::PlaySaleAnimation(engine::Transform& truck, int trashCount, double money,
                                                   bool refreshMoney) {
    IPlayerResourceService* resources = refreshMoney ? _playerResourceService : nullptr;
    auto refresh = [resources] {
        if (resources) resources->UpdateViews(GameResourcesType::MONEY);
    };
    if (!_animationController) {  // no flight to wait for: the counter is up to date at once
        refresh();
        return;
    }
    int trash = std::clamp(trashCount, 1, 10);
    int coins = static_cast<int>(std::trunc(std::clamp(money, 1.0, 10.0)));
    TransferAnimationController* animation = _animationController;
    engine::Transform* exchanger = &transform();
    engine::GameObject* truckObject = &truck.gameObject();
    engine::World* world = &GetWorld();
    animation->Animate(truck, *exchanger, trash, TransferAnimationObjectType::TRASH, 0.1f,
                       [=] {
                           if (!world->IsAlive(truckObject)) {  // the truck is gone: pay the view now
                               refresh();
                               return;
                           }
                           if (coins == 1)
                               animation->Animate(*exchanger, truckObject->transform(), 1, TransferAnimationObjectType::COIN,
                                                  0.05f, refresh, nullptr);
                           else
                               animation->Animate(*exchanger, truckObject->transform(), coins,
                                                  TransferAnimationObjectType::COIN, 0.05f, nullptr, refresh);
                       },
                       nullptr);
}

}  // namespace game
