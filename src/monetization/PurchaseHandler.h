#pragma once
// PurchaseHandler: applies what was bought, runs the timers of temporary purchases and withdraws
// them when they run out, and re-applies purchases at start-up. A temporary purchase ends at its
// UTC end time in the store ("PURCHASE_{0}_DURATION_TO"): the same clock decides the timer, every
// time-left reading and the restore after a restart, so an advert or a pause never stretches a
// boost past what the HUD shows.
#include "engine/base/Event.h"
#include "engine/time/Routine.h"

#include <map>
#include <memory>

namespace engine {
class Component;
class World;
}  // namespace engine

namespace game {

class IBotsFreezeService;
class IExperienceService;
class IPlayerResourceService;
class IPurchaseData;
class ITrashSellingButton;
class Modifier;
class PlayerInstanceController;
class PremPurchaseController;
class Purchase;
class SpawnerCleaner;

class PurchaseHandler {
public:
    static constexpr double MinRestoreTimeLeft = 5.0;  // seconds a restored boost must still have

    struct Services {
        IPlayerResourceService* resources = nullptr;  // the player's, when a player is given
        IExperienceService* experience = nullptr;
        PlayerInstanceController* player = nullptr;  // optional: truck contents, routine owner
        ITrashSellingButton* trashSellingButton = nullptr;
        IBotsFreezeService* botsFreezer = nullptr;
    };

    engine::Event<IPurchaseData&> PurchaseApplied;
    engine::Event<IPurchaseData&> PurchaseWithdrawn;

    PurchaseHandler(PremPurchaseController& purchaseController, engine::World& world, Services services);
    ~PurchaseHandler();
    PurchaseHandler(const PurchaseHandler&) = delete;
    PurchaseHandler& operator=(const PurchaseHandler&) = delete;

    void ApplyPurchase(IPurchaseData& purchase);
    bool IsActive(const IPurchaseData& purchase) const { return _activeTemporaryPurchases.count(&purchase) > 0; }
    std::size_t ActiveCount() const { return _activeTemporaryPurchases.size(); }
    // Boosts bought this run (the autoplay summary).
    int BoostsUsed() const { return _boostsUsed; }

private:
    void OnPurchaseControllerInitialized();
    void Restore();
    engine::Routine WithdrawWhenDue(IPurchaseData* purchase);
    void Withdraw(IPurchaseData& purchase);

    PremPurchaseController& _purchaseController;
    engine::World& _world;
    Services _services;
    std::unique_ptr<SpawnerCleaner> _cleaner;
    std::map<const void*, Modifier*> _activeModifiers;
    // purchase -> its withdrawal routine; the handle knows when the world (and its routines) are gone.
    std::map<const IPurchaseData*, engine::RoutineHandle> _activeTemporaryPurchases;
    engine::ScopedConnection _bought;
    int _boostsUsed = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
