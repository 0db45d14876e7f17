#pragma once
// GameLocation: one area of the world: its type, opening level, visit count, trigger volume and
// the interactive objects inside it.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/Component.h"
#include "truck/MovementCoreModifier.h"
#include "world/LocationType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class CompositeSpawner;
class CompositeSpawnerUnit;
class IDataProvider;
class IExperienceService;

class GameLocation : public engine::Component, public engine::ITriggerListener {
public:
    // How this place changes driving; most places change nothing.
    virtual MovementCoreModifier GetMovementCoreModifier() { return {}; }
    GameLocation() = default;
    GameLocation(LocationType type, int levelForOpen) : _type(type), _levelForOpen(levelForOpen) {}
    ~GameLocation() override;

    // "Location.{type}.Variable."
    static std::string LocationVariablesPrefFor(LocationType type);

    void Initialize(IExperienceService& experienceService, IDataProvider& dataProvider);

    // ---- authored ----
    void SetType(LocationType type) { _type = type; }
    void SetLevelForOpen(int level) { _levelForOpen = level; }
    void SetPointerTarget(engine::Transform* target) { _pointerTarget = target; }
    void AddInteractiveObject(engine::Component& object) { _interactiveObjects.push_back(&object); }
    void SetQuestBuilder(engine::Component* builder) { _questBuilder = builder; }
    void SetEnvironmentSound(std::string clip, float maxVolume) {
        _soundEffect = std::move(clip);
        _maxVolume = maxVolume;
    }

    // ---- queries ----
    LocationType Type() const { return _type; }
    int LevelForOpen() const { return _levelForOpen; }
    // The point screen pointers aim at (the location's own transform when none is authored).
    engine::Transform& PointerTarget() const;
    engine::Component* QuestBuilder() const { return _questBuilder; }
    const std::string& EnvironmentSoundEffect() const { return _soundEffect; }
    float EnvironmentSoundEffectMaxVolume() const { return _maxVolume; }
    bool IsInitialized() const { return _isInitialized; }
    std::string LocationVariablesPref() const { return LocationVariablesPrefFor(_type); }

    std::int64_t VisitsAmount() const;
    void SetVisitsAmount(std::int64_t value);
    // The player's level is at least the opening level (false before injection).
    bool IsAvailable() const;

    // The interactive objects that are composite spawners, in array order.
    std::vector<CompositeSpawner*> Spawners() const;
    template <typename T>
    std::vector<T*> GetInteractiveObjects() const {
        std::vector<T*> out;
        for (auto* o : _interactiveObjects)
            if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    // The first object of type T; a location without one is a scene error (std::logic_error).
    template <typename T>
    T& GetInteractiveObject() const {
        for (auto* o : _interactiveObjects)
            if (auto* t = dynamic_cast<T*>(o)) return *t;
        ThrowMissingObject();
    }

    // Called by the resolver when the collider counts as inside this location.
    void OnColliderFullyInside(engine::Collider& collider);

    engine::Event<GameLocation&> LocationBecameAvailable;
    engine::Event<GameLocation&, CompositeSpawnerUnit&> SpawnerBecameAvailable;
    engine::Event<GameLocation&, engine::Collider&> TriggerEnter;
    engine::Event<GameLocation&, engine::Collider&> TriggerExit;
    engine::Event<GameLocation&, engine::Collider&> ColliderFullyInside;
    engine::Event<GameLocation&> PlayerVisitedLocation;
    engine::Event<> Initialized;

    // The location's trigger volume is on its own object.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    [[noreturn]] void ThrowMissingObject() const;
    void OnInitializedWhileActive();
    void CheckAvailability();
    // Defined beside the truck and spawner types they need (GameLocationLinks.cpp).
    void SubscribeSpawners();
    void UnsubscribeSpawners();

    LocationType _type = LocationType::NONE;
    engine::Transform* _pointerTarget = nullptr;
    std::vector<engine::Component*> _interactiveObjects;
    int _levelForOpen = 0;
    engine::Component* _questBuilder = nullptr;
    std::string _soundEffect;
    float _maxVolume = 1.0f;
    IExperienceService* _experienceService = nullptr;
    IDataProvider* _dataProvider = nullptr;
    bool _isInitialized = false;
    bool _active = false;
    engine::EventToken _initializedToken = 0;
    engine::ScopedConnection _levelChanged;  // ends itself if the service goes first
    std::vector<engine::ScopedConnection> _spawnerConnections;
};

}  // namespace game
