/*
 * Assembles a rival truck on an empty root object. Components that must exist first, such as the
 * agent, the body and the collecting sphere, are added before the model and the health bar.
 * Pointers to them are then gathered in a template, which the TruckBot component receives last.
 * Repainting is not done here: it is packed into the template as a callback, as is the explosion
 * builder. Colours, speeds and radii come from the settings and the bots' tuning, while the bar's
 * and the body's sizes are fixed in the code.
 */
#include "bots/TruckBotFactory.h"

#include "bots/BotHealthBar.h"
#include "bots/TruckBot.h"
#include "engine/assets/ParticlePresets.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "truck/MovementCoreAgent.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/TruckModel.h"
#include "truck/TruckModels.h"

#include <cmath>

namespace game {

namespace {
// An unknown layer name gives layer 0 instead of a negative index, so a scene without that layer
// still builds its bots.
int Layer(engine::World& world, const char* name) {
    int l = engine::PhysicsWorld::Of(world).Layers().NameToLayer(name);
    return l < 0 ? 0 : l;
}

// Colours are compared with a tolerance of 0.01 per channel, so 0.500 matches 0.505 but not 0.52.
// Alpha is ignored.
bool Near(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

// Swaps the default skin's colours for the rival set on every renderer that wears them.
void PaintRival(engine::GameObject& model, const TruckModel& truckModel, const TruckBotSettings& settings) {
    const TruckModel::Skin* skin = nullptr;
    for (const auto& s : truckModel.Skins())
        if (s.Type == TruckSkinType::DEFAULT) skin = &s;
    // Without a default skin there are no colours to look for, so the model keeps its own.
    if (!skin) return;
    for (engine::MeshRenderer* r : model.GetComponentsInChildren<engine::MeshRenderer>(true))
        for (int slot = 0; slot < TruckModel::PaintSlotCount; ++slot)
            if (Near(r->GetMaterial().GetColor(), skin->Colors[slot])) {
                // The slot number links both palettes: a renderer wearing default colour 2 gets
                // rival colour 2. The loop must stop after the first match, or the new colour
                // could match a later slot and be replaced again.
                r->GetMaterial().SetColor(settings.Colors[slot]);
                break;
            }
}

// The bar is a small tree: the root is scaled as a whole, the frame gives the proportions, and the
// back and the fill share the frame so that the fill can be scaled on its own.
BotHealthBar& BuildHealthBar(engine::GameObject& root) {
    engine::World& world = root.GetWorld();
    const BotsTuning::HealthBarTuning& look = BotsTuning::Of(world).HealthBar;
    engine::GameObject& bar = world.CreateObject("HealthBar", &root.transform());
    bar.transform().SetLocalPosition({0, 4.4f, 0});
    engine::GameObject& frame = world.CreateObject("Frame", &bar.transform());
    frame.transform().SetLocalScale({2.6f, 0.18f, 0.45f});
    engine::GameObject& back = world.CreateObject("Back", &frame.transform());
    back.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box).GetMaterial().SetColor(look.Back);
    engine::GameObject& fill = world.CreateObject("Fill", &frame.transform());
    auto& fillRenderer = fill.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box);
    fillRenderer.GetMaterial().SetColor(look.Fill);
    fillRenderer.GetMaterial().SetEmission(look.FillGlow);
    // Slightly thicker than the back on two axes, so that the fill is not buried inside it: 0.18 x
    // 1.2 = 0.216 high against 0.18.
    fill.transform().SetLocalScale({1, 1.2f, 1.2f});
    auto& health = bar.AddComponent<BotHealthBar>();
    health.SetParts(bar.transform(), fill.transform(), fillRenderer);
    // Starts at zero scale, so nothing shows until the scale is raised.
    bar.transform().SetLocalScale({0, 0, 0});
    return health;
}
}  // namespace

void BuildBotExplosion(engine::GameObject& root) {
    root.AddComponent<engine::ParticleSystem>(engine::ParticlePresets::Of(root.GetWorld()).Get(BotExplosionPreset));
    // The delay counts from the moment of building, so the configured lifetime has to cover the
    // whole particle effect.
    root.GetWorld().Destroy(root, BotsTuning::Of(root.GetWorld()).TruckBot.ExplosionLifetime);
}

void BuildTruckBot(engine::GameObject& root, const TruckBotSettings& settings) {
    engine::World& world = root.GetWorld();
    root.SetLayer(Layer(world, "Truck"));
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.SetSpeed(settings.AgentSpeed);
    agent.SetAcceleration(settings.AgentAcceleration);
    agent.SetAngularSpeed(settings.AgentAngularSpeed);
    agent.SetRadius(settings.AgentRadius);
    agent.SetHeight(2.6f);
    agent.SetStoppingDistance(0.5f);
    // Solid for the player's truck, moved by the agent, never part of the navigation mesh.
    auto& body = root.AddComponent<engine::BoxCollider>(engine::Vec3(2.4f, 2.4f, 4.6f));
    body.SetCenter({0, 1.5f, 0});
    body.SetNavArea(engine::NavArea::Ignore);
    auto& rb = root.AddComponent<engine::Rigidbody>();
    // The agent moves the root, so forces and gravity must not move it as well.
    rb.SetKinematic(true);
    rb.SetUseGravity(false);
    auto& movementAgent = root.AddComponent<MovementCoreAgent>();

    // The sphere sits on a child so that it can have a layer of its own, apart from the solid body
    // on the root.
    engine::GameObject& collector = world.CreateObject("Collector", &root.transform());
    collector.SetLayer(Layer(world, "Trigger"));
    collector.AddComponent<engine::SphereCollider>(static_cast<float>(settings.CollectingRadius)).SetTrigger(true);
    auto& collectorAgent = collector.AddComponent<TrashCollectorAgent>(CollectingLayer::BOT);

    engine::GameObject& model = world.CreateObject("BotModel", &root.transform());
    TruckModel* truckModel = nullptr;
    // A model that cannot be built costs an error in the log, not the bot. The fallback is outside
    // any handler, so if it throws too, the exception leaves this function.
    try {
        BuildTruckModel(model, settings.Model);
        truckModel = model.GetComponent<TruckModel>();
    } catch (const std::exception& ex) {
        engine::Log::Error("[TruckBot] Model \"{}\": {}; the small truck is used", settings.Model, ex.what());
        BuildTruckModel(model, truckmodels::Small);
        truckModel = model.GetComponent<TruckModel>();
    }
    BotHealthBar& bar = BuildHealthBar(root);

    TruckBot::Template t;
    t.NavMeshAgent = &agent;
    t.CollectorAgent = &collectorAgent;
    t.MovementCoreAgent = &movementAgent;
    t.TruckModel = truckModel;
    t.ExplosionEffect = [](engine::GameObject& fx) { BuildBotExplosion(fx); };
    t.BotModel = &model.transform();
    t.HealthBar = &bar;
    t.Settings = settings;
    auto renderers = model.GetComponentsInChildren<engine::MeshRenderer>(true);
    t.MeshRenderer = renderers.empty() ? nullptr : renderers.front();
    auto& bot = root.AddComponent<TruckBot>();
    // The callback runs after this function has returned, so it captures the object's address and
    // a copy of the settings, not references to locals or parameters.
    engine::GameObject* modelObject = &model;
    t.Paint = [modelObject, truckModel, settings] {
        if (truckModel) PaintRival(*modelObject, *truckModel, settings);
    };
    bot.SetTemplate(std::move(t));
}

}  // namespace game
