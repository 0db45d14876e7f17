#pragma once
// ViewFactory: makes one new instance of an authored view template (a pop-up, a bar, a marker)
// under a parent; the HUD installer builds them from the prefab documents in assets/ui/hud/.
#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

using ViewFactory = std::function<engine::GameObject*(engine::Transform* parent)>;

}  // namespace game
