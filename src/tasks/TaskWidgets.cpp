/*
 * Builds basic UI pieces in code. Rect places an object, Child creates one under a parent and
 * places it through Rect, and Label adds text to a new Child, while Panel puts an image on an
 * object that already exists. No state is kept between calls.
 */
#include "tasks/TaskWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::task_widgets {

engine::RectTransform& Rect(engine::GameObject& o, engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 size,
                            engine::Vec2 pos, engine::Vec2 pivot) {
    auto* r = o.GetComponent<engine::RectTransform>();
    // Reuses a transform the object already has, so a second call moves the object instead of
    // adding another component.
    if (!r) r = &o.AddComponent<engine::RectTransform>();
    r->SetAnchors(anchorMin, anchorMax);
    r->SetPivot(pivot);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return *r;
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 size,
                          engine::Vec2 pos) {
    auto& o = parent.GetWorld().CreateObject(name, &parent.transform());
    Rect(o, anchor, anchor, size, pos);
    return o;
}

// Adds an image on every call, so use it once per object. A radius of 0 or less skips the
// rounding.
engine::Image& Panel(engine::GameObject& o, engine::Color color, float cornerRadius) {
    auto& i = o.AddComponent<engine::Image>();
    i.SetColor(color);
    if (cornerRadius > 0) i.SetRoundedRectangle(cornerRadius);
    i.SetRaycastTarget(false);
    return i;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 pos,
                    float fontSize, engine::TextAnchor align, engine::Color color) {
    // The name goes to the new object; the words to show are left to the caller.
    auto& o = Child(parent, name, anchor, size, pos);
    auto& t = o.AddComponent<engine::Text>();
    t.SetFontSize(fontSize);
    t.SetAlignment(align);
    t.SetColor(color);
    return t;
}

}  // namespace game::task_widgets
