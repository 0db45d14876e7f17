/*
 * Tracks a world's canvases, runs layout controllers in the loop's UI phase and turns pointer
 * input in screen pixels into handler calls. Hit testing walks each canvas from parent to child,
 * and a node passes its matrix, alpha, group flags and clip on to its children. A press is held in
 * _pointers from PointerDown until PointerUp or CancelPointer, and moves or releases for an id
 * that is not held are ignored. Targets are found by climbing from the hit object to the nearest
 * one with an active handler.
 */
#include "engine/ui/UiSystem.h"

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeArt.h"
#include "engine/ui/SpriteAtlas.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>

namespace engine {

UiSystem& UiSystem::Of(World& world) {
    if (UiSystem* s = world.GetSystem<UiSystem>()) return *s;
    return world.OwnSystem(std::make_unique<UiSystem>(world));
}

UiSystem::UiSystem(World& world) : _world(world), _atlas(std::make_unique<SpriteAtlas>(96, &ShapeArtLibrary::Of(world))) {
    _hook = _world.AddHook(LoopPhase::UI, [this] { Layout(); });
}

// The hook's lambda holds this, so it has to be removed before the object goes; otherwise the next
// UI phase would call Layout on freed memory.
UiSystem::~UiSystem() { _world.RemoveHook(_hook); }

void UiSystem::RegisterCanvas(Canvas& c) {
    if (std::find(_canvases.begin(), _canvases.end(), &c) == _canvases.end()) _canvases.push_back(&c);
}

void UiSystem::UnregisterCanvas(Canvas& c) { std::erase(_canvases, &c); }

std::vector<Canvas*> UiSystem::Canvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : _canvases)
        if (c->IsRoot() && c->IsActiveAndEnabled() && c->gameObject().GetComponent<RectTransform>()) out.push_back(c);
    // Stable: equal orders keep their enabling order (later on top).
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return out;
}

bool UiSystem::GroupsAllowInteraction(const GameObject& o) {
    // The climb starts at the object itself. Interactable is tested before IgnoreParentGroups, so
    // a group that ignores its parents can still block by itself; if it allows interaction, the
    // groups above it no longer count.
    for (const Transform* t = &o.transform(); t; t = t->Parent()) {
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (!g->Interactable()) return false;
            if (g->IgnoreParentGroups()) return true;
        }
    }
    return true;
}

