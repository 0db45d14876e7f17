#pragma once
// Barrier: a gate leaf in front of a spawner unit or a location; open or closed for the player,
// and opened for a passing bot without dropping the player's collider.
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class Barrier : public engine::Component {
public:
    static constexpr const char* IsOpenParameter = "IsOpen";

    // Authored: the collider that blocks the way while closed, and the leaf that slides down
    // by `openDrop` units when open (the look of the "IsOpen" animation).
    void SetGatesCollider(engine::Collider* collider) { _gatesCollider = collider; }
    void SetLeaf(engine::Transform* leaf, float openDrop) {
        _leaf = leaf;
        _openDrop = openDrop;
    }

    // Stores the flag, shows it and, when withCollider, blocks exactly while closed.
    void SetState(bool isOpen, bool withCollider);
    // Only while closed for the player: shows the leaf open or closed; the collider stays.
    void SetStateForBot(bool isOpen);

    bool IsOpen() const { return _isOpen; }
    // The animation parameter "IsOpen" as last set.
    bool IsOpenParameterValue() const { return _isOpenParameter; }

    void Awake() override;

private:
    void SetAnimatorOpen(bool open);

    bool _isOpen = false;
    bool _isOpenParameter = false;
    engine::Collider* _gatesCollider = nullptr;
    engine::Transform* _leaf = nullptr;
    float _openDrop = 0.0f;
    float _closedY = 0.0f;
};

}  // namespace game
