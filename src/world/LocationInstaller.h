#pragma once
// LocationInstaller: the world's scene installer. Builds the world layout (assets/world/world.json)
// under its own object, binds the location controller, navigation, ambient sound controller, trash
// pool, spawner plans and trash catalogue into the scene container with the world's injectors, and
// once the container has started gives the spawners and the home area's objects the player's
// services.
#include "engine/base/Math.h"
#include "engine/scene/Installer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

class CompositeSpawner;
class EnvironmentSoundController;
class ExchangerInteractiveObject;
class IDataProvider;
class IExperienceService;
class LocationController;
class MomentEffects;
class Navigation;
class PlayerInstanceController;
class SpawnerConfigs;
class TrashCatalog;
class TrashObjectPool;
class TrashSpawnerDisposable;
class TruckUpgradesData;

class LocationInstaller final : public engine::Installer {
public:
    static constexpr const char* DefaultLayout = "world/world.json";
    // Built under objects of the default layout, each from its own file: the port's container yard
    // and the volcano's glow.
    static constexpr const char* Attachments[] = {"world/port_yard.json", "world/volcano.json", "world/skin_stands.json",
                                                  "world/trees.json"};

    LocationInstaller();
    ~LocationInstaller() override;

    // Authored: the layout file under the assets folder; build false when the layout is already
    // part of the scene (the installer then looks for it under its own object).
    void SetLayoutFile(std::string file) { _layoutFile = std::move(file); }
    void SetBuildLayout(bool build) { _buildLayout = build; }

    // Builds the layout (when asked) and resolves spawner plans and trash pairs; problems are
    // logged and the rest of the world is still usable. Called by InstallBindings; tests call it.
    void BuildWorld(engine::World& world, const engine::ComponentRegistry& registry, const std::filesystem::path& assetsDir,
                    const TrashCatalog* catalog = nullptr);
    // The world's components' injectors: the locations, gates and ambient sound, and the effects
    // on the main camera (the hit feedback, given the HUD canvas the hit numbers rise on where the
    // scene has one, shakes the view through the container's ICameraShake when bound). The
    // player's truck, the experience and the store are required; the rest is optional.
    static void BindInjectors(engine::Container& container, engine::Transform* hud = nullptr);
    void InstallBindings(engine::Container& container) override;
    void OnContainerStarted(engine::Container& container) override;
    // Hands the spawners and the exchanger the player's services (OnContainerStarted does this
    // when the scene binds a PlayerInstanceController; else the composition root calls it).
    void InitializeWorld(IDataProvider& data, IExperienceService& experience, PlayerInstanceController* player,
                         engine::Container* container = nullptr);

    LocationController* Locations() const { return _locationController; }
    Navigation* GetNavigation() const { return _navigation; }
    EnvironmentSoundController* SoundController() const { return _soundController; }
    ExchangerInteractiveObject* Exchanger() const { return _exchanger; }
    TrashObjectPool& TrashPool() const { return *_trashPool; }
    const std::vector<CompositeSpawner*>& Spawners() const { return _spawners; }
    const std::vector<TrashSpawnerDisposable*>& DisposableSpawners() const { return _disposables; }
    // Where the player's truck starts (the home area's "TruckSpawn" point).
    engine::Vec3 TruckSpawnPosition() const { return _truckSpawn; }
    const std::vector<std::string>& Problems() const { return _problems; }
    // The scene's truck upgrade table (known once the container started; for the autoplay).
    const TruckUpgradesData* Upgrades() const { return _upgrades; }

private:
    void CollectParts();
    void ApplyStartPlace();
    void BuildAttachments(engine::GameObject& layoutRoot, engine::World& world, const engine::ComponentRegistry& registry,
                          const std::filesystem::path& assetsDir);

    std::string _layoutFile = DefaultLayout;
    bool _buildLayout = true;
    bool _built = false;
    std::unique_ptr<TrashCatalog> _ownCatalog;
    const TrashCatalog* _catalog = nullptr;
    std::unique_ptr<SpawnerConfigs> _spawnerConfigs;
    std::unique_ptr<TrashObjectPool> _trashPool;
    LocationController* _locationController = nullptr;
    Navigation* _navigation = nullptr;
    EnvironmentSoundController* _soundController = nullptr;
    ExchangerInteractiveObject* _exchanger = nullptr;
    MomentEffects* _momentEffects = nullptr;  // only where the world is seen
    std::vector<CompositeSpawner*> _spawners;
    std::vector<TrashSpawnerDisposable*> _disposables;
    engine::Vec3 _truckSpawn{0, 0, -8};
    const TruckUpgradesData* _upgrades = nullptr;
    std::vector<std::string> _problems;
};

}  // namespace game
