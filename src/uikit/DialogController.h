#pragma once
// DialogController: the one dialog service of the run: an entry per authored dialog, a queue of
// open requests shown one at a time in request order, and the parent dialogs appear under
// (re-found on every scene load). Dialogs are created through the container of the scene they
// open in, falling back to the application-wide one.
#include "uikit/DialogConfig.h"
#include "uikit/DialogInfo.h"
#include "uikit/IDialogController.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace engine {
class AssetStore;
class Container;
class GameObject;
class PrefabLibrary;
class Scene;
class Transform;
class World;
}  // namespace engine

namespace game {

class DialogController final : public IDialogController {
public:
    // `container` is the application-wide one: dialogs opened outside a scene with its own
    // container are injected from it.
    DialogController(const DialogConfig& config, engine::World& world, engine::AssetStore& store, engine::PrefabLibrary& prefabs,
                     engine::Container& container);
    ~DialogController() override;

    void OpenDialog(DialogType type, std::unique_ptr<DialogInitArgs> args) override;
    using IDialogController::OpenDialog;
    void AddCaller(const void* caller, DialogType type, std::function<void()> onDialogReady) override;
    void RemoveCaller(const void* caller, DialogType type) override;
    bool IsDialogOpened(DialogType type) const override;
    bool IsAnyDialogOpened() const override;
    bool IsAnyDialogQueued() const override;

    void AddDialogToQueue(DialogInfo& info, std::unique_ptr<DialogInitArgs> args);
    void TryOpenDialog();

    DialogInfo* Info(DialogType type) const;
    // The canvas tagged for dialogs, or null; looked up again once the one found before is gone
    // (a scene load that stopped half way took it without a scene-loaded event).
    engine::Transform* DialogParent() const;
    engine::Container& ContainerForDialogs() const;
    engine::PrefabLibrary& Prefabs() const { return _prefabs; }
    std::size_t QueuedCount() const { return _dialogsQueue.size(); }

private:
    void UpdateDialogParent();
    void OnSceneLoaded(engine::Scene& scene);
    void OnWorldDestroying();
    void OnDialogOpened(DialogType type);
    void OnDialogClosed(DialogType type);

    struct Queued {
        DialogInfo* info;
        std::unique_ptr<DialogInitArgs> args;
    };
    const DialogConfig& _config;
    engine::Container& _diContainer;
    engine::World* _world;
    engine::PrefabLibrary& _prefabs;
    std::map<DialogType, std::unique_ptr<DialogInfo>> _dialogsInfo;
    std::deque<Queued> _dialogsQueue;
    mutable engine::GameObject* _dialogCanvas = nullptr;  // checked with World::IsAlive and its serial before each use
    mutable std::uint64_t _dialogCanvasSerial = 0;
    bool _opening = false;
};

}  // namespace game
