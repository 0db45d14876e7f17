#pragma once
// TutorLauncher: the game scene's tutorial. Binds itself (and the gates the offers read) and the
// tutorial's injector, is handed the scene's services by it, and on start builds the tutorial canvas's aids and the
// controller that runs every uncompleted sequence.
#include "engine/base/Event.h"
#include "engine/scene/Installer.h"
#include "monetization/ITutorialGates.h"
#include "tutorial/TutorData.h"
#include "tutorial/TutorServices.h"
#include "ui/DebugPanel.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class AssetStore;
}

namespace game {

class CanvasCharactersController;
class Localization;
class TutorController;
class TutorItemsSpawner;
class TutorWorldTriggersController;

class TutorLauncher final : public engine::Installer, public ITutorialGates {
public:
    static constexpr float TargetScanInterval = 0.25f;  // seconds between looks for new UI targets

    TutorLauncher();
    ~TutorLauncher() override;

    void InstallBindings(engine::Container& container) override;
    // By the tutorial's injector: the scene's services, the term tables (optional) and the store
    // of the step data (without it the tutorial has no steps, and says so).
    void Initialize(TutorServices services, const Localization* localization, const engine::AssetStore* store);
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    TutorController* Controller() const { return _controller.get(); }
    bool IsControllerInitialized() const { return _isControllerInitialized; }
    CanvasCharactersController* Characters() const { return _characters; }
    TutorItemsSpawner* ItemsSpawner() const { return _itemsSpawner; }
    const TutorData& Data() const { return _data; }
    // Names of the sequences completed (stored), in the order of the content.
    std::vector<std::string> CompletedSequences() const;

    engine::Event<> Initialized;
    engine::Event<> ControllerInitialized;

    // ITutorialGates
    void WhenReady(std::function<void()> ready) override;
    bool IsCompleted(TutorialGate gate) const override;
    void WhenCompleted(TutorialGate gate, std::function<void()> completed) override;
    bool IsCharacterShown() const override;

private:
    void KeepDialogsClear();
    bool _steppedAside = false;
    void Launch();
    void AttachTargets();
    void RegisterTaskButton();
    void SkipForSavesFromBeforeTheTutorial();

    TutorServices _services;
    DebugPanel::TutorHooks _debugHooks;
    TutorData _data;
    const Localization* _localization = nullptr;
    bool _isInitialized = false;
    bool _isControllerInitialized = false;
    CanvasCharactersController* _characters = nullptr;
    TutorItemsSpawner* _itemsSpawner = nullptr;
    TutorWorldTriggersController* _triggers = nullptr;
    std::unique_ptr<TutorController> _controller;
    std::vector<engine::ScopedConnection> _connections;
    float _scanClock = 0;
};

}  // namespace game
