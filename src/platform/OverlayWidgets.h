#pragma once
// OverlayWidgets: the few widget builders the stand-ins' full-screen overlays (the test advert,
// the consent sheet) are made of; they draw over the game on a canvas of their own.
#include "engine/base/Math.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class World;
}  // namespace engine

namespace platform {

// A screen-space canvas above everything the game draws; kept across scene loads.
engine::GameObject& MakeOverlayCanvas(engine::World& world, const std::string& name, int sortOrder);
// A rect under `parent`: anchors, size and anchored position in canvas units (720 x 1280).
engine::GameObject& MakeRect(engine::World& world, engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                             engine::Vec2 anchorMax, engine::Vec2 size, engine::Vec2 position);
engine::Image& AddImage(engine::GameObject& object, engine::Color color, float cornerRadius = 0, bool raycastTarget = true);
engine::Text& AddText(engine::GameObject& object, const std::string& text, float fontSize, engine::Color color);
// A rounded button with a centred label; the label is the button object's only child.
engine::Button& MakeButton(engine::World& world, engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                           engine::Vec2 size, engine::Vec2 position, const std::string& label, engine::Color color);

}  // namespace platform
