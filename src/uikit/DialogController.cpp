/*
 * Owns one DialogInfo per configured type and decides when each may create its window. OpenDialog
 * hands the request to its entry, which loads what it needs and comes back through
 * AddDialogToQueue; TryOpenDialog then runs queued requests while no dialog is open. The entries'
 * opened and closed events return here, where they hold or release play, are passed on to outside
 * listeners and, on closing, advance the queue.
 */
#include "uikit/DialogController.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/PrefabLibrary.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "uikit/PlayPause.h"

#include <stdexcept>

namespace game {

// The config is kept by reference and has to outlive the controller. Entries are made only here
// and never erased, so pointers from Info stay valid as long as the controller does.
DialogController::DialogController(const DialogConfig& config, engine::World& world, engine::AssetStore& store,
                                   engine::PrefabLibrary& prefabs, engine::Container& container)
    : _config(config), _diContainer(container), _world(&world), _prefabs(prefabs) {
    for (const auto& pair : _config.Dialogs) {
        auto info = std::make_unique<DialogInfo>(pair.Key, pair.Value, *this, store);
        info->DialogOpened.Subscribe(this, &DialogController::OnDialogOpened);
        info->DialogClosed.Subscribe(this, &DialogController::OnDialogClosed);
        _dialogsInfo[pair.Key] = std::move(info);
    }
    _world->Scenes().SceneLoaded.Subscribe(this, &DialogController::OnSceneLoaded);
    _world->Destroying.Subscribe(this, &DialogController::OnWorldDestroying);
    UpdateDialogParent();
}

DialogController::~DialogController() {
    // _world is null here if the world went first; OnWorldDestroying has then already
    // unsubscribed.
    if (_world) {
        _world->Scenes().SceneLoaded.Unsubscribe(this, &DialogController::OnSceneLoaded);
        _world->Destroying.Unsubscribe(this, &DialogController::OnWorldDestroying);
    }
}

void DialogController::OnWorldDestroying() {
    _world->Scenes().SceneLoaded.Unsubscribe(this, &DialogController::OnSceneLoaded);
    _world->Destroying.Unsubscribe(this, &DialogController::OnWorldDestroying);
    _world = nullptr;
    _dialogCanvas = nullptr;
}

void DialogController::OnSceneLoaded(engine::Scene&) { UpdateDialogParent(); }

void DialogController::UpdateDialogParent() {
    _dialogCanvas = _world ? _world->FindWithTag(_config.AllScenesDialogCanvasTag) : nullptr;
    _dialogCanvasSerial = _dialogCanvas ? _dialogCanvas->Serial() : 0;
}

engine::Transform* DialogController::DialogParent() const {
    if (!_world) return nullptr;
    // The address of a destroyed canvas may be reused by a new object, which the serial comparison
    // detects. IsAlive has to come first, so that Serial is not called on a dead object.
    if (!_world->IsAlive(_dialogCanvas) || _dialogCanvas->Serial() != _dialogCanvasSerial) {
        _dialogCanvas = _world->FindWithTag(_config.AllScenesDialogCanvasTag);
        _dialogCanvasSerial = _dialogCanvas ? _dialogCanvas->Serial() : 0;
    }
    return _dialogCanvas ? &_dialogCanvas->transform() : nullptr;
}

engine::Container& DialogController::ContainerForDialogs() const {
    // The dialogs of the game scene inject that scene's services.
    if (_world) {
        engine::Scene* scene = _world->Scenes().ActiveScene();
        engine::Transform* parent = DialogParent();
        // The scene holding the dialog parent wins over the active scene, but only if it has a
        // container of its own.
        if (parent && parent->gameObject().GetScene() && parent->gameObject().GetScene()->GetContainer())
            scene = parent->gameObject().GetScene();
        if (scene && scene->GetContainer()) return *scene->GetContainer();
    }
    return _diContainer;
}

DialogInfo* DialogController::Info(DialogType type) const {
    auto it = _dialogsInfo.find(type);
    return it == _dialogsInfo.end() ? nullptr : it->second.get();
}

void DialogController::OpenDialog(DialogType type, std::unique_ptr<DialogInitArgs> args) {
    DialogInfo* info = Info(type);
    if (!info) throw std::runtime_error("Called dialog was not added to config");
    if (!args) throw std::invalid_argument(DialogTypeName(type) + " receive args, but args is null");
    info->OpenDialog(std::move(args));
}

void DialogController::AddCaller(const void* caller, DialogType type, std::function<void()> onDialogReady) {
    DialogInfo* info = Info(type);
    if (!info) throw std::runtime_error("Called dialog was not added to config");
    info->AddCaller(caller, std::move(onDialogReady));
}

void DialogController::RemoveCaller(const void* caller, DialogType type) {
    // A type without an entry is ignored here, whereas AddCaller throws for it.
    if (DialogInfo* info = Info(type)) info->RemoveCaller(caller);
}

bool DialogController::IsDialogOpened(DialogType type) const {
    DialogInfo* info = Info(type);
    return info && info->IsDialogOpen();
}

bool DialogController::IsAnyDialogOpened() const {
    for (const auto& [type, info] : _dialogsInfo)
        if (info->IsDialogOpen()) return true;
    return false;
}

bool DialogController::IsAnyDialogQueued() const {
    if (!_dialogsQueue.empty()) return true;
    // Requests still loading are not in _dialogsQueue yet and show only as the entry's queued
    // flag. That flag stays set while the dialog is open, so open ones are filtered out.
    for (const auto& [type, info] : _dialogsInfo)
        if (info->IsQueued() && !info->IsDialogOpen()) return true;
    return false;
}

void DialogController::AddDialogToQueue(DialogInfo& info, std::unique_ptr<DialogInitArgs> args) {
    _dialogsQueue.push_back({&info, std::move(args)});
    TryOpenDialog();
}

void DialogController::TryOpenDialog() {
    // The entry counts as open only near the end of InstantiateDialog, so IsAnyDialogOpened alone
    // would let a nested call start a second window. A request added meanwhile stays queued for
    // the loop below or the next close.
    if (_opening) return;  // a dialog being created opens no other one from inside
    // One action per call; an action that opened nothing (a broken asset) lets the next one go.
    while (!_dialogsQueue.empty() && !IsAnyDialogOpened()) {
        // Taken off the queue before it runs, so a request that throws is not tried again.
        Queued q = std::move(_dialogsQueue.front());
        _dialogsQueue.pop_front();
        _opening = true;
        try {
            q.info->InstantiateDialog(std::move(q.args));
        } catch (...) {
            // Without this reset one exception would block every later opening.
            _opening = false;
            throw;
        }
        _opening = false;
    }
}

void DialogController::OnDialogOpened(DialogType type) {
    // A modal dialog holds play: nothing drives, collects or earns behind it. The reset-progress
    // dialog comes before play, while the boot still downloads behind it: that must go on.
    if (_world && type != DialogType::RESET_PROGRESS_DIALOG) PlayPause::Of(*_world).Hold(PlayPause::Reason::Dialog);
    // Raised after the hold, so listeners already find play stopped.
    DialogOpened.Invoke(type);
}

void DialogController::OnDialogClosed(DialogType type) {
    DialogClosed.Invoke(type);
    // The next dialog opens before the hold is checked, so play does not run for a moment between
    // two dialogs. With TASKS queued behind SETTINGS, closing SETTINGS opens TASKS here, the check
    // below sees an open dialog, and the time scale stays 0.
    TryOpenDialog();
    if (_world && !IsAnyDialogOpened()) PlayPause::Of(*_world).Release(PlayPause::Reason::Dialog);
}

}  // namespace game
