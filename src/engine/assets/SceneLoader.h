#pragma once
// SceneLoader: registers scene documents of the catalogue with the scene manager. Loading one
// builds its objects, gives the scene its own DI container (falling back to the application-wide
// one), runs the scene's installers in document order, starts the container and injects every
// object of the scene. The container lives as long as its scene.
#include "engine/scene/Container.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;
class Scene;
class AssetStore;
class ComponentRegistry;

class SceneLoader {
public:
    SceneLoader(World& world, AssetStore& store, const ComponentRegistry& registry, Container& appContainer);
    ~SceneLoader();

    // Registers the catalogue scene (by address or id); false when the catalogue has no such scene.
    bool RegisterScene(const std::string& addressOrId);
    // Registers every scene of the catalogue.
    void RegisterAllScenes();

    // Builds a scene document into `scene` (used by the registered builders; tests call it).
    void BuildInto(Scene& scene, const std::string& file);

    Container* CurrentSceneContainer() const { return _sceneContainer.get(); }

private:
    World& _world;
    AssetStore& _store;
    const ComponentRegistry& _registry;
    Container& _appContainer;
    std::unique_ptr<Container> _sceneContainer;
};

}  // namespace engine
