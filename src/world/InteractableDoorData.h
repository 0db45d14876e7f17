#pragma once
// InteractableDoorData: how one kind of door leaf opens (pose and timings) and the closed pose
// recorded from a leaf at run time.
#include "engine/base/Math.h"

namespace engine {
class Transform;
}

namespace game {

class InteractableDoorData {
public:
    engine::Vec3 OpenStateVector{0, 0, 0};  // local position when open
    float OpenStateScale = 1;               // uniform local scale when open
    float OpenDuration = 0.75f;             // seconds
    float CloseDuration = 0.75f;            // seconds

    // Records the leaf's current local position and scale (its x) as the closed pose.
    void InitData(const engine::Transform& leaf);
    engine::Vec3 GetCloseStateVector() const { return _closeStateVector; }
    float GetCloseStateScale() const { return _closeStateScale; }

private:
    engine::Vec3 _closeStateVector{0, 0, 0};
    float _closeStateScale = 1;
};

}  // namespace game
