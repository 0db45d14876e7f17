#pragma once
// OverlappingObjectsTransparencyAdjuster: on the camera. Every `RayCastRate` seconds it casts rays
// from itself to the watched object (the player's truck) and makes every decor piece with a
// MeshTransparentController that the rays cross see-through; pieces no longer crossed get their own
// look back. Decor without a collider that asks for it (a gate's board) is tested against its drawn
// bounds instead. Without a watched object it does nothing.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Transform;
class GameObject;
}  // namespace engine

namespace game {

class MeshTransparentController;

class OverlappingObjectsTransparencyAdjuster final : public engine::Component {
public:
    static constexpr float DefaultRayCastRate = 0.1f;
    static constexpr float DefaultRayCastDistance = 50.0f;

    void SetRayCastRate(float seconds) { _rayCastRate = seconds; }
    void SetRayCastDistance(float distance) { _rayCastDistance = distance; }
    // Half the length of the watched object: rays also go to its front and back ends, so a thin
    // pole in front of its middle does not count as clear while its nose is hidden.
    void SetWatchedHalfLength(float metres) { _halfLength = metres; }
    void SetWatchedObject(engine::Transform* watched);
    engine::Transform* WatchedObject() const;

    // One pass now (Update runs it every RayCastRate seconds).
    void Cast();
    std::size_t TransparentCount() const { return _current.size(); }

    void Update() override;

private:
    float _rayCastRate = DefaultRayCastRate;
    float _rayCastDistance = DefaultRayCastDistance;
    float _halfLength = 2.0f;
    float _elapsed = 0.0f;
    void ListByBounds();
    // The decor tested by its drawn bounds, found once per watched object.
    std::vector<std::pair<MeshTransparentController*, const engine::GameObject*>> _byBounds;
    bool _byBoundsListed = false;
    engine::Transform* _watched = nullptr;
    const engine::GameObject* _watchedObject = nullptr;
    std::unordered_map<MeshTransparentController*, const engine::GameObject*> _current;
    std::unordered_map<MeshTransparentController*, const engine::GameObject*> _buffer;
};

}  // namespace game
