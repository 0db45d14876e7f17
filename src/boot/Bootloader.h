#pragma once
// Bootloader: the loading scene's boot object: covers the screen, starts the outside services,
// offers the reset-progress dialog when compensation is owed, preloads the asset groups and then
// loads the game scene in place of the loading scene.
#include "engine/assets/AssetStore.h"
#include "engine/scene/Component.h"
#include "uikit/DialogType.h"

#include <memory>
#include <string>

namespace engine {
class Container;
class Scene;
}  // namespace engine

namespace game {

class ServicesInitiator;
class RemoteAssetPreloader;
class LoadingCurtain;
class IDialogController;
class IPlayerResourceService;

class Bootloader final : public engine::Component {
public:
    Bootloader();
    ~Bootloader() override;

    void SetLoadingSceneName(std::string address) { _loadingSceneName = std::move(address); }
    const std::string& LoadingSceneName() const { return _loadingSceneName; }

    void Inject(engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

    bool CanLoadScene() const { return _canLoadScene; }
    bool SceneLoadRequested() const { return _sceneLoadRequested; }
    RemoteAssetPreloader* Preloader() const { return _remoteAssetPreloader.get(); }

private:
    void OnAllServicesInitialized();
    void OnAllDependenciesResolved() { TryLoadScene(); }
    void OnDialogClosed(DialogType type);
    void TryLoadScene();

    std::string _loadingSceneName = "game";
    engine::Container* _appContainer = nullptr;
    std::unique_ptr<ServicesInitiator> _servicesInitiator;
    std::unique_ptr<RemoteAssetPreloader> _remoteAssetPreloader;
    std::unique_ptr<IPlayerResourceService> _compensationResources;  // the dialog's own, over the same store
    IDialogController* _dialogController = nullptr;
    LoadingCurtain* _loadingCurtain = nullptr;
    bool _canLoadScene = true;
    bool _sceneLoadRequested = false;
    bool _paced = true;  // false on a reload of the content
};

}  // namespace game
