#pragma once
// StateMachine: the owner keeps one object per state; SwitchState<T>() exits the current state
// and, when its exit calls back, enters the first state of type T. The states' type needs only
// Enter() and Exit(callback), so a subsystem's own state base serves as TState.
#include "engine/base/Event.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit(std::function<void()> onComplete) = 0;
};

class IStateSwitcher {
public:
    virtual ~IStateSwitcher() = default;
    virtual void SwitchState(std::type_index stateType) = 0;
};

template <typename TState = IState>
class StateMachine : public IStateSwitcher {
public:
    TState& AddState(std::unique_ptr<TState> s) {
        _states.push_back(std::move(s));
        return *_states.back();
    }
    template <typename T>
    void SwitchState() {
        SwitchState(std::type_index(typeid(T)));
    }

    void SwitchState(std::type_index type) override {
        TState* next = Find(type);
        if (!next) return;
        if (!_current) {
            Activate(next);
            return;
        }
        TState* leaving = _current;
        // A late callback of an exit that was superseded is ignored.
        auto ticket = ++_switchTicket;
        leaving->Exit([this, next, ticket] {
            if (ticket == _switchTicket) Activate(next);
        });
    }
    // Makes a state current without entering it, for an owner that enters it when it starts.
    template <typename T>
    void Select() {
        Select(std::type_index(typeid(T)));
    }
    void Select(std::type_index type) {
        if (TState* s = Find(type)) {
            ++_switchTicket;
            _current = s;
        }
    }
    // The exit under way (if any) no longer enters its next state when it calls back: for an owner
    // that stops, or exits the current state itself.
    void CancelPendingSwitch() { ++_switchTicket; }
    // No current state, and no pending switch.
    void Reset() {
        ++_switchTicket;
        _current = nullptr;
    }
    TState* Current() const { return _current; }
    // The current state's type; void while there is none.
    std::type_index CurrentType() const { return _current ? std::type_index(typeid(*_current)) : std::type_index(typeid(void)); }
    template <typename T>
    bool IsIn() const {
        return _current && typeid(*_current) == typeid(T);
    }
    template <typename T>
    T* Get() const {
        return dynamic_cast<T*>(Find(typeid(T)));
    }
    const std::vector<std::unique_ptr<TState>>& States() const { return _states; }

    // Raised with the new state's type after it is entered.
    Event<std::type_index> StateSwitched;

private:
    TState* Find(std::type_index type) const {
        for (auto& s : _states)
            if (std::type_index(typeid(*s)) == type) return s.get();
        return nullptr;
    }
    void Activate(TState* next) {
        _current = next;
        next->Enter();
        StateSwitched.Invoke(std::type_index(typeid(*next)));
    }
    std::vector<std::unique_ptr<TState>> _states;
    TState* _current = nullptr;
    unsigned _switchTicket = 0;
};

}  // namespace engine
