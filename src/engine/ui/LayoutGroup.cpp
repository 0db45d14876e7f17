/*
 * Lays out a group's children in two loops: the first settles each child's size, the second moves
 * a cursor along the main axis and writes anchors, size and position. Preferred sizes flow
 * upwards, as PreferredSize asks ChildPreferred, which asks a nested group's PreferredSize in
 * turn. No measured size is kept in the group between calls.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform().Children()) {
        GameObject& o = t->gameObject();
        if (!o.ActiveSelf()) continue;
        RectTransform* rt = o.GetComponent<RectTransform>();
        const LayoutElement* le = o.GetComponent<LayoutElement>();
        if (rt && !(le && le->Enabled() && le->IgnoreLayout())) out.push_back(rt);
    }
    return out;
}

// The first source that applies wins, separately per axis: an enabled LayoutElement with width 80
// and height -1 fixes the width but leaves the height to a nested group, a text or the current
// size. A wish of 0 counts as set.
float LayoutGroup::ChildPreferred(RectTransform& child, int axis) {
    GameObject& o = child.gameObject();
    if (const LayoutElement* le = o.GetComponent<LayoutElement>(); le && le->Enabled()) {
        const float v = axis == 0 ? le->PreferredWidth() : le->PreferredHeight();
        if (v >= 0) return v;
    }
    if (const LayoutGroup* g = o.GetComponent<LayoutGroup>(); g && g->Enabled()) return g->PreferredSize(axis);
    if (const Text* t = o.GetComponent<Text>(); t && t->Enabled()) return axis == 0 ? t->PreferredWidth() : t->PreferredHeight();
    return child.Rect().Size()[axis];
}

float LayoutGroup::PreferredSize(int axis) const {
    const auto children = LayoutChildren();
    const float pad = axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom;
    float total = 0;
    for (RectTransform* c : children) {
        const float s = ChildPreferred(*c, axis);
        // A column with heights 30 and 50, spacing 10 and padding 5 + 5 prefers 100 in y; in x the
        // widest child counts.
        total = axis == _mainAxis ? total + s : std::max(total, s);
    }
    if (axis == _mainAxis && children.size() > 1) total += _spacing * static_cast<float>(children.size() - 1);
    return total + pad;
}

void LayoutGroup::UiLayout() {
    RectTransform* self = gameObject().GetComponent<RectTransform>();
    if (!self) return;
    const auto children = LayoutChildren();
    const int main = _mainAxis, cross = 1 - _mainAxis;
    // Fitting comes first because the inner area below is taken from the rect it changes.
    if (_fit) self->SetSizeWithCurrentAnchors(main, PreferredSize(main));
    const UiRect own = self->Rect();
    const bool control[2] = {_controlWidth, _controlHeight};
    const bool expand[2] = {_expandWidth, _expandHeight};
    // Inner area: x from the left padding, y measured downwards from the top padding.
    const Vec2 inner{own.width - _padding.left - _padding.right, own.height - _padding.top - _padding.bottom};

    std::vector<Vec2> sizes;
    float used = 0;
    for (RectTransform* c : children) {
        Vec2 s = c->Rect().Size();
        if (control[main]) s[main] = ChildPreferred(*c, main);
        if (control[cross]) s[cross] = expand[cross] ? inner[cross] : ChildPreferred(*c, cross);
        used += s[main];
        sizes.push_back(s);
    }
    if (children.size() > 1) used += _spacing * static_cast<float>(children.size() - 1);
    float extra = inner[main] - used;
    if (control[main] && expand[main] && extra > 0 && !children.empty()) {
        // With 300 units inside and 240 used, three children get 20 more each, and no space is
        // left for alignment to shift.
        for (Vec2& s : sizes) s[main] += extra / static_cast<float>(children.size());
        extra = 0;
    }
    const int a = static_cast<int>(_alignment);
    // The anchor is read as a 3 by 3 grid, column by remainder and row by quotient: 5 gives column
    // 2 and row 1, so 1 across and 0.5 down.
    const float alignMain = main == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;  // 0 start, 0.5 middle, 1 end
    const float alignCross = main == 0 ? (a / 3) * 0.5f : (a % 3) * 0.5f;
    // Overflowing children start at the padding and spill past the far end.
    float cursor = std::max(extra, 0.0f) * alignMain;
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& c = *children[i];
        const Vec2 s = sizes[i];
        // Children are pinned to the group's top-left corner; offsets run right and down.
        c.SetAnchors({0, 1}, {0, 1});
        c.SetSizeDelta(s);
        Vec2 start{0, 0};  // top-left of the child, x right and y down from the inner area's corner
        start[main] = cursor;
        start[cross] = (inner[cross] - s[cross]) * alignCross;
        const Vec2 pivot = c.Pivot();
        // A 100 x 40 child with a centred pivot, first in a group with left padding 10 and top
        // padding 5, lands at (60, -25) when aligned to the upper left.
        c.SetAnchoredPosition({_padding.left + start.x + s.x * pivot.x, -(_padding.top + start.y) - s.y * (1 - pivot.y)});
        cursor += s[main] + _spacing;
    }
}

}  // namespace engine
