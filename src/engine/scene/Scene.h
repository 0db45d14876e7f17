#pragma once
// Scene: a named set of root objects built together, with the DI container of its content.
#include <string>

namespace engine {

class Container;

class Scene {
public:
    explicit Scene(std::string name, bool persistent = false) : _name(std::move(name)), _persistent(persistent) {}
    const std::string& Name() const { return _name; }
    // The scene that keeps "survive scene change" objects is never unloaded.
    bool Persistent() const { return _persistent; }
    Container* GetContainer() const { return _container; }
    void SetContainer(Container* c) { _container = c; }
    bool IsLoaded() const { return _loaded; }

private:
    friend class SceneManager;
    std::string _name;
    bool _persistent;
    bool _loaded = false;
    Container* _container = nullptr;
};

}  // namespace engine
