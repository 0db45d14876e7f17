/*
 * Keeps one focused widget per navigator and moves, presses and outlines it. The focus is stored
 * as an object pointer with its serial, and Focused checks it again on each call, so a widget that
 * is destroyed, hidden or covered stops counting without any notification. Move and Next choose
 * among Candidates, which applies the same Reachable test, and both go through Focus, which raises
 * FocusChanged and refreshes the ring. A Late hook also refreshes the ring, so it follows widgets
 * that move.
 */
#include "engine/ui/FocusNavigator.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Drawn over everything, never hit.
constexpr int kRingSortOrder = 32000;
constexpr float kRingWidthPx = 4.0f;
const Color kRingColor{1.0f, 0.85f, 0.2f, 1.0f};

// Focus order, directional distance, hit tests and simulated clicks are all based on this point.
Vec2 Centre(const UiRect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }
}  // namespace

// Created on first use and then owned by the world, so callers share one navigator per world.
FocusNavigator& FocusNavigator::Of(World& world) {
    if (FocusNavigator* n = world.GetSystem<FocusNavigator>()) return *n;
    return world.OwnSystem(std::make_unique<FocusNavigator>(world));
}

FocusNavigator::FocusNavigator(World& world) : _world(world) {
    // The callback captures this, so the hook must be removed before the navigator goes away; the
    // destructor does that.
    _hook = _world.AddHook(LoopPhase::Late, [this] { UpdateRing(); });
}

FocusNavigator::~FocusNavigator() { _world.RemoveHook(_hook); }

