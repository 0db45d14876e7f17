#pragma once
// TrashCollectorRadiusView: the flat disc under the truck that shows the collecting radius.
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class TrashCollectorRadiusView final : public engine::Component {
public:
    // The disc shows the ground through it: it marks a range, it is not a platform.
    void Awake() override;
    void OnDestroy() override;

    void Show(float multiplier, float animateSeconds, float delaySeconds) {
        SetVisibility(multiplier, true, animateSeconds, delaySeconds);
    }
    void Hide(float multiplier, float animateSeconds, float delaySeconds) {
        SetVisibility(multiplier, false, animateSeconds, delaySeconds);
    }
    // Fades the disc in or out and scales it to the diameter 2 x multiplier (or 0).
    void SetVisibility(float multiplier, bool isVisible, float animateSeconds, float delaySeconds);
    bool IsShown() const { return _shown; }

private:
    void Kill();
    engine::MeshRenderer* _renderer = nullptr;
    bool _shown = false;
};

}  // namespace game
