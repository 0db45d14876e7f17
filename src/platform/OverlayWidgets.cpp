/*
 * Builds overlay widgets by creating objects in the world and adding components to them.
 * MakeOverlayCanvas gives the root, MakeRect places objects under it, and AddImage and AddText put
 * content on a rect; MakeButton combines these. The references returned belong to world objects,
 * so callers that keep them must check that the object is still alive.
 */
#include "platform/OverlayWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

engine::GameObject& MakeOverlayCanvas(engine::World& world, const std::string& name, int sortOrder) {
    engine::GameObject& root = world.CreateObject(name);
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    root.AddComponent<engine::Canvas>().SetSortOrder(sortOrder);
    world.DontDestroyOnLoad(root);
    return root;
}

engine::GameObject& MakeRect(engine::World& world, engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                             engine::Vec2 anchorMax, engine::Vec2 size, engine::Vec2 position) {
    engine::GameObject& o = world.CreateObject(name, &parent.transform());
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchorMin, anchorMax);
    // The size is added to the span of the anchors: equal anchors make it the actual size, while
    // anchors from 0 to 1 with size 0 fill the parent.
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return o;
}

engine::Image& AddImage(engine::GameObject& object, engine::Color color, float cornerRadius, bool raycastTarget) {
    auto& image = object.AddComponent<engine::Image>(color);
    // A radius of 0 or less leaves the image a plain rectangle.
    if (cornerRadius > 0) image.SetRoundedRectangle(cornerRadius);
    image.SetRaycastTarget(raycastTarget);
    return image;
}

engine::Text& AddText(engine::GameObject& object, const std::string& text, float fontSize, engine::Color color) {
    auto& label = object.AddComponent<engine::Text>(text, fontSize);
    label.SetColor(color);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    return label;
}

engine::Button& MakeButton(engine::World& world, engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 size, engine::Vec2 position, const std::string& label, engine::Color color) {
    engine::GameObject& o = MakeRect(world, parent, name, anchor, anchor, size, position);
    // Corner and font sizes follow the height: a button 90 high gets a radius of 27 and a label of
    // 40.5.
    AddImage(o, color, size.y * 0.3f);
    auto& button = o.AddComponent<engine::Button>();
    engine::GameObject& text = MakeRect(world, o, "Label", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddText(text, label, size.y * 0.45f, engine::Color::White());
    return button;
}

}  // namespace platform
