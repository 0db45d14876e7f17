#pragma once
// DialogInfo: the dialog system's entry for one dialog type: loads its template (and sprite
// atlases) on demand, keeps it while callers are registered, creates the window when its queued
// request runs, and releases everything when it closes with no caller left.
#include "engine/assets/AssetStore.h"
#include "engine/base/Event.h"
#include "uikit/DialogConfig.h"
#include "uikit/DialogInitArgs.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class DialogController;
class Dialog;

class DialogInfo {
public:
    DialogInfo(DialogType type, DialogAssetReference reference, DialogController& controller, engine::AssetStore& store);
    ~DialogInfo();
    DialogInfo(const DialogInfo&) = delete;
    DialogInfo& operator=(const DialogInfo&) = delete;

    engine::Event<DialogType> DialogOpened;
    engine::Event<DialogType> DialogClosed;

    bool IsDialogOpen() const { return _isDialogOpen; }
    bool IsReady() const { return _isReady; }
    bool IsQueued() const { return _isQueued; }
    bool HasCallers() const { return !_callers.empty(); }
    DialogType Type() const { return _type; }
    Dialog* OpenInstance() const { return _instance; }

    void OpenDialog(std::unique_ptr<DialogInitArgs> args);
    void AddCaller(const void* caller, std::function<void()> onDialogReadyCallback);
    void RemoveCaller(const void* caller);
    // The queued action: creates the window under the dialog parent.
    void InstantiateDialog(std::unique_ptr<DialogInitArgs> args);
    void Release();

private:
    void LoadAndInstantiate(std::unique_ptr<DialogInitArgs> args);
    void LoadDialog(std::function<void()> callback);
    void StartLoad();
    void OnDialogLoaded();
    void LoadNextAtlas(std::size_t index);
    void LoadFailed(const std::string& message);
    void OnDialogClosed(DialogType type);
    void TryReleaseDialog();

    DialogType _type;
    DialogAssetReference _dialogAssetReference;
    DialogController& _dialogController;
    engine::AssetStore& _store;
    std::vector<const void*> _callers;
    std::map<std::string, engine::AssetHandle> _spriteAtlasesHandlers;
    std::vector<std::pair<std::string, std::string>> _atlasList;  // (reference, name) of the template
    engine::AssetHandle _dialogHandle;
    const engine::LoadedAsset* _template = nullptr;
    std::function<void()> _onReadyCallback;                    // callers waiting for the load
    std::vector<std::function<void()>> _loadCallbacks;         // LoadDialog requests waiting for the load
    std::vector<std::unique_ptr<DialogInitArgs>> _parkedArgs;  // open requests waiting for the load
    bool _isReady = false;
    bool _isLoading = false;  // a caller started the preload (never cleared)
    bool _loadInFlight = false;
    bool _isQueued = false;
    bool _isDialogOpen = false;
    Dialog* _instance = nullptr;
};

}  // namespace game
