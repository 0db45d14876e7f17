#pragma once
// PrefabLibrary: turns loaded prefab assets into object trees, injected through the container of
// the scene they are made in, so that injected initialisers run.
#include <string>
#include <vector>

namespace engine {

class World;
class Container;
class Transform;
class GameObject;
class ComponentRegistry;
struct LoadedAsset;

class PrefabLibrary {
public:
    PrefabLibrary(World& world, const ComponentRegistry& registry) : _world(world), _registry(registry) {}

    // A new copy of the prefab under `parent`; nullptr (with the reasons logged) when the asset is
    // not a usable prefab. Authoring problems are logged and the rest of the tree is still built.
    GameObject* Instantiate(const LoadedAsset& asset, Transform* parent, Container* container);
    // Same, collecting the problems instead of logging them (data checks).
    GameObject* Instantiate(const LoadedAsset& asset, Transform* parent, Container* container,
                            std::vector<std::string>& problems);

    World& GetWorld() const { return _world; }
    const ComponentRegistry& Registry() const { return _registry; }

private:
    World& _world;
    const ComponentRegistry& _registry;
};

}  // namespace engine
