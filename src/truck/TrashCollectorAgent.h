/*
 * Links the physics side of collecting with the code that decides what to collect. Physics calls
 * the trigger methods, which raise TrashEnter or TrashExit for listeners, while a listener that
 * needs the full picture calls QueryTrashInRange. The pointers given through the setters are only
 * stored and handed back.
 */
#pragma once
// TrashCollectorAgent: the truck's collecting sphere; reports trash entering and leaving it and
// answers which trash lies inside.
#include "engine/base/Event.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/Component.h"
#include "trash/CollectingLayer.h"

#include <vector>

namespace engine {
class SphereCollider;
}

namespace game {

class Trash;
class ITrashCollector;
class TrashCollectorRadiusView;
class Zorbel;

class TrashCollectorAgent : public engine::Component, public engine::ITriggerListener {
public:
    static constexpr const char* TrashLayerName = "CollectingObject";
    // Size of the fixed buffer behind one query: with 60 colliders overlapping, at most 50 are
    // looked at.
    static constexpr int MaxRadiusCapacity = 50;

    explicit TrashCollectorAgent(CollectingLayer layer = CollectingLayer::PLAYER) : _layer(layer) {}

    engine::Event<Trash*> TrashEnter;
    engine::Event<Trash*> TrashExit;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Takes lasting effect only after Awake. On an object with a sphere, Awake replaces a value
    // set earlier with the collider's own radius.
    void SetRadius(float radius);
    float GetRadius() const { return _radius; }
    void SetCollector(ITrashCollector* collector) { _collector = collector; }
    void SetZorbel(Zorbel* zorbel) { _zorbel = zorbel; }
    void SetRadiusView(TrashCollectorRadiusView* view) { _radiusView = view; }

    // Trash on the collecting layer overlapping the sphere, in the order physics returns them
    // (at most MaxRadiusCapacity).
    virtual void QueryTrashInRange(std::vector<Trash*>& out);

    TrashCollectorRadiusView* RadiusView() const { return _radiusView; }
    engine::SphereCollider* Collider() const { return _sphere; }
    engine::Transform& Transform() const { return transform(); }
    ITrashCollector* Collector() const { return _collector; }
    Zorbel* GetZorbel() const { return _zorbel; }
    CollectingLayer Layer() const { return _layer; }

private:
    CollectingLayer _layer;
    float _radius = 1;
    // Found by Awake and null before it, or for good when the object has no sphere.
    engine::SphereCollider* _sphere = nullptr;
    // This pointer and the two below are not owned: they are null until set, and whoever sets them
    // must clear or replace them before the target dies.
    ITrashCollector* _collector = nullptr;
    Zorbel* _zorbel = nullptr;
    TrashCollectorRadiusView* _radiusView = nullptr;
};

}  // namespace game
