#pragma once
// SceneDocument: builds object trees from scene and prefab documents (format in
// assets/scenes/README.md). Components are created first over the whole tree and their fields read
// afterwards, so references to other objects of the document resolve whatever their order.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {

class World;
class Scene;
class Container;
class Transform;
class GameObject;
class ComponentRegistry;

class SceneDocument {
public:
    // Builds every root of {"objects": [...]} into `scene` (no injection: the scene's installers
    // run after). Problems are appended, each naming file, object and field.
    static std::vector<GameObject*> BuildScene(World& world, const ComponentRegistry& registry, const nlohmann::json& doc,
                                               const std::string& file, Scene& scene, std::vector<std::string>& problems);
    // Builds {"root": {...}} under `parent`, injected by `container`; nullptr when the document
    // has no usable root.
    static GameObject* BuildPrefab(World& world, const ComponentRegistry& registry, const nlohmann::json& doc,
                                   const std::string& file, Transform* parent, Container* container,
                                   std::vector<std::string>& problems);
};

}  // namespace engine
