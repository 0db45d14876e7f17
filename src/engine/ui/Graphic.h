#pragma once
// Graphic: a drawable UI component (image or text) with a colour, a state tint from its
// selectable and whether pointer hits land on it.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float a) { _color.a = a; }
    // Multiplier set by a Button/Slider/Toggle for its pressed/disabled look.
    Color Tint() const { return _tint; }
    void SetTint(const Color& c) { _tint = c; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    RectTransform* Rect() const;

private:
    Color _color = Color::White();
    Color _tint = Color::White();
    bool _raycastTarget = true;
};

}  // namespace engine
