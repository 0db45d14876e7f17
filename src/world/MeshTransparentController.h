#pragma once
// MeshTransparentController: on decor that can stand between the camera and the truck (a building,
// a tree, a crane). Switches every mesh under its object between the look it was built with and a
// see-through copy, so the truck shows through it.
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class MeshRenderer;
}

namespace game {

class MeshTransparentController final : public engine::Component {
public:
    static constexpr float DefaultAlpha = 0.28f;

    void SetAlpha(float alpha) { _alpha = alpha; }
    float Alpha() const { return _alpha; }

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
    float _alpha = DefaultAlpha;
    bool _collected = false;
    bool _transparent = false;
};

}  // namespace game
