#include "world/ExchangerInteractiveObject.h"

#include "core/utils/GameEvents.h"
#include "economy/IPlayerResourceService.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/TrashContent.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/Zorbel.h"
#include "world/SaleEvents.h"

namespace game {

void ExchangerInteractiveObject::Initialize(PlayerInstanceController& playerInstanceController) {
    _player = &playerInstanceController;
    _playerResourceService = &playerInstanceController.PlayerResourceService();
}

engine::Vec3 ExchangerInteractiveObject::ExchangeAreaCenter() const {
    // Falls back to the exchanger's own position when no centre is set.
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
    // A bot's load earns the player nothing; the show still tells what it sold and for how much.
    const TrashContent content = agent->Collector()->Storage().Unload(UnloadReason::SELLING);
    const int pieces = ContentCount(content);
    if (pieces <= 0) return;
    TrashSold.Invoke(TrashSoldEventArgs{&other.transform(), pieces, MoneyFor(content), false});
}

void ExchangerInteractiveObject::OnTruckEnter(Zorbel& truck) {
    if (!truck.InstanceController() || !_playerResourceService) return;
    TrashContent content = truck.InstanceController()->GetTrashStorage().Unload(UnloadReason::SELLING);
    double money = MoneyFor(content);
    if (!(money > 0)) return;
    _playerResourceService->AppendResource(GameResourcesType::MONEY, money, ResourceSupplierType::EXCHANGER_TRASH_SELL, false);
    ++_salesCount;
    TrashSold.Invoke(TrashSoldEventArgs{&truck.transform(), ContentCount(content), money, true});
    GameEvents::Raise(PlayerTrashSold{ContentCount(content), money});
}

}  // namespace game
