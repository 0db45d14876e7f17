/*
 * Watches round areas for trucks and passes each crossing on to tutorial steps. A trigger polls on
 * a timer, compares the trucks within its radius with those of the previous look, and raises an
 * event for each one that came or went. The controller creates the triggers from the data and
 * forwards their events to the subscribers filed under the same trigger id and event type.
 */
#include "tutorial/TutorWorldTriggersController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "truck/Zorbel.h"

#include <fmt/format.h>
#include <stdexcept>

namespace game {

void TutorWorldTrigger::Update() {
    _clock += GetWorld().GetTime().deltaTime;
    // At 0.04 s per frame the look happens on the third frame, at 0.12 s, and the extra 0.02 s is
    // dropped.
    if (_clock < CheckInterval) return;
    _clock = 0;
    Check();
}

void TutorWorldTrigger::Check() {
    const engine::Vec3 centre = transform().Position();
    std::set<const engine::GameObject*> now;
    for (Zorbel* truck : GetWorld().FindObjectsOfType<Zorbel>()) {
        engine::Vec3 d = truck->transform().Position() - centre;
        // Height is ignored: an offset of (3, 10, 4) counts as distance 5 and lies inside a radius
        // of 5, since the edge is included.
        d.y = 0;
        if (glm::length(d) <= _radius) now.insert(&truck->gameObject());
    }
    // _inside still holds the previous look and must not be replaced until both loops are done. It
    // starts empty, so a truck already in the area at the first look is reported as entering.
    for (auto* o : now)
        if (!_inside.count(o)) Triggered.Invoke(_triggerId, EventType::OnEnter);
    for (auto* o : _inside)
        if (!now.count(o)) Triggered.Invoke(_triggerId, EventType::OnExit);
    _inside = std::move(now);
}

void TutorWorldTriggersController::Build(const TutorData& data) {
    for (const TutorWorldTriggerData& t : data.WorldTriggers) {
        engine::GameObject& o = GetWorld().CreateObject(fmt::format("TutorTrigger_{}", engine::EnumName(t.Id)), &transform());
        o.transform().SetPosition(t.Position);
        auto& trigger = o.AddComponent<TutorWorldTrigger>();
        trigger.Configure(t.Id, t.Radius);
        _triggers.push_back(&trigger);
        _connections.push_back(trigger.Triggered.Connect([this](TutorWorldTriggerId id, EventType e) { OnTriggered(id, e); }));
    }
}

void TutorWorldTriggersController::Subscribe(TutorWorldTriggerId id, EventType type, TutorStep& subscriber, Callback callback) {
    if (!callback) return;
    // A step may subscribe to the same crossing more than once; the multimap keeps each token, and
    // Unsubscribe releases them all together.
    Subscribers& s = _subscriptions[{id, type}];
    s.Tokens.emplace(&subscriber, s.Crossed.Subscribe([callback = std::move(callback)] {
        engine::World::Guard("tutorial world trigger", callback);
    }));
}

void TutorWorldTriggersController::Unsubscribe(TutorWorldTriggerId id, EventType type, TutorStep& subscriber) {
    auto it = _subscriptions.find({id, type});
    if (it == _subscriptions.end()) return;
    auto [first, last] = it->second.Tokens.equal_range(&subscriber);
    for (auto t = first; t != last; ++t) it->second.Crossed.Unsubscribe(t->second);
    it->second.Tokens.erase(first, last);
}

engine::Transform& TutorWorldTriggersController::GetTriggerTransform(TutorWorldTriggerId id) {
    for (auto* t : _triggers)
        if (t->Id() == id) return t->transform();
    throw std::out_of_range(fmt::format("No tutorial world trigger {}", engine::EnumName(id)));
}

void TutorWorldTriggersController::OnTriggered(TutorWorldTriggerId id, EventType type) {
    // A step's callback may unsubscribe itself or others, or subscribe: the event allows it.
    auto it = _subscriptions.find({id, type});
    if (it != _subscriptions.end()) it->second.Crossed.Invoke();
}

}  // namespace game
