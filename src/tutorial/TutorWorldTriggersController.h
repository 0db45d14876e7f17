#pragma once
// TutorWorldTriggersController: round areas in the world that report a truck entering or leaving;
// tutorial steps subscribe to them by trigger and event type.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "tutorial/TutorData.h"

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace game {

class TutorStep;

class TutorWorldTrigger final : public engine::Component {
public:
    enum class EventType : int { None = 0, OnEnter = 1, OnExit = 2 };
    static constexpr float CheckInterval = 0.1f;  // seconds between looks for trucks

    void Configure(TutorWorldTriggerId id, float radius) {
        _triggerId = id;
        _radius = radius;
    }
    TutorWorldTriggerId Id() const { return _triggerId; }
    // Looks for trucks now (the controller's tests and Update).
    void Check();
    void Update() override;

    engine::Event<TutorWorldTriggerId, EventType> Triggered;

private:
    TutorWorldTriggerId _triggerId = TutorWorldTriggerId::None;
    float _radius = 5;
    float _clock = 0;
    std::set<const engine::GameObject*> _inside;
};

class TutorWorldTriggersController final : public engine::Component {
public:
    using EventType = TutorWorldTrigger::EventType;
    using Callback = std::function<void()>;

    void Build(const TutorData& data);
    void Subscribe(TutorWorldTriggerId id, EventType type, TutorStep& subscriber, Callback callback);
    void Unsubscribe(TutorWorldTriggerId id, EventType type, TutorStep& subscriber);
    // std::out_of_range when the trigger is not authored.
    engine::Transform& GetTriggerTransform(TutorWorldTriggerId id);
    const std::vector<TutorWorldTrigger*>& Triggers() const { return _triggers; }

private:
    // One event per trigger and kind of crossing; each step's tokens, so a step can leave alone.
    struct Subscribers {
        engine::Event<> Crossed;
        std::multimap<const TutorStep*, engine::EventToken> Tokens;
    };
    void OnTriggered(TutorWorldTriggerId id, EventType type);

    std::vector<TutorWorldTrigger*> _triggers;
    std::vector<engine::ScopedConnection> _connections;
    std::map<std::pair<TutorWorldTriggerId, EventType>, Subscribers> _subscriptions;
};

}  // namespace game
