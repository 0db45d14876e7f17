#pragma once
// ForwardToCameraRotator: a billboard: keeps its object facing the way the main camera looks.
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace game {

class ForwardToCameraRotator : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Transform* _camera = nullptr;
};

}  // namespace game
