#pragma once
// MeshTransparentController: on decor that can stand between the camera and the truck (a building,
// a tree, a crane). Switches every mesh under its object between the look it was built with and a
// see-through copy, so the truck shows through it; the copy keeps the solid's shadow, and a canvas
// group on the object fades with the meshes.
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
struct Bounds;
class CanvasGroup;
class MeshRenderer;
}  // namespace engine

namespace game {

class MeshTransparentController final : public engine::Component {
public:
    static constexpr float DefaultAlpha = 0.28f;

    void SetAlpha(float alpha) { _alpha = alpha; }
    float Alpha() const { return _alpha; }
    // For decor without a collider (a gate's board up in the air): the camera's adjuster tests its
    // line of sight against the drawn bounds of the meshes instead of casting rays against colliders.
    void SetByBounds(bool v) { _byBounds = v; }
    bool ByBounds() const { return _byBounds; }
    // World-space bounds of every mesh under the object; false when there is none.
    bool DrawnBounds(engine::Bounds& out) const;

    void SetTransparentMaterial();
    void SetDefaultMaterial();
    bool IsTransparent() const { return _transparent; }

    void Awake() override;

private:
    struct Part {
        engine::MeshRenderer* renderer;
        engine::Material defaultMaterial;
        engine::Material transparentMaterial;
    };
    void Collect();

    std::vector<Part> _parts;
    engine::CanvasGroup* _canvasGroup = nullptr;  // a world-space label on the decor fades with it
    float _alpha = DefaultAlpha;
    bool _byBounds = false;
    bool _collected = false;
    bool _transparent = false;
};

}  // namespace game
