/*
 * Registers catalogue scenes with the world's scene manager and builds a scene when its callback
 * runs. BuildInto() makes a new service container, builds the objects from the document, lets
 * their installers add bindings, starts the container and injects the roots last. The loader owns
 * the container; the scene receives only a bare pointer to it.
 */
#include "engine/assets/SceneLoader.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/SceneDocument.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Installer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

namespace engine {

SceneLoader::SceneLoader(World& world, AssetStore& store, const ComponentRegistry& registry, Container& appContainer)
    : _world(world), _store(store), _registry(registry), _appContainer(appContainer) {}

SceneLoader::~SceneLoader() = default;

bool SceneLoader::RegisterScene(const std::string& addressOrId) {
    const CatalogEntry* entry = _store.FindScene(addressOrId);
    if (!entry) {
        Log::Error("[SceneLoader] No scene \"{}\" in the catalogue", addressOrId);
        return false;
    }
    std::string file = entry->file.string();
    // The file path is copied into the callback, but the loader is captured as a bare `this` and
    // must outlive the registration.
    _world.Scenes().Register(entry->address, [this, file](Scene& scene) { BuildInto(scene, file); });
    return true;
}

void SceneLoader::RegisterAllScenes() {
    for (const auto& e : _store.Entries())
        if (e->kind == AssetKind::Scene) RegisterScene(e->address);
}

void SceneLoader::BuildInto(Scene& scene, const std::string& file) {
    // The previous scene's objects are gone by now; its services go with them.
    _sceneContainer.reset();
    // The reset above matters: assignment alone would construct the new container while the old
    // one still existed.
    _sceneContainer = std::make_unique<Container>(&_appContainer, "Scene " + scene.Name());
    scene.SetContainer(_sceneContainer.get());

    CatalogEntry entry{file, AssetKind::Scene, file, {}, scene.Name()};
    nlohmann::json doc;
    std::string error;
    if (!_store.ReadAsset(entry, doc, error)) {
        // The scene is left without objects but already has its new container.
        Log::Error("[SceneLoader] Scene {} not built: {}", scene.Name(), error);
        return;
    }
    std::vector<std::string> problems;
    std::vector<GameObject*> roots = SceneDocument::BuildScene(_world, _registry, doc, file, scene, problems);
    for (const auto& p : problems) Log::Error("[SceneLoader] {}", p);

    std::vector<Installer*> installers;
    for (GameObject* r : roots)
        for (Installer* i : r->GetComponentsInChildren<Installer>(true)) installers.push_back(i);
    Container& c = *_sceneContainer;
    // Separate loops, so each installer has had its turn to bind before the container starts,
    // whatever their order.
    for (Installer* i : installers) World::Guard("InstallBindings", [&] { i->InstallBindings(c); });
    World::Guard("Container.Start", [&] { c.Start(); });
    for (Installer* i : installers) World::Guard("Installer.OnContainerStarted", [&] { i->OnContainerStarted(c); });
    for (GameObject* r : roots)
        if (_world.IsAlive(r)) c.InjectGameObject(*r);
}

}  // namespace engine
