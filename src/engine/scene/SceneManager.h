#pragma once
// SceneManager: loads scenes by address in place of the loaded ones and keeps persistent objects.
#include "engine/base/Event.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

// Fills a freshly created scene (objects, its container). Registered per address.
using SceneBuilder = std::function<void(Scene& scene)>;

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    void Register(const std::string& address, SceneBuilder builder);
    bool Has(const std::string& address) const;

    // Replaces every loaded scene (except the persistent one) with the scene at `address`.
    // Throws std::invalid_argument for an unknown address.
    Scene& LoadScene(const std::string& address);
    // Same, at the end of the current frame; `onLoaded` then runs with the new scene.
    void LoadSceneAsync(const std::string& address, std::function<void(Scene&)> onLoaded = {});

    Scene* ActiveScene() const { return _active; }
    Scene& PersistentScene() { return *_persistent; }
    // Raised after a scene's builder ran.
    Event<Scene&> SceneLoaded;
    // Raised before a scene's objects are destroyed.
    Event<Scene&> SceneUnloading;

    // Called by the world at the end of each frame.
    void ProcessPending();
    // Creates an empty scene to work in (tests, tools) and makes it active.
    Scene& CreateScene(const std::string& name);

private:
    void UnloadAll();
    World& _world;
    std::map<std::string, SceneBuilder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _persistent;
    Scene* _active = nullptr;
    struct Pending {
        std::string address;
        std::function<void(Scene&)> onLoaded;
    };
    std::vector<Pending> _pending;
};

}  // namespace engine
