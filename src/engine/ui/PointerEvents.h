#pragma once
// Pointer event data and the handler interfaces UI components implement to receive pointer
// down/up/click, drag and scroll events from the UI system.
#include "engine/base/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;    // -1 mouse, 0.. touches
    Vec2 position{0, 0};  // screen pixels, origin bottom-left
    Vec2 delta{0, 0};     // movement since the previous event, pixels
    Vec2 pressPosition{0, 0};
    Vec2 scrollDelta{0, 0};  // wheel steps (y > 0 = away from the user)
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;        // false: a drag begins with the first movement
    GameObject* pointerEnter = nullptr;  // top object under the pointer
    GameObject* pointerPress = nullptr;  // object that took the down event
    GameObject* pointerDrag = nullptr;   // object that takes drag events
    GameObject* rawPointerPress = nullptr;
    bool used = false;
    void Use() { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace engine
