/*
 * Shrinks the object by a factor while an interactable button is held and puts back, on release,
 * the scale read at the press.
 */
#include "hud/ScaleTouchButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace game {

void ScaleTouchButton::Start() {
    _button = gameObject().GetComponent<engine::Button>();
    _initialScale = transform().LocalScale();
}

void ScaleTouchButton::OnPointerDown(engine::PointerEventData&) {
    _initialScale = transform().LocalScale();
    // Looks the button up again if Start found none.
    if (!_button) _button = gameObject().GetComponent<engine::Button>();
    if (_button && _button->IsInteractable()) transform().SetLocalScale(_initialScale * _touchedScale);
}

void ScaleTouchButton::OnPointerUp(engine::PointerEventData&) { transform().SetLocalScale(_initialScale); }

}  // namespace game
