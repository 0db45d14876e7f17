/*
 * Resolves services by walking from this container up through its parents, so the nearest binding
 * wins. A created service is built on first resolve, or in Start when eager, and its pointer is
 * kept in the binding for later calls. Injection walks the same chain for an injector of the
 * component's exact type, then falls back to the component's own Inject.
 */
#include "engine/scene/Container.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/RecoverableError.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

std::string Container::TypeName(const std::type_index& t) {
    int status = 0;
    char* name = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : t.name();
    std::free(name);
    return out;
}

Container::Container(Container* parent, std::string name) : _parent(parent), _name(std::move(name)) {}

Container::~Container() {
    // A service's deleter is stored after those of the services its creation resolved here. If A
    // resolves B while being built, B is stored first and A second, so A is deleted while B still
    // exists.
    for (auto it = _deleters.rbegin(); it != _deleters.rend(); ++it) (*it)();
}

Container::Binding& Container::NewBinding(std::type_index t) {
    if (_byType.count(t)) throw std::logic_error("[" + _name + "] Type bound twice: " + std::string(t.name()));
    // Each binding has its own allocation, so the pointers in `_byType` stay valid when this
    // vector grows.
    _bindings.push_back(std::make_unique<Binding>());
    Binding& b = *_bindings.back();
    b.type = t;
    _byType[t] = &b;
    return b;
}

const Container::Binding* Container::FindBinding(std::type_index t) const {
    for (const Container* c = this; c; c = c->_parent) {
        auto it = c->_byType.find(t);
        if (it != c->_byType.end()) return it->second;
    }
    return nullptr;
}

void* Container::Materialise(Binding& b) {
    if (b.instance) return b.instance;
    if (!b.create) return nullptr;
    if (b.creating) throw std::logic_error("[" + _name + "] Circular dependency on " + std::string(b.type.name()));
    b.creating = true;
    std::function<void()> deleter;
    // Retries keep `creating` set, so cycles are still caught. With a MaxRecoveries of 2, attempts
    // 0 and 1 are logged and retried, and a failure on attempt 2 is rethrown.
    for (int attempt = 0;; ++attempt) {
        try {
            b.instance = b.create(*this, deleter);
            break;
        } catch (const RecoverableError& e) {
            // Its cause is cleared: building the service again goes on with the cleared value.
            if (attempt < MaxRecoveries) {
                Log::Error("[{}] Exception while creating {}: {}", _name, TypeName(b.type), e.what());
                deleter = nullptr;
                continue;
            }
            b.creating = false;
            throw;
        } catch (...) {
            b.creating = false;
            throw;
        }
    }
    b.creating = false;
    if (deleter) _deleters.push_back(std::move(deleter));
    return b.instance;
}

void* Container::ResolveRaw(std::type_index t) {
    for (Container* c = this; c; c = c->_parent) {
        auto it = c->_byType.find(t);
        // Built by the container that holds the binding, so a parent's service gets its
        // dependencies from the parent upwards, never from the child that asked.
        if (it != c->_byType.end()) return c->Materialise(*it->second);
    }
    return nullptr;
}

void Container::Start() {
    for (std::size_t i = 0; i < _bindings.size(); ++i)
        if (_bindings[i]->eager) Materialise(*_bindings[i]);
}

void Container::Inject(Component& component) {
    const std::type_index type(typeid(component));
    for (Container* c = this; c; c = c->_parent) {
        auto it = c->_injectors.find(type);
        if (it != c->_injectors.end()) {
            // Passes the starting container, not the one holding the injector, so a parent's
            // injector still sees the child's bindings.
            it->second(*this, component);
            return;
        }
    }
    component.Inject(*this);
}

void Container::InjectGameObject(GameObject& root) {
    for (auto& c : root.Components())
        if (!c->IsDestroyed()) Inject(*c);
    auto children = root.transform().Children();
    for (Transform* t : children) InjectGameObject(t->gameObject());
}

}  // namespace engine
