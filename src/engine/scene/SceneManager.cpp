/*
 * Builders are stored by address, and a load tears down the current scenes before the builder
 * fills a new one. It can run at once or wait in a queue that is drained at the end of the frame;
 * both ways meet in LoadScene. Objects in the world hold plain pointers to the Scene entries kept
 * here, so objects are destroyed before their scenes.
 */
#include "engine/scene/SceneManager.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <stdexcept>

namespace engine {

SceneManager::SceneManager(World& world) : _world(world), _persistent(std::make_unique<Scene>("DontDestroyOnLoad", true)) {
    _persistent->_loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& address, SceneBuilder builder) { _builders[address] = std::move(builder); }
bool SceneManager::Has(const std::string& address) const { return _builders.count(address) != 0; }

Scene& SceneManager::CreateScene(const std::string& name) {
    _scenes.push_back(std::make_unique<Scene>(name));
    _active = _scenes.back().get();
    _active->_loaded = true;
    return *_active;
}

void SceneManager::UnloadAll() {
    for (auto& s : _scenes) SceneUnloading.Invoke(*s);
    std::vector<GameObject*> doomed;
    for (GameObject* o : _world.RootObjects())
        if (o->GetScene() && !o->GetScene()->Persistent()) doomed.push_back(o);
    _world.DestroyTrees(doomed);  // the scene's objects go together, hooks first
    for (auto& s : _scenes) s->_loaded = false;
    _scenes.clear();
    _active = nullptr;
}

Scene& SceneManager::LoadScene(const std::string& address) {
    auto it = _builders.find(address);
    // Thrown before anything is unloaded, so a wrong address leaves the current scene in place.
    if (it == _builders.end()) throw std::invalid_argument("Unknown scene address: " + address);
    SceneBuilder builder = it->second;  // the builder may register scenes itself
    UnloadAll();
    Scene& scene = CreateScene(address);
    builder(scene);
    _world.ResetLevelTime();
    Log::Info("[SceneManager] Scene {} loaded", address);
    SceneLoaded.Invoke(scene);
    return scene;
}

void SceneManager::LoadSceneAsync(const std::string& address, std::function<void(Scene&)> onLoaded) {
    _pending.push_back({address, std::move(onLoaded)});
}

void SceneManager::ProcessPending() {
    // Taking the list first lets a builder or callback queue another load: it lands in the emptied
    // _pending and waits for the next call.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& p : pending) {
        World::Guard("LoadScene", [&] {
            Scene& s = LoadScene(p.address);
            if (p.onLoaded) p.onLoaded(s);
        });
    }
}

}  // namespace engine
