#pragma once
// UiSystem: the per-world UI runtime: screen size, canvases, layout pass, pointer event routing
// with hit testing from the top through canvas groups, and painting into a draw list.
#include "engine/base/Event.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiRect.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class IUiProjector;
class RectTransform;
class SpriteAtlas;
class World;

enum class UiPaintFilter { All = 0, ScreenSpace = 1, WorldSpace = 2 };

// A component that adjusts rects in the UI pass (layout groups, scroll views, followers).
class IUiLayoutController {
public:
    virtual ~IUiLayoutController() = default;
    virtual void UiLayout() = 0;
};

// What a node of the canvas tree inherits while it is walked.
struct UiNode {
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    UiRect rectInParent;
    UiMatrix toCanvas{1.0f};
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    UiRect clipScreen;  // pixels, origin bottom-left
};

class UiSystem {
public:
    // The world's UI system, created on first use and destroyed with the world.
    static UiSystem& Of(World& world);

    explicit UiSystem(World& world);
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;
    ~UiSystem();

    World& GetWorld() const { return _world; }
    // Screen pixels; headless runs set it by hand (default 720 x 1280).
    Vec2 ScreenSize() const { return _screen; }
    void SetScreenSize(Vec2 px) { _screen = px; }
    const IFontMetrics& FontMetrics() const { return _fonts ? *_fonts : _approximateFonts; }
    // Not owned; null restores the approximation.
    void SetFontMetrics(const IFontMetrics* fonts) { _fonts = fonts; }
    // The player's text size (1 = as authored; 1.25, 1.5): every label grows by it, as far as its
    // rect lets it (see Text::FittedFontSize).
    float TextScale() const { return _textScale; }
    void SetTextScale(float s) { _textScale = s < 0.5f ? 0.5f : (s > 3.0f ? 3.0f : s); }
    const IUiProjector* Projector() const { return _projector; }
    void SetProjector(const IUiProjector* p) { _projector = p; }
    SpriteAtlas& Atlas() const { return *_atlas; }

    void RegisterCanvas(Canvas& c);
    void UnregisterCanvas(Canvas& c);
    // Root canvases from the bottom to the top of the draw order.
    std::vector<Canvas*> Canvases() const;

    // ---- pointer input (screen pixels, origin bottom-left) ----
    void PointerDown(int pointerId, Vec2 px);
    void PointerMove(int pointerId, Vec2 px);
    void PointerUp(int pointerId, Vec2 px);
    void Scroll(Vec2 px, Vec2 wheel);
    // Ends a pointer without a click (focus loss, touch cancel).
    void CancelPointer(int pointerId);
    // Down and up at one spot.
    void Click(Vec2 px, int pointerId = -1);
    // Objects hit at `px`, top first (raycast-target graphics in canvases and groups that block).
    std::vector<GameObject*> RaycastAll(Vec2 px) const;
    GameObject* Raycast(Vec2 px) const;
    bool IsPointerOverUi(Vec2 px) const { return Raycast(px) != nullptr; }
    // Pixels a pointer moves before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float px) { _dragThreshold = px; }
    // Raised for every pointer down the UI did not take (nothing hit).
    Event<const PointerEventData&> PointerDownOutsideUi;

    // ---- frame ----
    // Layout controllers top-down (runs in the UI phase of the loop).
    void Layout();
    // Paints the canvases the filter lets through, bottom to top (the window draws world-space
    // canvases in the scene pass, depth-tested, and the screen-space ones over it).
    void Paint(UiDrawList& out, UiPaintFilter filter = UiPaintFilter::All) const;
    // Appends one canvas's commands to `out`.
    void PaintCanvas(Canvas& canvas, UiDrawList& out) const;

    // Walks a canvas's active tree in draw order; return false from `visit` to skip a subtree.
    void Walk(Canvas& canvas, const std::function<bool(const UiNode&)>& visit) const;
    // Whether every canvas group above `o` allows interaction.
    static bool GroupsAllowInteraction(const GameObject& o);

    // Finds the nearest object from `from` upwards with an enabled component implementing H.
    template <typename H>
    static GameObject* FindHandler(GameObject* from);
    // Runs `fn` on every enabled component of `o` implementing H; false when none.
    template <typename H, typename F>
    static bool Execute(GameObject* o, F&& fn);

private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
    };
    void WalkNode(RectTransform& rt, const UiNode& parent, const std::function<bool(const UiNode&)>& visit) const;
    PointerState& Pointer(int id);
    void LayoutNode(GameObject& o);

    World& _world;
    Vec2 _screen{720.0f, 1280.0f};
    ApproximateFontMetrics _approximateFonts;
    const IFontMetrics* _fonts = nullptr;
    const IUiProjector* _projector = nullptr;
    std::unique_ptr<SpriteAtlas> _atlas;
    std::vector<Canvas*> _canvases;
    std::unordered_map<int, PointerState> _pointers;
    float _dragThreshold = 10.0f;
    float _textScale = 1.0f;
    EventToken _hook = 0;
    mutable std::set<std::string> _missingSprites;      // warned once each
    std::unordered_set<const GameObject*> _layoutPath;  // the layout controllers' objects and their ancestors
};

}  // namespace engine

#include "engine/scene/World.h"

namespace engine {
template <typename H>
GameObject* UiSystem::FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->Parent()) {
        for (auto& c : t->gameObject().Components())
            if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return &t->gameObject();
    }
    return nullptr;
}
template <typename H, typename F>
bool UiSystem::Execute(GameObject* o, F&& fn) {
    if (!o) return false;
    bool any = false;
    // Copy: a handler may add or remove components.
    std::vector<H*> targets;
    for (auto& c : o->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) targets.push_back(h);
    for (H* h : targets) {
        any = true;
        World::Guard("UI event", [&] { fn(*h); });
    }
    return any;
}
}  // namespace engine
