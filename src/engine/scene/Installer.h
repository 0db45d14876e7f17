#pragma once
// Installer: a scene component that adds its bindings to the scene's DI container before the
// scene's objects are injected; the hook after the container's start re-applies what needs it.
#include "engine/scene/Component.h"

namespace engine {

class Container;

class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
    // After the container created its eager services.
    virtual void OnContainerStarted(Container&) {}
};

}  // namespace engine