// Gives the upright box around the four corners, so a rotated widget yields a rectangle larger
// than itself. Without a root canvas the corners are taken as pixels already.
UiRect FocusNavigator::ScreenRect(const RectTransform& rect) {
    const Canvas* canvas = rect.RootCanvas();
    const auto corners = rect.CanvasCorners();
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (Vec2 c : corners) {
        const Vec2 px = canvas ? canvas->CanvasToScreen(c) : c;
        minX = std::min(minX, px.x);
        minY = std::min(minY, px.y);
        maxX = std::max(maxX, px.x);
        maxY = std::max(maxY, px.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The cheap checks come first and the raycast last. Callers rely on a true result meaning that the
// object has a RectTransform, which they dereference without checking.
bool FocusNavigator::Reachable(Selectable& s) const {
    if (!s.IsActiveAndEnabled() || !s.IsInteractable()) return false;
    const RectTransform* rect = s.gameObject().GetComponent<RectTransform>();
    if (!rect) return false;
    const Canvas* canvas = rect->RootCanvas();
    if (!canvas || canvas->RenderMode() != CanvasRenderMode::ScreenSpaceOverlay) return false;
    const UiRect r = ScreenRect(*rect);
    if (r.width < 1 || r.height < 1) return false;
    const Vec2 screen = UiSystem::Of(_world).ScreenSize();
    const Vec2 c = Centre(r);
    // A widget whose centre is off screen is refused even if part of it still shows.
    if (c.x < 0 || c.y < 0 || c.x > screen.x || c.y > screen.y) return false;
    // The top object under the centre must be the widget or inside it.
    GameObject* hit = UiSystem::Of(_world).Raycast(c);
    // Walks up from the hit object, so a label or icon inside a button counts as the button, while
    // a dialog lying over it does not.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent())
        if (&t->gameObject() == &s.gameObject()) return true;
    return false;
}

std::vector<Selectable*> FocusNavigator::Candidates() const {
    std::vector<Selectable*> out;
    for (Selectable* s : _world.FindObjectsOfType<Selectable>())
        if (Reachable(*s)) out.push_back(s);
    std::vector<std::pair<Vec2, Selectable*>> keyed;
    keyed.reserve(out.size());
    // Positions are computed once before sorting, so comparisons need not project the corners
    // again.
    for (Selectable* s : out) keyed.push_back({Centre(ScreenRect(*s->gameObject().GetComponent<RectTransform>())), s});
    // Rows a few pixels apart still read as one row.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.first.y - b.first.y) > 8.0f) return a.first.y > b.first.y;
        return a.first.x < b.first.x;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
    return out;
}

Selectable* FocusNavigator::Focused() const {
    // The liveness check comes before the pointer is dereferenced. The serial then tells the
    // focused object apart from a later one at the same address.
    if (!_focused || !_world.IsAlive(_focused) || _focused->Serial() != _focusedSerial) return nullptr;
    Selectable* s = _focused->GetComponent<Selectable>();
    // The stored focus is not cleared here, so a widget covered for a while is focused again once
    // it is uncovered, unless focus moved meanwhile.
    return s && Reachable(*s) ? s : nullptr;
}

void FocusNavigator::Focus(Selectable* selectable) {
    GameObject* object = selectable ? &selectable->gameObject() : nullptr;
    // Focusing the same object again raises no event. The serial is compared too, since a new
    // object may reuse the old address.
    if (object == _focused && (!object || object->Serial() == _focusedSerial)) return;
    _focused = object;
    _focusedSerial = object ? object->Serial() : 0;
    // Raised after the fields are set, so a handler that asks for the focus sees the new state.
    FocusChanged.Invoke(selectable);
    UpdateRing();
}

bool FocusNavigator::Move(Vec2 direction) {
    Selectable* current = Focused();
    const auto candidates = Candidates();
    if (candidates.empty()) return false;
    if (!current) {
        // With nothing focused the direction is ignored and the first widget in reading order is
        // taken.
        Focus(candidates.front());
        return true;
    }
    // Only a mostly horizontal move adjusts the slider, by a tenth of its range: 0.1 for 0 to 1.
    // Vertical and exactly diagonal moves leave it as from any other widget.
    if (auto* slider = dynamic_cast<Slider*>(current); slider && std::abs(direction.x) > std::abs(direction.y)) {
        const float step = (slider->MaxValue() - slider->MinValue()) / 10.0f;
        slider->SetValue(slider->Value() + (direction.x > 0 ? step : -step));
        return true;
    }
    const float len = glm::length(direction);
    // A zero direction cannot be normalised.
    if (len < 1e-6f) return false;
    const Vec2 dir = direction / len;
    const Vec2 from = Centre(ScreenRect(*current->gameObject().GetComponent<RectTransform>()));
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* c : candidates) {
        if (c == current) continue;
        const Vec2 d = Centre(ScreenRect(*c->gameObject().GetComponent<RectTransform>())) - from;
        const float along = glm::dot(d, dir);
        // Skips widgets behind, level with or less than one pixel ahead of the current centre.
        if (along < 1.0f) continue;
        // The 2-D cross product with a unit vector is the sideways distance. A widget 100 ahead
        // scores 100, while one 60 ahead and 40 to the side scores 60 + 80 = 140 and loses.
        const float across = std::abs(d.x * dir.y - d.y * dir.x);
        // Straight ahead beats nearer but far off to the side.
        const float score = along + 2.0f * across;
        if (score < bestScore) {
            bestScore = score;
            best = c;
        }
    }
    if (!best) return false;
    Focus(best);
    return true;
}

bool FocusNavigator::Next(int step) {
    const auto candidates = Candidates();
    if (candidates.empty()) return false;
    Selectable* current = Focused();
    auto it = std::find(candidates.begin(), candidates.end(), current);
    // Without a usable focus, stepping forward enters at the first candidate and stepping back at
    // the last.
    if (it == candidates.end()) {
        Focus(step >= 0 ? candidates.front() : candidates.back());
        return true;
    }
    const int n = static_cast<int>(candidates.size());
    const int i = static_cast<int>(it - candidates.begin());
    // The remainder of a negative number is negative in C++, hence the added n: from index 0 of 4,
    // step -1 gives (-1 + 4) % 4 = 3.
    Focus(candidates[static_cast<std::size_t>(((i + step) % n + n) % n)]);
    return true;
}

bool FocusNavigator::Submit() {
    Selectable* s = Focused();
    if (!s) return false;
    const Vec2 c = Centre(ScreenRect(*s->gameObject().GetComponent<RectTransform>()));
    // Goes through the ordinary click route by position. Focused has just confirmed that a press
    // at this centre reaches the widget.
    UiSystem::Of(_world).Click(c, kFocusPointerId);
    return true;
}

void FocusNavigator::UpdateRing() {
    Selectable* s = Focused();
    // The ring is an ordinary world object that can be destroyed from outside, so it is checked
    // like the focus and rebuilt when gone.
    const bool ringAlive = _ring && _world.IsAlive(_ring) && _ring->Serial() == _ringSerial;
    if (!s) {
        // Hidden rather than destroyed, so the next focus can reuse it.
        if (ringAlive) _ring->SetActive(false);
        return;
    }
    if (!ringAlive) {
        GameObject& ring = _world.CreateObject("FocusRing");
        _world.DontDestroyOnLoad(ring);
        auto& canvas = ring.AddComponent<Canvas>();
        canvas.SetSortOrder(kRingSortOrder);
        auto& group = ring.AddComponent<CanvasGroup>();
        // The ring lies above the widgets; if it blocked raycasts, it could make the widget it
        // surrounds unreachable.
        group.SetBlocksRaycasts(false);
        group.SetInteractable(false);
        ring.AddComponent<RectTransform>();
        // Pointers left from an earlier ring refer to images that went with it.
        _ringEdges.clear();
        for (int i = 0; i < 4; ++i) {
            GameObject& edge = _world.CreateObject("Edge", &ring.transform());
            auto& rt = edge.AddComponent<RectTransform>();
            // With anchors and pivot at the bottom-left, the anchored position is simply the
            // edge's lower-left corner in canvas units.
            rt.SetAnchors({0, 0}, {0, 0});
            rt.SetPivot({0, 0});
            auto& image = edge.AddComponent<Image>(kRingColor);
            image.SetRaycastTarget(false);
            image.SetCornerRadius(0);
            _ringEdges.push_back(&image);
        }
        _ring = &ring;
        _ringSerial = ring.Serial();
    }
    _ring->SetActive(true);
    const Canvas* canvas = _ring->GetComponent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    UiRect r = ScreenRect(*s->gameObject().GetComponent<RectTransform>());
    const float w = kRingWidthPx;
    // Grows the box so the ring lies outside the widget: 50x20 at (100, 100) becomes 58x28 at (96,
    // 96).
    r = {r.x - w, r.y - w, r.width + 2 * w, r.height + 2 * w};
    const UiRect edges[4] = {{r.x, r.y, r.width, w},
                             {r.x, r.y + r.height - w, r.width, w},
                             {r.x, r.y, w, r.height},
                             {r.x + r.width - w, r.y, w, r.height}};
    for (int i = 0; i < 4 && i < static_cast<int>(_ringEdges.size()); ++i) {
        auto* rt = _ringEdges[static_cast<std::size_t>(i)]->gameObject().GetComponent<RectTransform>();
        // The edges were laid out in pixels, so dividing by the scale keeps the ring 4 pixels
        // wide: at scale 2 that is 2 canvas units.
        rt->SetAnchoredPosition({edges[i].x / scale, edges[i].y / scale});
        rt->SetSizeDelta({edges[i].width / scale, edges[i].height / scale});
    }
}

}  // namespace engine
