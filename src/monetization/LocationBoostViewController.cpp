/*
 * Turns a list of authored positions into pick-ups that appear over time. Initialize makes one
 * marker object per stored position, then waits for the purchase controller before starting a
 * single endless routine; each round of it looks for a free spot and has a pick-up built there.
 * The spot records tie the two sides together: the search reads their free flag, and each new view
 * receives a reference to its own record. Configure must run before Initialize, because the
 * markers are made from the positions it stored.
 */
#include "monetization/LocationBoostViewController.h"

#include "core/utils/Localization.h"
#include "engine/base/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "monetization/IAdsService.h"
#include "monetization/InterstitialPlayer.h"
#include "monetization/PremPurchaseController.h"
#include "truck/PlayerInstanceController.h"
#include "uikit/IDialogController.h"
#include "uikit/TransferAnimationController.h"

namespace game {

namespace {
// Gives the gem and the pad under it one shared colour per boost. An id without its own case, NONE
// included, gets the default pink, so adding a boost does not break spawning but makes it look
// like the others that fall through.
engine::Color BoostColor(PurchaseId id) {
    switch (id) {
        case PurchaseId::BOOST_GOLD:
            return engine::Color::Hex(0xf2c230);
        case PurchaseId::BOOST_MONEY:
            return engine::Color::Hex(0x43c463);
        case PurchaseId::BOOST_EXP:
            return engine::Color::Hex(0x3f8ff0);
        case PurchaseId::BOOST_VACUUM_CLEANER:
            return engine::Color::Hex(0xa45cf0);
        case PurchaseId::BOOST_X2_MONEY_INCOME:
            return engine::Color::Hex(0xf08a24);
        default:
            return engine::Color::Hex(0xe04a8a);
    }
}
}  // namespace

// Only stores the values. The routine reads the frequency and the boost list afresh each round,
// while the positions matter only at Initialize. Once spawning has started the boost list must not
// become empty, since Spawn picks an index from it without checking.
void LocationBoostViewController::Configure(float spawnFrequency, std::vector<engine::Vec3> spawnPositions,
                                            std::vector<PurchaseId> purchasesId) {
    _spawnFrequency = spawnFrequency;
    _positions = std::move(spawnPositions);
    _purchasesId = std::move(purchasesId);
}

void LocationBoostViewController::Initialize(const LocationBoostView::Services& services) {
    _services = services;
    // Emptying the deque ends the addresses given to views, so the spots may be rebuilt only while
    // no pick-up still refers to one.
    _spawnPositions.clear();
    for (std::size_t i = 0; i < _positions.size(); ++i) {
        engine::GameObject& spot = GetWorld().CreateObject("BoostSpot" + std::to_string(i + 1), &transform());
        spot.transform().SetPosition(_positions[i]);
        _spawnPositions.push_back({&spot.transform(), true});
    }
    // The callback may run long after this call, so it keeps a weak handle rather than relying on
    // the component still existing. The handle is tested first in the condition, ahead of any
    // member.
    std::weak_ptr<bool> alive = _alive;
    _services.purchaseController->WhenInitialized([this, alive] {
        // The started flag keeps a second call from running two routines side by side. An empty
        // boost list leaves the flag unset and starts nothing.
        if (alive.expired() || _started || _purchasesId.empty()) return;
        _started = true;
        StartRoutine(SpawnRoutine());
    });
}

void LocationBoostViewController::OnDestroy() { *_alive = false; }

// Gathers pointers to the free records and draws one of them, so each free spot has the same
// chance however many are taken. With spots 1, 3 and 4 free the index is 0, 1 or 2, which relies
// on Range leaving out its upper bound. On false the caller's pointer is left as it was.
bool LocationBoostViewController::TryGetAvailablePosition(SpawnPosition*& position) {
    std::vector<SpawnPosition*> free;
    for (auto& p : _spawnPositions)
        if (p.IsFree) free.push_back(&p);
    if (free.empty()) return false;
    position = free[static_cast<std::size_t>(GetWorld().Rng().Range(0, static_cast<int>(free.size())))];
    return true;
}

// No list of views is kept: they are looked up under this object on each call, which works because
// Spawn parents every pick-up to this transform.
std::vector<LocationBoostView*> LocationBoostViewController::Views() const {
    return gameObject().GetComponentsInChildren<LocationBoostView>(false);
}

// Tries before it waits, so the first pick-up comes at once and, at 60 seconds, the next tries
// follow at about 60 and 120. A round with no free spot is skipped and tried again only after a
// full wait.
engine::Routine LocationBoostViewController::SpawnRoutine() {
    while (true) {
        SpawnPosition* position = nullptr;
        if (TryGetAvailablePosition(position))
            engine::World::Guard("LocationBoostViewController.Spawn", [&] { Spawn(*position); });
        co_await engine::WaitForSeconds(_spawnFrequency);
    }
}

void LocationBoostViewController::Spawn(SpawnPosition& position) {
    engine::World& world = GetWorld();
    PurchaseId id = _purchasesId[static_cast<std::size_t>(world.Rng().Range(0, static_cast<int>(_purchasesId.size())))];
    int trigger = engine::PhysicsWorld::Of(world).Layers().NameToLayer("Trigger");
    engine::Color color = BoostColor(id);
    engine::GameObject& view = world.Instantiate(
        "WorldBoost_" + std::string(ToString(id)),
        [&](engine::GameObject& root) {
            // A negative index means the layer name was not found; the pick-up then goes on layer
            // 0.
            root.SetLayer(trigger < 0 ? 0 : trigger);
            auto& volume = root.AddComponent<engine::SphereCollider>();
            volume.SetRadius(TriggerRadius);
            volume.SetTrigger(true);
            // The first child is the part that turns and bobs.
            engine::GameObject& gem = world.CreateObject("Gem", &root.transform());
            gem.transform().SetLocalScale({1.4f, 1.4f, 1.4f});
            auto& r = gem.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::RoundedBox);
            r.GetMaterial().SetColor(color);
            r.GetMaterial().SetEmission({color.r * 0.35f, color.g * 0.35f, color.b * 0.35f, 1});
            // Made after the gem, because the gem has to stay the first child.
            engine::GameObject& pad = world.CreateObject("Pad", &root.transform());
            pad.transform().SetLocalPosition({0, 0.05f, 0});
            // The pad is scaled to the trigger's diameter, 4.5 * 2 = 9, so changing TriggerRadius
            // resizes both the volume and its visible mark.
            pad.transform().SetLocalScale({TriggerRadius * 2, 0.1f, TriggerRadius * 2});
            auto& p = pad.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder);
            p.GetMaterial().SetColor({color.r, color.g, color.b, 0.55f});
            root.AddComponent<LocationBoostView>();
        },
        &transform());
    // The pick-up is moved to its spot before the view is initialised, so the view starts from its
    // final place.
    view.transform().SetPosition(position.Transform->Position());
    view.GetComponent<LocationBoostView>()->Initialize(_services, position, id);
    const engine::Vec3 at = position.Transform->Position();
    engine::Log::Info("[LocationBoostViewController] {} lies at ({:.0f}, {:.0f})", ToString(id), at.x, at.z);
}

}  // namespace game
