#include "bots/EnemyModels.h"

#include "bots/BotsConfig.h"
#include "bots/ContactDamageDealer.h"
#include "bots/SciFiBoss.h"
#include "bots/SciFiBossStates.h"
#include "bots/TrashBotBehaviour.h"
#include "bots/TrashSciFi.h"
#include "core/components/ModelLibrary.h"
#include "core/utils/ColliderEventsHandler.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/Trash.h"

#include <string_view>
#include <vector>

namespace game {

namespace {
// A name missing from the layer table comes back negative; it becomes layer 0, so SetLayer is not
// handed a negative index.
int Layer(engine::World& world, const char* name) {
    int l = engine::PhysicsWorld::Of(world).Layers().NameToLayer(name);
    return l < 0 ? 0 : l;
}

// The parts of a model file under `model`; a file the boot refused leaves the bot unseen but whole.
std::vector<engine::GameObject*> EnemyParts(engine::GameObject& model, std::string_view name) {
    const ModelLook* look = ModelLibrary::Of(model.GetWorld()).Find(name);
    if (!look) {
        engine::Log::Error("[EnemyModels] No model file {}/{}.json; the enemy is built without a look", ModelLibrary::Folder,
                           name);
        return {};
    }
    return BuildModelParts(*look, model.transform(), nullptr);
}

// The volume that tells a trash bot or the boss that something came near.
ColliderEventsHandler& Radius(engine::GameObject& root, float radius) {
    engine::World& world = root.GetWorld();
    // The volume needs its own object because a layer belongs to an object, and the root is
    // already on the collecting layer.
    engine::GameObject& o = world.CreateObject("Radius", &root.transform());
    o.SetLayer(Layer(world, "Trigger"));
    auto& sphere = o.AddComponent<engine::SphereCollider>(radius);
    sphere.SetTrigger(true);
    sphere.SetNavArea(engine::NavArea::Ignore);
    return o.AddComponent<ColliderEventsHandler>();
}

// The collectable side: the sphere the collectors look for, never part of the navigation mesh.
void TrashBody(engine::GameObject& root, float radius, float centerY) {
    // Both callers pass a centre height equal to the radius, so the sphere rests on the root's
    // origin: the bot's spans 0 to 1.8 in height, the boss's 0 to 6.
    root.SetLayer(Layer(root.GetWorld(), "CollectingObject"));
    auto& sphere = root.AddComponent<engine::SphereCollider>(radius);
    sphere.SetCenter({0, centerY, 0});
    sphere.SetNavArea(engine::NavArea::Ignore);
}
}  // namespace

TrashBotBehaviour& BuildTrashBot(engine::GameObject& root, const TrashBotsSettings& settings,
                                 const engine::AnimatorController& graph) {
    // Drawn at TrashBotScale: at the game's camera distance a can of a truck's height reads as an
    // enemy on a phone screen (at 1 it was a speck the HUD buttons hid).
    TrashBody(root, 0.9f * TrashBotScale, 0.9f * TrashBotScale);
    engine::World& world = root.GetWorld();
    engine::GameObject& scale = world.CreateObject("Scale", &root.transform());
    scale.transform().SetLocalScale(engine::Vec3(TrashBotScale));
    engine::GameObject& model = world.CreateObject("Model", &scale.transform());
    EnemyParts(model, TrashBotModel);
    auto& animator = model.AddComponent<engine::Animator>(graph);
    ColliderEventsHandler& radius = Radius(root, settings.TriggerRadius);
    auto& trash = root.AddComponent<Trash>();
    root.AddComponent<TrashSciFi>().SetDeathClip("Death");
    auto& behaviour = root.AddComponent<TrashBotBehaviour>();
    behaviour.Setup(trash, &animator, settings.Config, "Attack", &radius);
    return behaviour;
}

SciFiBoss& BuildSciFiBoss(engine::GameObject& root, const BossSettings& settings, const engine::AnimatorController& graph) {
    TrashBody(root, 3.0f, 3.0f);
    engine::World& world = root.GetWorld();
    // Solid where it stands: the truck stops at its legs instead of driving into it; the
    // collecting sphere above still lies within a collector's reach from there.
    engine::GameObject& feet = world.CreateObject("Body", &root.transform());
    feet.SetLayer(Layer(world, "Bot"));
    auto& solid = feet.AddComponent<engine::BoxCollider>(engine::Vec3(5.2f, 4.0f, 3.6f));
    solid.SetCenter({0, 2.0f, 0});
    solid.SetNavArea(engine::NavArea::Ignore);
    engine::GameObject& model = world.CreateObject("Model", &root.transform());
    const std::vector<engine::GameObject*> parts = EnemyParts(model, SciFiBossModel);
    // The hands (left, then right) hit what they touch.
    int trigger = Layer(world, "Trigger");
    ContactDamageDealer* hands[2] = {nullptr, nullptr};
    const ModelLook* look = ModelLibrary::Of(world).Find(SciFiBossModel);
    std::size_t found = 0;
    for (std::size_t i : look ? look->PartsWithRole("hand") : std::vector<std::size_t>{}) {
        if (found == 2 || i >= parts.size()) break;
        engine::GameObject& hand = *parts[i];
        hand.SetLayer(trigger);
        auto& box = hand.AddComponent<engine::SphereCollider>(0.75f);
        box.SetTrigger(true);
        box.SetNavArea(engine::NavArea::Ignore);
        hands[found++] = &hand.AddComponent<ContactDamageDealer>();
    }
    // Without its hands' model the boss still needs two dealers; unseen ones that touch nothing.
    for (std::size_t i = found; i < 2; ++i)
        hands[i] = &world.CreateObject(i == 0 ? "HandL" : "HandR", &model.transform()).AddComponent<ContactDamageDealer>();
    auto& animator = model.AddComponent<engine::Animator>(graph);
    animator.AddBehaviour<SciFiBossIdleState>("Idle");
    animator.AddBehaviour<SciFiBossAlertState>("Alert");
    for (const BossAttackConfig& attack : settings.Attacks)
        if (graph.FindState(attack.AttackTriggerName)) animator.AddBehaviour<SciFiBossAttackState>(attack.AttackTriggerName);
    ColliderEventsHandler& radius = Radius(root, settings.TriggerRadius);
    auto& trash = root.AddComponent<Trash>();
    auto& boss = root.AddComponent<SciFiBoss>();
    boss.Setup(trash, animator, *hands[0], *hands[1], settings.DelayBetweenAttack, settings.Attacks, &radius);
    return boss;
}

void CheckEnemyModels(const ModelLibrary& library, std::vector<std::string>& problems) {
    for (const char* name : {TrashBotModel, SciFiBossModel})
        if (!library.Find(name))
            problems.push_back(std::string(ModelLibrary::Folder) + "/" + name + ".json: missing (an enemy's model)");
    if (const ModelLook* boss = library.Find(SciFiBossModel); boss && boss->PartsWithRole("hand").size() != 2)
        problems.push_back(std::string(ModelLibrary::Folder) + "/" + SciFiBossModel +
                           ".json.parts: the boss needs exactly two parts with the role hand (left, then right)");
}

}  // namespace game
