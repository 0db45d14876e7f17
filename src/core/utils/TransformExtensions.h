#pragma once
// TransformExtensions: pose copying between transforms.
#include "engine/scene/Transform.h"

namespace game {

class TransformExtensions final {
public:
    // World position first, then world rotation.
    static void CopyPositionAndRotation(engine::Transform& target, const engine::Transform& sample) {
        target.SetPosition(sample.Position());
        target.SetRotation(sample.Rotation());
    }
};

}  // namespace game
