/*
 * Links a component to its object and world, and turns changes of its enabled flag into lifecycle
 * calls. Routines are started in the world's scheduler with the component as owner, which lets
 * them be stopped together.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }
World& Component::GetWorld() const { return _gameObject->GetWorld(); }
const Time& Component::GetTime() const { return _gameObject->GetWorld().GetTime(); }

bool Component::IsActiveAndEnabled() const { return _enabled && !_destroyed && _gameObject->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    World& w = GetWorld();
    // While the world is building or the object is inactive, only the flag changes and no hook
    // runs from here.
    if (w._buildDepth > 0 || !_gameObject->ActiveInHierarchy()) return;
    if (enabled) {
        // A component first enabled late still gets Awake once, before the world enables it.
        if (!_awoken) {
            _awoken = true;
            World::Guard("Awake", [this] { Awake(); });
        }
        w.ComponentEnabled(*this);
    } else if (_enabledCalled) {
        w.ComponentDisabled(*this);
    }
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps the part after the last scope: "game::Truck" becomes "Truck".
    auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroyed) return {};
    return GetWorld().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) {
    if (handle.Id() != 0 && _gameObject) GetWorld().Routines().Stop(handle.Id());
    handle.Reset();
}

void Component::StopAllRoutines() { GetWorld().Routines().StopAllOf(this); }

}  // namespace engine