namespace {
// Upright box in screen pixels around the four transformed corners. It is larger than a rotated
// rect: a 100 by 100 square turned 45 degrees at one pixel per unit gives about 141 by 141.
UiRect ScreenBounds(const Canvas& canvas, const UiMatrix& m, const UiRect& r) {
    const Vec2 pts[4] = {{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    Vec2 mn(1e9f), mx(-1e9f);
    for (const Vec2& p : pts) {
        const Vec2 s = canvas.CanvasToScreen(UiApply(m, p));
        mn = glm::min(mn, s);
        mx = glm::max(mx, s);
    }
    return UiRect::FromMinMax(mn, mx);
}
UiRect Intersect(const UiRect& a, const UiRect& b) {
    const Vec2 mn = glm::max(a.Min(), b.Min()), mx = glm::min(a.Max(), b.Max());
    // Without the inner max, rects that do not overlap would get a negative size. With x ranges 0
    // to 10 and 20 to 30, mn.x is 20 and mx.x is 10, so mx.x is raised to 20 and the width is 0.
    return UiRect::FromMinMax(mn, glm::max(mn, mx));
}
}  // namespace

void UiSystem::Walk(Canvas& canvas, const std::function<bool(const UiNode&)>& visit) const {
    RectTransform* rt = canvas.gameObject().GetComponent<RectTransform>();
    // ActiveInHierarchy covers the canvas's ancestors once; below it WalkNode needs only
    // ActiveSelf, because an inactive parent has already ended the walk.
    if (!rt || !canvas.gameObject().ActiveInHierarchy() || !canvas.IsVisible()) return;
    UiNode root;
    root.canvas = &canvas;
    WalkNode(*rt, root, visit);
}

void UiSystem::WalkNode(RectTransform& rt, const UiNode& parent, const std::function<bool(const UiNode&)>& visit) const {
    GameObject& o = rt.gameObject();
    if (!o.ActiveSelf()) return;
    UiNode node = parent;
    node.rect = &rt;
    if (&o == &parent.canvas->gameObject()) {
        node.rectInParent = parent.canvas->RootRect();
        node.toCanvas = UiMatrix(1.0f);
    } else {
        node.rectInParent = rt.ResolveIn(parent.rectInParent);
        // The parent's matrix stands on the left, so a point goes through the child's own
        // transform first and then up to the canvas.
        node.toCanvas = parent.toCanvas * rt.MatrixInParent(node.rectInParent);
    }
    for (auto* g : o.GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        // A group that ignores its parents replaces the inherited values; others combine with
        // them. Under an inherited alpha of 0.5, a group with alpha 0.5 gives 0.25, or 0.5 if it
        // ignores parents.
        if (g->IgnoreParentGroups()) {
            node.alpha = g->Alpha();
            node.interactable = g->Interactable();
            node.blocksRaycasts = g->BlocksRaycasts();
        } else {
            node.alpha *= g->Alpha();
            node.interactable = node.interactable && g->Interactable();
            node.blocksRaycasts = node.blocksRaycasts && g->BlocksRaycasts();
        }
    }
    // The clip is set before visit runs, so it holds for the mask's own node as well as its
    // descendants. A nested mask can only shrink it.
    if (RectMask* mask = o.GetComponent<RectMask>(); mask && mask->Enabled()) {
        const UiRect bounds = ScreenBounds(*parent.canvas, node.toCanvas, node.rectInParent);
        node.clipScreen = node.clipped ? Intersect(node.clipScreen, bounds) : bounds;
        node.clipped = true;
    }
    if (!visit(node)) return;
    // Index loop: a visitor may add children (layout controllers creating items).
    const auto& children = o.transform().Children();
    for (std::size_t i = 0; i < children.size(); ++i)
        if (RectTransform* child = children[i]->gameObject().GetComponent<RectTransform>()) WalkNode(*child, node, visit);
}

std::vector<GameObject*> UiSystem::RaycastAll(Vec2 px) const {
    std::vector<GameObject*> hits;
    for (Canvas* canvas : Canvases()) {
        const Vec2 p = canvas->ScreenToCanvas(px);
        std::vector<GameObject*> inCanvas;
        Walk(*canvas, [&](const UiNode& n) {
            if (!n.blocksRaycasts) return false;
            if (n.clipped && !n.clipScreen.Contains(px)) return true;
            const Graphic* g = n.rect->gameObject().GetComponent<Graphic>();
            // The inverse matrix takes the canvas point back into the space of rectInParent, so
            // rotated widgets are tested against their true shape and not a bounding box.
            if (g && g->Enabled() && g->RaycastTarget() && n.rectInParent.Contains(UiApply(glm::inverse(n.toCanvas), p)))
                inCanvas.push_back(&n.rect->gameObject());
            return true;
        });
        // Later in draw order is on top; later canvases are on top of earlier ones.
        hits.insert(hits.end(), inCanvas.begin(), inCanvas.end());
    }
    // The list was built bottom to top. Hits a1, a2 in the lower canvas and b1 in the upper one
    // come out as b1, a2, a1.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* UiSystem::Raycast(Vec2 px) const {
    auto hits = RaycastAll(px);
    return hits.empty() ? nullptr : hits.front();
}

UiSystem::PointerState& UiSystem::Pointer(int id) { return _pointers[id]; }

void UiSystem::PointerDown(int pointerId, Vec2 px) {
    PointerState& s = Pointer(pointerId);
    if (s.down) PointerUp(pointerId, s.data.position);
    s = PointerState{};
    s.down = true;
    PointerEventData& e = s.data;
    e.pointerId = pointerId;
    e.position = e.pressPosition = px;
    e.eligibleForClick = true;
    e.clickCount = 1;
    GameObject* hit = Raycast(px);
    e.pointerEnter = e.rawPointerPress = hit;
    // With no press handler at or above the hit, the nearest click handler is recorded instead, so
    // PointerUp still has a target to match for the click.
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    if (press)
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    else
        press = FindHandler<IPointerClickHandler>(hit);
    e.pointerPress = press;
    e.pointerDrag = FindHandler<IDragHandler>(hit);
    if (e.pointerDrag)
        Execute<IInitializePotentialDragHandler>(e.pointerDrag,
                                                 [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
    // A hit without a handler still counts as taken by the UI; only a miss raises the event.
    if (!hit) PointerDownOutsideUi.Invoke(e);
}

void UiSystem::PointerMove(int pointerId, Vec2 px) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end() || !it->second.down) return;
    PointerEventData& e = it->second.data;
    e.delta = px - e.position;
    e.position = px;
    if (!e.pointerDrag || !_world.IsAlive(e.pointerDrag)) return;
    // Distance is measured from the press, not from the last move, so small steps add up. With the
    // default threshold of 10, a press at (100, 100) starts dragging at (106, 108), and the same
    // call goes on to send OnDrag.
    if (!e.dragging && (!e.useDragThreshold || glm::length(px - e.pressPosition) >= _dragThreshold)) {
        Execute<IBeginDragHandler>(e.pointerDrag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        e.dragging = true;
        // Dragging something else than what was pressed cancels the press (no click).
        if (e.pointerPress && e.pointerPress != e.pointerDrag) {
            if (_world.IsAlive(e.pointerPress))
                Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            e.eligibleForClick = false;
            // With pointerPress cleared, PointerUp will not send that object a second OnPointerUp.
            // When the pressed object is also the dragged one, this block is skipped and a click
            // stays possible.
            e.pointerPress = nullptr;
            e.rawPointerPress = nullptr;
        }
    }
    if (e.dragging) Execute<IDragHandler>(e.pointerDrag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void UiSystem::PointerUp(int pointerId, Vec2 px) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end() || !it->second.down) return;
    // A release at a new spot is first delivered as a move, so the drag reaches its last position,
    // or even begins, before it ends.
    if (px != it->second.data.position) PointerMove(pointerId, px);
    // Copied and erased before the closing handlers run, so one that calls back in with the same
    // id finds no held press.
    PointerEventData e = it->second.data;
    _pointers.erase(it);
    GameObject* hit = Raycast(px);
    e.pointerEnter = hit;
    const bool pressAlive = e.pointerPress && _world.IsAlive(e.pointerPress);
    if (pressAlive) Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Climbing from the release point lets a press on a button and a release on its label count as
    // a click, as both lead to the same handler.
    if (pressAlive && e.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == e.pointerPress)
        Execute<IPointerClickHandler>(e.pointerPress, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.dragging && e.pointerDrag && _world.IsAlive(e.pointerDrag))
        Execute<IEndDragHandler>(e.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

void UiSystem::CancelPointer(int pointerId) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) return;
    PointerEventData e = it->second.data;
    _pointers.erase(it);
    if (e.pointerPress && _world.IsAlive(e.pointerPress))
        Execute<IPointerUpHandler>(e.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    if (e.dragging && e.pointerDrag && _world.IsAlive(e.pointerDrag))
        Execute<IEndDragHandler>(e.pointerDrag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

void UiSystem::Click(Vec2 px, int pointerId) {
    PointerDown(pointerId, px);
    PointerUp(pointerId, px);
}

// Uses an event of its own and leaves _pointers alone, so a press or drag in progress keeps its
// state.
void UiSystem::Scroll(Vec2 px, Vec2 wheel) {
    PointerEventData e;
    e.pointerId = -1;
    e.position = px;
    e.scrollDelta = wheel;
    e.pointerEnter = Raycast(px);
    if (GameObject* target = FindHandler<IScrollHandler>(e.pointerEnter))
        Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(e); });
}

// The same order as a walk of every canvas, but only down the branches that hold a layout
// controller (found through the world's type index): a canvas of static widgets costs nothing.
void UiSystem::Layout() {
    _layoutPath.clear();
    for (IUiLayoutController* controller : _world.FindObjectsOfType<IUiLayoutController>())
        if (auto* c = dynamic_cast<Component*>(controller))
            for (const Transform* t = &c->transform(); t; t = t->Parent())
                if (!_layoutPath.insert(&t->gameObject()).second) break;  // the rest of the way is marked
    if (_layoutPath.empty()) return;
    for (Canvas* canvas : Canvases())
        if (canvas->gameObject().ActiveInHierarchy() && canvas->IsVisible()) LayoutNode(canvas->gameObject());
}

void UiSystem::LayoutNode(GameObject& o) {
    if (!o.ActiveSelf() || !_layoutPath.count(&o)) return;
    // Runs before the children, so their controllers see the rects this one has set. An object
    // created during the pass is not in _layoutPath, so its controllers wait for the next pass.
    Execute<IUiLayoutController>(&o, [](IUiLayoutController& c) { c.UiLayout(); });
    // Index loop: a controller may add children.
    const auto& children = o.transform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = children[i]->gameObject();
        if (_layoutPath.count(&child) && child.GetComponent<RectTransform>()) LayoutNode(child);
    }
}

}  // namespace engine
