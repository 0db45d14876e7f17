#pragma once
// TaskWidgets: the small builders the board, the dialog and their reward items lay out their
// widgets with (anchored rectangles, labels, images), so the looks stay in one place.
#include "engine/base/Math.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game::task_widgets {

engine::RectTransform& Rect(engine::GameObject& o, engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 size,
                            engine::Vec2 pos, engine::Vec2 pivot = {0.5f, 0.5f});
engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 size,
                          engine::Vec2 pos);
engine::Image& Panel(engine::GameObject& o, engine::Color color, float cornerRadius);
engine::Text& Label(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 pos,
                    float fontSize, engine::TextAnchor align, engine::Color color = engine::Color::White());

}  // namespace game::task_widgets
