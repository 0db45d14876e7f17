#pragma once
// Selectable: the shared part of pressable widgets: interactable flag (combined with canvas
// groups) and the colour tint of the target graphic for normal, pressed and disabled states.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

#include <cstdint>
#include <vector>

namespace engine {

class Graphic;
class CanvasGroup;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool v) {
        _interactable = v;
        RefreshTint();
    }
    // Own flag and every canvas group above.
    bool IsInteractable() const;
    // The graphic tinted by state; defaults to the graphic on the same object.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* g) { _target = g; }
    Color NormalColor() const { return _normal; }
    void SetNormalColor(const Color& c) { _normal = c; }
    Color PressedColor() const { return _pressed; }
    void SetPressedColor(const Color& c) { _pressed = c; }
    Color DisabledColor() const { return _disabled; }
    void SetDisabledColor(const Color& c) { _disabled = c; }
    bool IsPressed() const { return _isPressed; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override {
        _isPressed = false;
        RefreshTint();
    }
    void Update() override { RefreshTint(); }

protected:
    void RefreshTint();

private:
    // The graphic beside and the canvas groups above, found again only when the tree changed.
    void Refind() const;

    bool _interactable = true;
    bool _isPressed = false;
    Graphic* _target = nullptr;
    Color _normal = Color::White();
    Color _pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color _disabled{0.78f, 0.78f, 0.78f, 0.5f};
    mutable std::uint64_t _foundAt = 0;  // the world's structure version of the two below
    mutable Graphic* _ownGraphic = nullptr;
    mutable std::vector<const CanvasGroup*> _groups;  // self first, then up the tree
};

}  // namespace engine
