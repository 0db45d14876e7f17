/*
 * Carries out bought purchases and ends the temporary ones. A PurchaseBought event leads to
 * ApplyPurchase, which starts a withdrawal routine for a temporary purchase, applies the contents
 * and announces it; the routine waits for the saved end time and then withdraws. Once the
 * controller is initialized, each purchase gets its action args and earlier ones are restored, in
 * that order, since contents work with those args. The map of active purchases holds one routine
 * per temporary purchase and is what IsActive reads.
 */
#include "monetization/PurchaseHandler.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "monetization/PremPurchaseController.h"
#include "monetization/PurchaseData.h"
#include "truck/PlayerInstanceController.h"
#include "truck/SpawnerCleaner.h"

namespace game {

PurchaseHandler::PurchaseHandler(PremPurchaseController& purchaseController, engine::World& world, Services services)
    : _purchaseController(purchaseController), _world(world), _services(services) {
    // With a player, its own resource and experience services replace those passed in. Without
    // one, the cleaner stays null.
    if (PlayerInstanceController* p = _services.player) {
        _services.resources = &p->PlayerResourceService();
        _services.experience = &p->ExperienceService();
        _cleaner = std::make_unique<SpawnerCleaner>(p->GetTrashCollector(), p->TruckCharacteristicManager());
    }
    _bought = _purchaseController.PurchaseBought.Connect([this](Purchase& p) {
        // The range test relies on the order of PurchaseId: a boost declared outside these two ids
        // would not be counted.
        if (p.Id() >= PurchaseId::BOOST_SHIELD && p.Id() <= PurchaseId::BOOST_QUICK_SPAWNER_CLEANING) ++_boostsUsed;
        ApplyPurchase(p);
    });
    // The callback may run after this handler is gone. The weak pointer expires with `_alive`, so
    // `this` is not touched then.
    std::weak_ptr<bool> alive = _alive;
    _purchaseController.WhenInitialized([this, alive] {
        if (!alive.expired()) OnPurchaseControllerInitialized();
    });
}

PurchaseHandler::~PurchaseHandler() {
    *_alive = false;
    // At exit the world goes before the scene's services: only routines still running are stopped.
    for (auto& [purchase, routine] : _activeTemporaryPurchases)
        if (routine.IsRunning()) _world.Routines().Stop(routine.Id());
}

void PurchaseHandler::OnPurchaseControllerInitialized() {
    PurchaseActionArgs args;
    // All purchases share this one map by pointer, so the handler must outlive their use of it.
    args.ActiveModifiers = &_activeModifiers;
    args.ExperienceService = _services.experience;
    args.PlayerResourceService = _services.resources;
    args.PlayerInstanceController = _services.player;
    args.TrashSellingButton = _services.trashSellingButton;
    args.Cleaner = _cleaner.get();
    args.BotsFreezer = _services.botsFreezer;
    for (IPurchaseData* p : _purchaseController.GetPurchases()) p->SetActionArgs(args);
    Restore();
}

void PurchaseHandler::Restore() {
    for (IPurchaseData* p : _purchaseController.GetPurchases()) {
        if (p->PurchaseCount() < 1 || !p->Dto().NeedToRestoreInNewSession) continue;
        // With a minimum of 5 seconds, a boost with 4 left is skipped and one with exactly 5 is
        // applied again.
        if (p->IsPurchaseTemporary() && p->TimeLeftToWithdrawPurchase() < MinRestoreTimeLeft) continue;
        engine::World::Guard("PurchaseHandler.Restore", [&] { ApplyPurchase(*p); });
    }
}

void PurchaseHandler::ApplyPurchase(IPurchaseData& purchase) {
    if (purchase.IsPurchaseTemporary()) {
        if (auto it = _activeTemporaryPurchases.find(&purchase); it != _activeTemporaryPurchases.end()) {
            // Bought again while active: the new period replaces the old one; applying again
            // replaces the contents' modifiers, so nothing is withdrawn here.
            if (it->second.IsRunning()) _world.Routines().Stop(it->second.Id());
            _activeTemporaryPurchases.erase(it);
            // Listeners get a withdrawn event and then an applied one for a renewal, although the
            // contents stay in place.
            PurchaseWithdrawn.Invoke(purchase);
        }
        engine::Component* owner = _services.player;
        engine::RoutineHandle h = _world.StartRoutine(WithdrawWhenDue(&purchase), owner);
        _activeTemporaryPurchases[&purchase] = h;
    }
    purchase.ApplyPurchase();
    PurchaseApplied.Invoke(purchase);
}

engine::Routine PurchaseHandler::WithdrawWhenDue(IPurchaseData* purchase) {
    // UTC decides (see the class comment); polled once a frame, also while the game is frozen.
    co_await engine::WaitUntil([purchase] { return purchase->TimeLeftToWithdrawPurchase() <= 0; });
    // Erased first, so that IsActive is already false when PurchaseWithdrawn listeners run.
    _activeTemporaryPurchases.erase(purchase);
    Withdraw(*purchase);
}

void PurchaseHandler::Withdraw(IPurchaseData& purchase) {
    engine::World::Guard("PurchaseHandler.Withdraw", [&] { purchase.WithdrawPurchase(); });
    PurchaseWithdrawn.Invoke(purchase);
}

}  // namespace game
