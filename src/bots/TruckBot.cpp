/*
 * Assembles one rival truck from its template and lets a brain drive it. Initialize builds the
 * modules first and the brain last, because the brain borrows pointers to them, and then forwards
 * their events as the bot's own. Until that has happened the engine callbacks do nothing. Enabling
 * and disabling start and stop the brain. Each frame the brain runs first, and the give-way check
 * may then halt the navigation agent.
 */
#include "bots/TruckBot.h"

#include "bots/BotHealthBar.h"
#include "bots/BotsConfig.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/Trash.h"
#include "truck/MovementCoreAgent.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashCollectorAgent.h"
#include "truck/TruckModel.h"
#include "truck/Zorbel.h"

namespace game {

TruckBot::TruckBot() = default;
TruckBot::~TruckBot() = default;

void TruckBot::Initialize(LocationController& locationController, engine::Vec3 defaultPosition, int id,
                          PlayerInstanceController* playerInstanceController, ITrashPool& trashPool, IVibrationService* vibration,
                          BotClaimedUnits* claimedUnits) {
    // A second call is ignored, so the modules and connections are made only once.
    if (_brain) return;
    _locationController = &locationController;
    _defaultPosition = defaultPosition;
    _id = id;
    _playerInstanceController = playerInstanceController;
    _trashPool = &trashPool;
    const TruckBotSettings& s = _template.Settings;
    // The navigation agent must be set in the template; the other pointers are tested or handed on
    // as they are.
    engine::NavMeshAgent& agent = *_template.NavMeshAgent;

    _storage = std::make_unique<BotFakeTrashStorage>();
    _storage->Initialize(trashPool, transform(), *this, GetWorld().Clock());
    _storage->SetStorageVolume(s.StorageVolume);
    _collector = std::make_unique<BotTrashCollector>(*_storage, s.TrashCollectingSpeed);
    if (_template.CollectorAgent) _collector->SetAgent(*_template.CollectorAgent);
    _collector->SetRadius(static_cast<float>(s.CollectingRadius));

    _movementCore = std::make_unique<BotFakeMovementCore>(agent, transform(), s.AgentSpeed);
    if (_template.MovementCoreAgent) {
        _template.MovementCoreAgent->Initialize(*_movementCore);
        _movementCore->SetAgent(*_template.MovementCoreAgent);
    }
    if (_template.TruckModel) _template.TruckModel->Setup(_template.MovementCoreAgent, TruckSkinType::DEFAULT);
    if (_template.Paint) _template.Paint();

    // Taken after painting, so the health works on the material the body wears by then.
    engine::Material* material = _template.MeshRenderer ? &_template.MeshRenderer->GetMaterial() : nullptr;
    _botHealth =
        std::make_unique<BotHealth>(agent, s.DefaultHealthPoints, vibration, _template.Animator, material, GetWorld().Clock());
    if (_template.HealthBar) _template.HealthBar->Setup(*_botHealth);

    // These pointers are borrowed. The class declares the modules ahead of _brain, so the brain is
    // destroyed before them.
    TruckBotBrain::Parts parts;
    parts.NavMeshAgent = &agent;
    parts.Storage = _storage.get();
    parts.LocationController = &locationController;
    parts.RoutineRunner = this;
    parts.Collector = _collector.get();
    parts.MovementCoreAgent = _template.MovementCoreAgent;
    parts.DefaultPosition = defaultPosition;
    parts.RespawnDelay = s.RespawnDelay;
    parts.PlayerInstanceController = playerInstanceController;
    parts.Health = _botHealth.get();
    parts.ExplosionEffect = _template.ExplosionEffect;
    parts.BotModel = _template.BotModel;
    parts.ClaimedUnits = claimedUnits;
    _brain = std::make_unique<TruckBotBrain>(parts);

    // Bots give way to each other in a fixed order.
    agent.SetAvoidancePriority(agent.AvoidancePriority() + id);

    // The brain chose its first state in its constructor, before anything could connect, so the
    // name is read once by hand.
    _state = _brain->CurrentState().Name();
    _stateChanged = _brain->StateChanged.Connect([this] { _state = _brain->CurrentState().Name(); });
    _botDie = _brain->BotDie.Connect([this] { BrainOnBotDie(); });
    _rammed = _brain->Rammed.Connect([this] { Rammed.Invoke(*this); });
    _replenished = _storage->Replenished.Connect([this] { _itemsHeld = static_cast<int>(_storage->OccupiedVolume()); });
    _unloaded = _storage->StorageUnloaded.Connect([this] {
        // Read before the count is cleared, so unloading an empty hold does not report a sale.
        bool sold = _itemsHeld > 0;
        _itemsHeld = 0;
        if (sold) LoadSold.Invoke(*this);
    });
    // On an object that is already active, OnEnable may have run before there was a brain. Start
    // does nothing when the brain is active, so calling it from both places is harmless.
    if (gameObject().ActiveInHierarchy()) _brain->Start();
}

void TruckBot::Update() {
    if (!_brain) return;
    _brain->Update();
    GiveWayToThePlayer();
}

void TruckBot::GiveWayToThePlayer() {
    // The navigation crowd steers the bots round each other, but the player's truck is no agent
    // of it and a kinematic bot would drive into it: the bot waits instead.
    engine::NavMeshAgent* agent = _template.NavMeshAgent;
    if (!agent) return;
    Zorbel* truck = _playerInstanceController ? _playerInstanceController->Instance() : nullptr;
    bool wait = false;
    // With no truck, or an inactive or wrecked one, wait stays false and a held bot is released
    // below.
    if (truck && truck->gameObject().ActiveInHierarchy() && !truck->IsWrecked()) {
        engine::Vec3 toTruck = truck->transform().Position() - transform().Position();
        toTruck.y = 0;
        const float distance = engine::Magnitude(toTruck);
        engine::Vec3 heading = agent->Velocity();
        heading.y = 0;
        const float speed = engine::Magnitude(heading);
        // Braking distance is v²/2a: at 6 m/s and an acceleration of 8 m/s² it adds 36 / 16 = 2.25
        // m to the reach.
        const float braking = agent->Acceleration() > 0 ? speed * speed / (2.0f * agent->Acceleration()) : 0.0f;
        // A bot that is held or barely moving has no reliable velocity direction, so its facing
        // decides whether the truck is in the way.
        if (speed < 0.3f) heading = engine::ProjectOnPlane(transform().Forward(), engine::vec3::Up);
        // A metre more to let go than to stop, so a bot at the edge does not creep on and off.
        const float reach = BotsTuning::Of(GetWorld()).TruckBot.GiveWayDistance + braking + (_givingWay ? 1.0f : 0.0f);
        // The distance check also guards the division below. A dot product above 0.2 means the
        // truck lies within about 78 degrees of the heading; one straight to the side gives 0 and
        // does not stop the bot.
        if (distance > 1e-3f && distance < reach && engine::SqrMagnitude(heading) > 1e-6f)
            wait = glm::dot(toTruck / distance, engine::Normalized(heading)) > 0.2f;
    }
    // The agent is told only when the answer changes, not every frame.
    if (wait == _givingWay) return;
    _givingWay = wait;
    agent->SetStopped(wait);
}

void TruckBot::OnEnable() {
    if (_brain) _brain->Start();
}

void TruckBot::OnDisable() {
    if (_brain) _brain->Stop();
}

void TruckBot::OnCollisionEnter(const engine::Collision& collision) {
    if (_brain) _brain->OnCollision(collision);
}

void TruckBot::BrainOnBotDie() {
    // Listeners hear of the death first, while the brain is still running and the object has not
    // been handed over for destruction.
    Die.Invoke(*this);
    if (_brain) _brain->Stop();
    GetWorld().Destroy(gameObject());
}

void TruckBot::OnDestroy() {
    // After a death or a disable the brain is already inactive, and this second Stop returns at
    // once.
    if (_brain) _brain->Stop();
    // The collector's agent goes with this object: pieces under way are let go, unless the scene
    // is going away and they went first.
    if (!_collector) return;
    // A single dead piece is enough to skip the reset for all of them.
    for (Trash* trash : _collector->CurrentlyBeingCollecting())
        if (!GetWorld().IsAlive(&trash->gameObject())) return;
    _collector->Reset();
}

}  // namespace game
