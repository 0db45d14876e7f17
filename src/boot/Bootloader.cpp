/*
 * Runs the boot as a chain of events. Inject finds the application-wide container, and Start
 * builds the services initiator and the preloader and listens to both. When the services are up, a
 * reset dialog may be opened and the preload begins. The scene load waits for two conditions,
 * resolved dependencies and no dialog holding it back; both paths end in TryLoadScene, which lets
 * one request through.
 */
#include "boot/Bootloader.h"

#include "analytics/MetricsHub.h"
#include "boot/DownloadProgressView.h"
#include "boot/LoadingCurtain.h"
#include "boot/ProjectContext.h"
#include "boot/RemoteAssetPreloader.h"
#include "boot/ServicesInitiator.h"
#include "core/save/IDataProvider.h"
#include "core/utils/IDelayedCallbackService.h"
#include "economy/DataBaseResetter.h"
#include "economy/PlayerResourceService.h"
#include "engine/base/Log.h"
#include "engine/base/RecoverableError.h"
#include "engine/scene/Container.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/FrameRateSettings.h"
#include "platform/ISocialService.h"
#include "ui/ResetProgressDialogArgs.h"
#include "uikit/IDialogController.h"

namespace game {

// Constructor and destructor are defined here because the header only forward-declares the types
// held by its unique_ptr members, and destroying those needs the full types.
Bootloader::Bootloader() = default;
Bootloader::~Bootloader() = default;

void Bootloader::Inject(engine::Container& container) {
    // The boot resolves only from the application-wide container.
    if (auto* project = container.TryResolve<ProjectContext>()) {
        // Without a project context this pointer stays null, and Start then logs an error and does
        // nothing further.
        _appContainer = &project->Container;
        _paced = !project->Reload;
    }
}

void Bootloader::Start() {
    if (!_appContainer) {
        engine::Log::Error("[Bootloader] No application-wide container; the boot cannot run");
        return;
    }
    engine::Container& app = *_appContainer;
    engine::World& world = GetWorld();

    _servicesInitiator = std::make_unique<ServicesInitiator>(
        app.Resolve<platform::ISocialService>(), app.Resolve<IDelayedCallbackService>(), MetricsHub::Instance(), _paced);
    _remoteAssetPreloader = std::make_unique<RemoteAssetPreloader>(app.Resolve<engine::AssetStore>(), _paced);
    // The curtain may be missing from the scene; each later use tests for null, so the boot also
    // runs without it.
    _loadingCurtain = world.FindObjectOfType<LoadingCurtain>();
    if (_loadingCurtain) {
        _loadingCurtain->Show(0);
        if (auto* view = _loadingCurtain->LoadingProgressView()) view->Subscribe(*_remoteAssetPreloader);
    }
    if (auto* frameRate = world.GetSystem<engine::FrameRateSettings>()) frameRate->targetFrameRate = 60;

    // The preload is started from the first handler, so the second event is already being listened
    // to by the time downloading begins.
    _servicesInitiator->AllServicesInitialized.Subscribe(this, &Bootloader::OnAllServicesInitialized);
    _remoteAssetPreloader->AllDependenciesResolved.Subscribe(this, &Bootloader::OnAllDependenciesResolved);
    // The boot object goes with the loading scene, the curtain stays: the first scene load after
    // the start hides the curtain through a handler that holds no reference to this object.
    LoadingCurtain* curtain = _loadingCurtain;
    // The handler has to know its own token to unsubscribe, but the token exists only once
    // Subscribe has returned. The shared value is captured first and filled in afterwards.
    auto token = std::make_shared<engine::EventToken>(0);
    engine::World* w = &world;
    *token = world.Scenes().SceneLoaded.Subscribe([w, curtain, token](engine::Scene&) {
        // Copies first: unsubscribing may free this handler and its captures.
        engine::World* ww = w;
        LoadingCurtain* c = curtain;
        engine::EventToken t = *token;
        ww->Scenes().SceneLoaded.Unsubscribe(t);
        // The curtain is looked up again and compared by address before it is used, since it may
        // have been destroyed in the meantime.
        if (c && ww->FindObjectOfType<LoadingCurtain>() == c) c->Hide(0.5f);
    });
}

void Bootloader::OnAllServicesInitialized() {
    engine::Container& app = *_appContainer;
    auto& resetter = app.Resolve<DataBaseResetter>();
    if (engine::RetryRecovering("Bootloader", [&] { return resetter.NeedToIssueCompensation(); })) {
        // Holds back the scene load while the dialog is open. The preload below starts regardless,
        // so downloading goes on behind the dialog.
        _canLoadScene = false;
        _dialogController = &app.Resolve<IDialogController>();
        auto& data = app.Resolve<IDataProvider>();
        _compensationResources = std::make_unique<PlayerResourceService>(data);
        // Subscribed before the dialog opens, so that its closing cannot be missed.
        _dialogController->DialogClosed.Subscribe(this, &Bootloader::OnDialogClosed);
        _dialogController->OpenDialog(DialogType::RESET_PROGRESS_DIALOG,
                                      std::make_unique<ResetProgressDialogArgs>(resetter, *_compensationResources));
    }
    StartRoutine(_remoteAssetPreloader->DownloadDependencies());
}

void Bootloader::OnDialogClosed(DialogType type) {
    // The event also reports other dialogs; closing one of those must not release the scene load.
    if (type != DialogType::RESET_PROGRESS_DIALOG) return;
    _dialogController->DialogClosed.Unsubscribe(this, &Bootloader::OnDialogClosed);
    _canLoadScene = true;
    TryLoadScene();
}

void Bootloader::TryLoadScene() {
    // Called both when the preload ends and when the dialog closes. If the preload ends first,
    // this returns because of _canLoadScene, and the later closing gets through; in the other
    // order, the roles swap.
    if (!_remoteAssetPreloader || !_remoteAssetPreloader->IsAllDependenciesResolved() || !_canLoadScene) return;
    if (_sceneLoadRequested) return;
    _sceneLoadRequested = true;
    if (_loadingCurtain)
        if (auto* view = _loadingCurtain->LoadingProgressView()) view->Unsubscribe(*_remoteAssetPreloader);
    engine::Log::Info("[Bootloader] Loading scene {}", _loadingSceneName);
    auto& store = _appContainer->Resolve<engine::AssetStore>();
    engine::AssetHandle handle = store.LoadSceneAsync(_loadingSceneName);
    handle.Completed([](const engine::AssetHandle& h) {
        // The callback receives a const handle, so a copy is made to call Release on.
        engine::AssetHandle done = h;
        done.Release();
    });
}

// The curtain's view can outlive this object, which owns the preloader, so the subscription
// between them is taken back here too. The scene load may have done so already.
void Bootloader::OnDestroy() {
    if (_dialogController) _dialogController->DialogClosed.Unsubscribe(this, &Bootloader::OnDialogClosed);
    if (_loadingCurtain && _remoteAssetPreloader && GetWorld().IsAlive(&_loadingCurtain->gameObject()))
        if (auto* view = _loadingCurtain->LoadingProgressView()) view->Unsubscribe(*_remoteAssetPreloader);
}

}  // namespace game
