/*
 * Shows a hand that fades in and then taps over and over at a screen position. The hand is built
 * on first use, and one clock drives it: Show sets it to 0, Update derives alpha and pose from it,
 * and -1 means hidden.
 */
#include "tutorial/TutorPointer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace game {

void TutorPointer::Build() {
    if (_pointerTransform) return;
    _rect = gameObject().GetComponent<engine::RectTransform>();
    if (!_rect) _rect = &gameObject().AddComponent<engine::RectTransform>();
    _rect->SetAnchors({0, 0}, {0, 0});
    _rect->SetSizeDelta({10, 10});
    engine::GameObject& hand = GetWorld().CreateObject("Hand", &transform());
    // The pivot below follows RenderHand's drawing: a fingertip near x -0.62, y 0.91 in its -1 to
    // 1 space is (0.19, 0.955) of the sprite.
    _pointerTransform = &hand.AddComponent<engine::RectTransform>();
    // The fingertip is the hand sprite's top-left; it sits on the pointer's own position.
    _pointerTransform->SetPivot({0.18f, 0.95f});
    _pointerTransform->SetSizeDelta({110, 110});
    _pointerImage = &hand.AddComponent<engine::Image>();
    _pointerImage->SetSprite("tutor_hand");
    // Lets a tap pass through to the element the hand points at.
    _pointerImage->SetRaycastTarget(false);
    _defaultPosition = _pointerTransform->AnchoredPosition();
    _defaultScale = hand.transform().LocalScale();
    gameObject().SetActive(false);
}

void TutorPointer::Show(engine::Vec2 screenPosition, float rotationZ) {
    Build();
    gameObject().SetActive(true);
    _rect->SetScreenPosition(screenPosition);
    transform().SetLocalRotation(engine::QuatFromEuler({0, 0, rotationZ}));
    _pointerImage->SetColor(engine::Color{1, 1, 1, 0});
    _clock = 0;
}

void TutorPointer::Hide() {
    Build();
    gameObject().SetActive(false);
    _clock = -1;
    _pointerTransform->SetAnchoredPosition(_defaultPosition);
    _pointerTransform->transform().SetLocalScale(_defaultScale);
}

bool TutorPointer::IsShown() const { return _clock >= 0; }
float TutorPointer::HandAlpha() const { return _pointerImage ? _pointerImage->Alpha() : 0; }

void TutorPointer::Update() {
    // Only Show brings the clock to 0 or above, and it calls Build first, so the pointers are set
    // past this line.
    if (_clock < 0) return;
    _clock += GetWorld().GetTime().unscaledDeltaTime;
    _pointerImage->SetAlpha(std::min(1.0f, _clock / FadeDuration));
    float press = 0;  // 0 rest .. 1 pressed
    if (_clock > PressDelay) {
        // Clock 1.75 is 0.75 into a 1 s cycle, so phase is 1.5 and t is 0.5 on the way back; press
        // is then 0.5, the hand 10 units down at scale 1.05.
        const float phase = std::fmod(_clock - PressDelay, 2 * PressLeg) / PressLeg;  // 0..2
        const float t = phase < 1 ? phase : 2 - phase;
        press = 0.5f - 0.5f * std::cos(t * 3.14159265f);  // sine in-out
    }
    _pointerTransform->SetAnchoredPosition(_defaultPosition + engine::Vec2(0, -PressDepth * press));
    _pointerTransform->transform().SetLocalScale(_defaultScale * (1.0f + 0.1f * press));
}

}  // namespace game
