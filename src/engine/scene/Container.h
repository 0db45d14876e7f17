#pragma once
// Container: dependency injection. Binds services by type (instance, created, factory; lazy or
// eager; single), resolves them through a parent chain, and injects instantiated objects.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;
class World;

class Container {
public:
    explicit Container(Container* parent = nullptr, std::string name = "Container");
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    // Destroys the services it created, newest first.
    ~Container();

    // An existing object the container does not own.
    template <typename T>
    void BindInstance(T& instance) {
        auto& b = NewBinding(typeid(T));
        b.instance = &instance;
    }
    // A service created on first resolve (or at Start when eager) by `create`, owned by the container.
    template <typename T, typename Impl = T, typename F>
    requires std::is_invocable_v<F, Container&>
    void BindSingle(F create, bool eager = false) {
        auto& b = NewBinding(typeid(T));
        b.eager = eager;
        b.create = [create = std::move(create)](Container& c, std::function<void()>& deleter) -> void* {
            std::unique_ptr<Impl> made = create(c);
            Impl* raw = made.release();
            deleter = [raw] { delete raw; };
            return static_cast<T*>(raw);
        };
    }
    // Default-constructed single.
    template <typename T, typename Impl = T>
    void BindSingle(bool eager = false) {
        BindSingle<T, Impl>([](Container&) { return std::make_unique<Impl>(); }, eager);
    }
    // Makes `Alias` (usually an interface) resolve to the already bound `Target`.
    template <typename Alias, typename Target>
    void BindAlias() {
        auto& b = NewBinding(typeid(Alias));
        b.create = [](Container& c, std::function<void()>&) -> void* { return static_cast<Alias*>(&c.Resolve<Target>()); };
    }
    // A factory: every call of Create<T>() makes a new object the caller owns.
    template <typename T, typename F>
    void BindFactory(F factory) {
        _factories[typeid(T)] = [factory = std::move(factory)](Container& c) -> void* { return factory(c).release(); };
    }

    // An injector hands every component of type T instantiated in this container's scope (or a
    // child's) its collaborators. The installer that owns a subsystem registers one per component
    // type, so a subsystem's look-ups sit in one place and a service it requires but nobody bound
    // fails there, naming the binding. Matched on the component's exact type; the nearest
    // container's injector wins, as with bindings.
    template <typename T, typename F>
    requires std::is_invocable_v<F, Container&, T&>
    void BindInjector(F inject) {
        _injectors[typeid(T)] = [inject = std::move(inject)](Container& c, Component& component) {
            inject(c, static_cast<T&>(component));
        };
    }
    // Runs the component's injector, or the component's own Inject when no injector names its type.
    void Inject(Component& component);

    template <typename T>
    T& Resolve() {
        if (T* t = TryResolve<T>()) return *t;
        throw std::runtime_error("[" + _name + "] No binding for " + TypeName(typeid(T)));
    }
    template <typename T>
    T* TryResolve() {
        return static_cast<T*>(ResolveRaw(typeid(T)));
    }
    template <typename T>
    bool HasBinding() const {
        return FindBinding(typeid(T)) != nullptr;
    }
    template <typename T>
    std::unique_ptr<T> Create() {
        for (Container* c = this; c; c = c->_parent) {
            auto it = c->_factories.find(typeid(T));
            if (it != c->_factories.end()) return std::unique_ptr<T>(static_cast<T*>(it->second(*this)));
        }
        throw std::runtime_error("[" + _name + "] No factory for " + std::string(typeid(T).name()));
    }
    // True when the service exists already (never creates it).
    template <typename T>
    bool IsResolved() const {
        const Binding* b = FindBinding(typeid(T));
        return b && b->instance;
    }

    // Creates the eager services, in binding order.
    void Start();
    // Calls Inject(*this) on every component of the object tree.
    void InjectGameObject(GameObject& root);

    Container* Parent() const { return _parent; }
    // "game::GameTasksController" rather than the mangled name, for messages.
    static std::string TypeName(const std::type_index& t);
    const std::string& Name() const { return _name; }

private:
    struct Binding {
        std::type_index type{typeid(void)};
        void* instance = nullptr;
        bool eager = false;
        bool creating = false;
        std::function<void*(Container&, std::function<void()>&)> create;
    };
    Binding& NewBinding(std::type_index t);
    const Binding* FindBinding(std::type_index t) const;
    void* ResolveRaw(std::type_index t);
    void* Materialise(Binding& b);

    Container* _parent;
    std::string _name;
    std::vector<std::unique_ptr<Binding>> _bindings;  // binding order
    std::unordered_map<std::type_index, Binding*> _byType;
    std::unordered_map<std::type_index, std::function<void*(Container&)>> _factories;
    std::unordered_map<std::type_index, std::function<void(Container&, Component&)>> _injectors;
    std::vector<std::function<void()>> _deleters;  // creation order
};

}  // namespace engine
