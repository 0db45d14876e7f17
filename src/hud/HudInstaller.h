#pragma once
// HudInstaller: the HUD's scene installer. Builds the HUD layout (assets/ui/hud/hud.json) under
// its canvas, binds the item visibility controller, and once the scene's services are there
// sets up the running boosts' indicators and the world-space views: spawner pop-ups, trash bars, "+N exp" pop-ups, screen
// pointers towards new locations and the minimap's markers.
#include "engine/base/Event.h"
#include "engine/scene/Installer.h"
#include "hud/ViewFactory.h"
#include "ui/DebugPanel.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ComponentRegistry;
class World;
}  // namespace engine

namespace game {

class AnimationSource;
class BonusIndicatorsController;
class HudItemsVisibilityController;
class Map;
class PopUpSpawnerController;
class Trash;
class TrashBar;
class TrashBarViewPool;
class TrashExpViewController;
class UiPointerController;

class HudInstaller final : public engine::Installer {
public:
    static constexpr const char* DefaultFolder = "ui/hud";

    HudInstaller();
    ~HudInstaller() override;

    void SetFolder(std::string folder) { _folder = std::move(folder); }
    // Builds the layout under this object and reads the view templates; problems are logged.
    void BuildHud(engine::World& world, const engine::ComponentRegistry& registry, const std::filesystem::path& assetsDir);

    // Binds the HUD items' injectors (every HUD component's services, resolved here), then builds
    // the HUD and binds what it offers: the item visibility, the debug panel's HUD page and the
    // scene's reward flights.
    void InstallBindings(engine::Container& container) override;
    // The injectors alone, for a HUD built outside a scene.
    static void BindInjectors(engine::Container& container);
    void OnContainerStarted(engine::Container& container) override;
    void OnDestroy() override;

    PopUpSpawnerController* PopUps() const { return _popUps; }
    TrashExpViewController* ExpViews() const { return _expViews; }
    UiPointerController* Pointers() const { return _pointers; }
    BonusIndicatorsController* BoostIndicators() const { return _boostIndicators; }
    Map* Minimap() const { return _map; }
    TrashBarViewPool* Bars() const { return _bars.get(); }
    const std::vector<std::string>& Problems() const { return _problems; }
    // The factory of one template file of the HUD folder (a missing file makes nothing).
    ViewFactory Template(const std::string& file);

private:
    void SetUpWorldViews(engine::Container& container);
    void AttachBar(Trash& trash);

    std::string _folder = DefaultFolder;
    engine::World* _world = nullptr;
    const engine::ComponentRegistry* _registry = nullptr;
    std::filesystem::path _assetsDir;
    bool _built = false;
    HudItemsVisibilityController* _items = nullptr;
    DebugPanel::HudHooks _debugHooks;  // bound for the debug panel's HUD page
    PopUpSpawnerController* _popUps = nullptr;
    TrashExpViewController* _expViews = nullptr;
    UiPointerController* _pointers = nullptr;
    BonusIndicatorsController* _boostIndicators = nullptr;
    Map* _map = nullptr;
    AnimationSource* _flights = nullptr;
    std::unique_ptr<TrashBarViewPool> _bars;
    std::vector<std::unique_ptr<TrashBar>> _trashBars;  // one per piece, for as long as this HUD
    engine::GameObject* _worldViews = nullptr;
    std::vector<std::string> _problems;
    engine::ScopedConnection _trashBuilt, _instanceChanged;
};

}  // namespace game
