#pragma once
// FocusNavigator: keyboard and controller focus over the UI: which pressable widget is focused,
// moving focus by direction or in reading order, pressing the focused one, and the ring that
// shows it. Only widgets a pointer could reach count, so a modal dialog's backdrop keeps focus
// inside the dialog without knowing about dialogs.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/ui/UiRect.h"

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;
class Image;
class RectTransform;
class Selectable;
class World;

// Pointer id of the presses the navigator makes (the mouse is -1, touches 0, 1, ...).
constexpr int kFocusPointerId = -100;

class FocusNavigator {
public:
    static FocusNavigator& Of(World& world);

    explicit FocusNavigator(World& world);
    FocusNavigator(const FocusNavigator&) = delete;
    FocusNavigator& operator=(const FocusNavigator&) = delete;
    ~FocusNavigator();

    // Active, interactable widgets of screen-space canvases that a press at their centre
    // reaches, in reading order (top to bottom, then left to right).
    std::vector<Selectable*> Candidates() const;
    // Null when nothing is focused or the focused widget is gone, hidden or covered.
    Selectable* Focused() const;
    void Focus(Selectable* selectable);
    void Clear() { Focus(nullptr); }

    // Moves to the nearest candidate in `direction` (screen axes, y up); with nothing focused,
    // focuses the first candidate. A focused slider takes left and right as value steps.
    // False when there is nowhere to go.
    bool Move(Vec2 direction);
    // Next (+1) or previous (-1) candidate in reading order, wrapping.
    bool Next(int step = 1);
    // Presses and releases the focused widget at its centre, as a click would.
    bool Submit();

    // The widget's rectangle in screen pixels (origin bottom-left).
    static UiRect ScreenRect(const RectTransform& rect);

    Event<Selectable*> FocusChanged;

private:
    bool Reachable(Selectable& s) const;
    void UpdateRing();

    World& _world;
    GameObject* _focused = nullptr;
    std::uint64_t _focusedSerial = 0;
    GameObject* _ring = nullptr;
    std::uint64_t _ringSerial = 0;
    std::vector<Image*> _ringEdges;
    std::uint64_t _hook = 0;
};

}  // namespace engine
