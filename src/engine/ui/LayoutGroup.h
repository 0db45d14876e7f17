#pragma once
// LayoutGroup: places its active children in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup) with padding, spacing and alignment, optionally sizing them and
// fitting its own size to the content along the main axis.
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component, public IUiLayoutController {
public:
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset p) { _padding = p; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float s) { _spacing = s; }
    TextAnchor ChildAlignment() const { return _alignment; }
    void SetChildAlignment(TextAnchor a) { _alignment = a; }
    // Set the children's width/height to their preferred sizes (plus expansion).
    bool ChildControlWidth() const { return _controlWidth; }
    void SetChildControlWidth(bool v) { _controlWidth = v; }
    bool ChildControlHeight() const { return _controlHeight; }
    void SetChildControlHeight(bool v) { _controlHeight = v; }
    // With control on: share extra space among children (main axis) / fill the cross axis.
    bool ChildForceExpandWidth() const { return _expandWidth; }
    void SetChildForceExpandWidth(bool v) { _expandWidth = v; }
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void SetChildForceExpandHeight(bool v) { _expandHeight = v; }
    // Resize own rect along the main axis to fit the children (scroll content lists).
    bool FitContent() const { return _fit; }
    void SetFitContent(bool v) { _fit = v; }

    // Preferred size of the whole group along an axis (0 = x, 1 = y).
    float PreferredSize(int axis) const;
    void UiLayout() override;

    // Preferred size of one child along an axis (layout element, text, nested group, else current).
    static float ChildPreferred(RectTransform& child, int axis);

protected:
    explicit LayoutGroup(int mainAxis) : _mainAxis(mainAxis) {}

private:
    std::vector<RectTransform*> LayoutChildren() const;

    int _mainAxis;
    RectOffset _padding;
    float _spacing = 0;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _expandWidth = false;
    bool _expandHeight = false;
    bool _fit = false;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(1) {}
};

}  // namespace engine
