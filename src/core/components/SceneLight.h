#pragma once
// SceneLight: the authored directional light of a scene: shines along its object's forward and
// sets the render scene's light colour, ambient, fog and shadows while it is enabled.
#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

namespace game {

class SceneLight : public engine::Component {
public:
    // Everything but the direction, which follows the object's rotation.
    engine::Lighting& Settings() { return _settings; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply();

    engine::Lighting _settings;
    unsigned long long _appliedVersion = ~0ull;
};

}  // namespace game
