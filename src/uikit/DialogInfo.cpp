/*
 * Carries a dialog type from open request to closed window. A request parks its arguments, waits
 * for the template and then its atlases, and goes to the controller's queue, which calls
 * InstantiateDialog when its turn comes. Callers share the same load but only want it finished,
 * not a window. _isReady says the assets are usable, _loadInFlight keeps loads from overlapping,
 * and _isQueued spans the time from request to close or failure.
 */
#include "uikit/DialogInfo.h"

#include "engine/assets/PrefabLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "uikit/Dialog.h"
#include "uikit/DialogController.h"

#include <algorithm>

namespace game {

DialogInfo::DialogInfo(DialogType type, DialogAssetReference reference, DialogController& controller, engine::AssetStore& store)
    : _type(type), _dialogAssetReference(std::move(reference)), _dialogController(controller), _store(store) {}

DialogInfo::~DialogInfo() {
    // Releasing the handles drops their pending completion callbacks as well.
    for (auto& [name, h] : _spriteAtlasesHandlers) h.Release();
    _dialogHandle.Release();
}

void DialogInfo::OpenDialog(std::unique_ptr<DialogInitArgs> args) {
    if (!_isReady) {
        engine::Log::Warning("Trying open dialog without preloading");
        // A second request during the load would otherwise give a second window once it ends.
        if (_isQueued) {
            engine::Log::Warning("Dialog already opened or queued");
            return;
        }
    } else if (_isDialogOpen || _isQueued) {
        engine::Log::Warning("Dialog already opened or queued");
        return;
    }
    LoadAndInstantiate(std::move(args));
}

void DialogInfo::LoadAndInstantiate(std::unique_ptr<DialogInitArgs> args) {
    // A std::function must be copyable and a unique_ptr is not, so the arguments wait in a member
    // and the callback captures only this. Parking and flagging come before LoadDialog because a
    // ready entry runs the callback at once.
    _parkedArgs.push_back(std::move(args));
    _isQueued = true;
    LoadDialog([this] {
        if (_parkedArgs.empty()) return;
        auto a = std::move(_parkedArgs.front());
        _parkedArgs.erase(_parkedArgs.begin());
        _dialogController.AddDialogToQueue(*this, std::move(a));
    });
}

void DialogInfo::AddCaller(const void* caller, std::function<void()> onDialogReadyCallback) {
    // A repeated caller is ignored together with its callback.
    if (std::find(_callers.begin(), _callers.end(), caller) != _callers.end()) return;
    _callers.push_back(caller);
    if (!_isReady) {
        if (onDialogReadyCallback) {
            if (!_onReadyCallback)
                _onReadyCallback = std::move(onDialogReadyCallback);
            else
                _onReadyCallback = [first = std::move(_onReadyCallback), next = std::move(onDialogReadyCallback)] {
                    first();
                    next();
                };
        }
    } else if (onDialogReadyCallback) {
        onDialogReadyCallback();
    }
    if (!_isLoading) {
        _isLoading = true;
        LoadDialog({});
    }
}

void DialogInfo::RemoveCaller(const void* caller) {
    // Removing the last caller frees nothing by itself; the release check runs when the dialog
    // closes.
    _callers.erase(std::remove(_callers.begin(), _callers.end(), caller), _callers.end());
}

void DialogInfo::LoadDialog(std::function<void()> callback) {
    if (_isReady) {
        if (callback) callback();
        return;
    }
    // Listed before the load starts, so the callback is in place however soon the load ends.
    if (callback) _loadCallbacks.push_back(std::move(callback));
    StartLoad();
}

void DialogInfo::StartLoad() {
    if (_loadInFlight) return;  // join the running load
    _loadInFlight = true;
    _dialogHandle.Release();
    _dialogHandle = _store.LoadAssetAsync(_dialogAssetReference.AssetGUID);
    _dialogHandle.Completed([this](const engine::AssetHandle&) { OnDialogLoaded(); });
}

void DialogInfo::OnDialogLoaded() {
    // A null result is the sign of a failed load. Release clears this raw pointer along with the
    // handle it came from.
    _template = _dialogHandle.Result();
    if (!_template) {
        LoadFailed("Requested dialog don`t loaded");
        return;
    }
    // The atlases the template's dialog component lists ("atlases": [{"Reference", "Name"}]).
    _atlasList.clear();
    // Only components on the root are searched, not those of child objects, and entries without a
    // Reference are skipped.
    const auto& doc = _template->document;
    if (doc.contains("root") && doc["root"].contains("components") && doc["root"]["components"].is_array())
        for (const auto& c : doc["root"]["components"])
            if (c.contains("fields") && c["fields"].contains("atlases") && c["fields"]["atlases"].is_array())
                for (const auto& a : c["fields"]["atlases"])
                    if (a.is_object() && a.value("Reference", "") != "")
                        _atlasList.emplace_back(a.value("Reference", ""), a.value("Name", ""));
    LoadNextAtlas(0);
}

void DialogInfo::LoadNextAtlas(std::size_t index) {
    // Atlases load one after another: with two, the calls run with index 0, 1 and 2, and the last
    // one finishes the load. An empty list finishes at once.
    if (index >= _atlasList.size()) {
        // Both flags change before any callback runs, so a callback that asks for this dialog
        // again finds it ready and starts no second load.
        _isReady = true;
        _loadInFlight = false;
        if (auto ready = std::move(_onReadyCallback)) {
            _onReadyCallback = nullptr;
            ready();
        }
        // Moved to a local first, so callbacks that add new requests cannot change the list being
        // walked.
        auto waiting = std::move(_loadCallbacks);
        _loadCallbacks.clear();
        for (auto& cb : waiting) cb();
        return;
    }
    const auto& [reference, name] = _atlasList[index];
    engine::AssetHandle h = _store.LoadAssetAsync(reference);
    _spriteAtlasesHandlers[name].Release();
    _spriteAtlasesHandlers[name] = h;
    h.Completed([this, index](const engine::AssetHandle& done) {
        if (done.Status() != engine::AsyncOperationStatus::Succeeded)
            LoadFailed("Dialog sprites was not loaded.");
        else
            LoadNextAtlas(index + 1);
    });
}

void DialogInfo::LoadFailed(const std::string& message) {
    engine::Log::Error(message);
    // The waiting open requests are dropped and the entry stays not ready; a later request retries.
    _loadCallbacks.clear();
    // Parked arguments go together with their callbacks, otherwise a later request would open with
    // stale ones. _onReadyCallback is kept and runs if a later load succeeds.
    _parkedArgs.clear();
    _isQueued = false;
    _loadInFlight = false;
    Release();
}

void DialogInfo::InstantiateDialog(std::unique_ptr<DialogInitArgs> args) {
    std::string name = DialogTypeName(_type);
    // Clears the queued flag so the dialog can be requested again, and destroys a half-made
    // object. DialogOpened is not raised, so play is not held for a window that never appeared.
    auto fail = [&](engine::GameObject* o, const std::string& why) {
        engine::Log::Error("[Dialog controller] {} not opened: {}", name, why);
        if (o) o->GetWorld().DestroyImmediate(*o);
        _isQueued = false;
    };
    if (!_template) {
        fail(nullptr, "its template is not loaded");
        return;
    }
    engine::Container& container = _dialogController.ContainerForDialogs();
    engine::GameObject* o = _dialogController.Prefabs().Instantiate(*_template, _dialogController.DialogParent(), &container);
    Dialog* dialog = o ? o->GetComponent<Dialog>() : nullptr;
    if (!dialog) {
        fail(o, "the asset's root has no dialog component");
        return;
    }
    // Handed over before Setup, so the arguments are in place when it runs.
    dialog->TakeArgs(std::move(args));
    try {
        dialog->Setup(_type, [this](DialogType t) { OnDialogClosed(t); });
    } catch (...) {
        fail(o, "its appear animation is unknown");
        throw;
    }
    _instance = dialog;
    // Set before the event, so listeners that ask already see the dialog as open.
    _isDialogOpen = true;
    DialogOpened.Invoke(_type);
    engine::Log::Debug("[Dialog controller] {} opened", name);
}

void DialogInfo::OnDialogClosed(DialogType type) {
    // Cleared before the event because the controller opens the next dialog from its handler and
    // would otherwise still count this one as open.
    _isDialogOpen = false;
    _isQueued = false;
    _instance = nullptr;
    DialogClosed.Invoke(type);
    // Checked after the listeners, so a dialog that one of them has already reopened keeps its
    // template.
    TryReleaseDialog();
    engine::Log::Debug("[Dialog controller] {} closed", DialogTypeName(_type));
}

void DialogInfo::TryReleaseDialog() {
    if (!HasCallers() && !_isDialogOpen) Release();
}

void DialogInfo::Release() {
    for (auto& [name, h] : _spriteAtlasesHandlers) h.Release();
    _spriteAtlasesHandlers.clear();
    _dialogHandle.Release();
    _template = nullptr;
    _isReady = false;
}

}  // namespace game
