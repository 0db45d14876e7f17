/*
 * Gives the brain's states their shared reactions to death and to being rammed. The death
 * subscription lives from Enter to Exit, so a state that overrides either must call the base to
 * keep it balanced. Ramming works without a subscription and ends in a hit on the health, which
 * can itself raise the death event.
 */
#include "bots/BotBrainState.h"

#include "bots/BotBrainDeathState.h"
#include "bots/BotFakeTrashStorage.h"
#include "bots/BotHealth.h"
#include "bots/BotsConfig.h"
#include "bots/TruckBotBrain.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/Zorbel.h"

namespace game {

void BotBrainState::Enter() {
    if (Buffer.Health) _died = Buffer.Health->Died.Connect([this] { OnDied(); });
}

void BotBrainState::Exit(std::function<void()> onComplete) {
    _died.Disconnect();
    if (onComplete) onComplete();
}

void BotBrainState::OnDied() { Buffer.StateSwitcher->SwitchState<BotBrainDeathState>(); }

void BotBrainState::SetDestination(engine::Transform*, float, std::function<void()>) {}

void BotBrainState::OnCollision(const engine::Collision& collision) {
    if (!collision.collider || !Buffer.RoutineRunner) return;
    engine::GameObject& other = collision.collider->gameObject();
    engine::World& world = Buffer.RoutineRunner->GetWorld();
    int truckLayer = engine::PhysicsWorld::Of(world).Layers().NameToLayer("Truck");
    // A negative index means the world has no such layer, so nothing can count as a truck.
    if (truckLayer < 0 || other.Layer() != truckLayer) return;
    Zorbel* player = other.GetComponentInParent<Zorbel>();
    if (!player || player->IsWrecked()) return;
    const BotsTuning::BrainTuning& brain = BotsTuning::Of(world).Brain;
    int r = world.Rng().Range(brain.MinDropDistance, brain.MaxDropDistance + 1);
    // Without contacts the offset is zero and the item lands at the bot. Otherwise a normal of (1,
    // 0, 0) and r = 3 give (3, 0, 0).
    engine::Vec3 n = collision.contacts.empty() ? engine::Vec3(0, 0, 0) : collision.contacts.front().normal;
    if (Buffer.Storage) Buffer.Storage->DropTrash({n.x * r, 0, n.z * r});
    Buffer.StateSwitcher->Rammed.Invoke();
    // Comes last: a fatal hit raises Died at once and switches to the death state, after the drop
    // and the ram event are done.
    if (Buffer.Health) Buffer.Health->ApplyDamage(1);
}

}  // namespace game
