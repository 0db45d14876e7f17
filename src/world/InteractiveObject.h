#pragma once
// InteractiveObject: a place that reacts when the player's truck drives into its trigger volume.
#include "engine/base/Event.h"
#include "engine/physics/ColliderEvents.h"
#include "engine/scene/Component.h"

namespace game {

class Zorbel;

class InteractiveObject : public engine::Component, public engine::ITriggerListener {
public:
    engine::Event<Zorbel&> TruckEnter;
    engine::Event<Zorbel&> TruckExit;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Transform& Transform() const { return transform(); }
    bool IsPlayerTruckInside() const { return _isTruckInside; }
    Zorbel* TruckInside() const { return _truckInside; }  // the last one that entered

protected:
    virtual void OnTruckEnter(Zorbel&) {}
    virtual void OnTruckExit(Zorbel&) {}
    engine::Collider* _collider = nullptr;

private:
    bool _isTruckInside = false;
    Zorbel* _truckInside = nullptr;
};

}  // namespace game
