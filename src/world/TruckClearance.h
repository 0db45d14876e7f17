#pragma once
// TruckClearance: on the camera. World buttons and labels that follow a place in the world (a
// boost pick-up's GET button, a locked pile's lock panel, a gate's sign) slide aside, left or
// right, while they would cover the player's truck on screen, and slide back once it has passed;
// small labels (a storage bar, a price) stay where they are. Does nothing without a projector.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <unordered_map>

namespace engine {
struct Bounds;
class GameObject;
class World;
}  // namespace engine

namespace game {

class PlayerInstanceController;
class Zorbel;

class TruckClearance final : public engine::Component {
public:
    // Pixels kept between an element and the truck, and the easing time of the slide.
    static constexpr float Margin = 10.0f;
    static constexpr float SlideSeconds = 0.12f;
    // Elements smaller than this share of the truck's box are left alone.
    static constexpr float MinAreaShare = 0.4f;

    // World bounds of the truck's drawn model (not the collecting disc or the effects around it);
    // false when nothing is drawn.
    static bool TruckModelBounds(Zorbel& truck, engine::Bounds& out);
    // The player's truck's box on screen (pixels, origin bottom-left) through the UI projector;
    // false without a truck, a projector or when the truck is behind the camera.
    static bool TruckScreenBox(engine::World& world, const PlayerInstanceController* player, engine::Vec2& lo, engine::Vec2& hi);
    // The sideways shift (pixels) that moves [lo, hi] clear of the box [tlo, thi] by `margin`, on
    // the side it needs least, staying on a screen `width` wide when it can; `previous` keeps the
    // side while both are close. Zero when they do not overlap.
    static float ShiftClear(engine::Vec2 lo, engine::Vec2 hi, engine::Vec2 tlo, engine::Vec2 thi, float width, float margin,
                            float previous);

    // By the world's installer: the truck kept clear.
    void Initialize(PlayerInstanceController& player) { _player = &player; }
    bool IsInitialized() const { return _player != nullptr; }
    void LateUpdate() override;

private:
    struct Moved {
        engine::Vec3 home{0};        // world-space canvases: where its owner put it
        engine::Vec2 homeOffset{0};  // followers: the screen offset its owner set
        float shift = 0;             // pixels now
        engine::Vec3 appliedWorld{0};
    };
    std::unordered_map<const engine::GameObject*, Moved> _moved;
    PlayerInstanceController* _player = nullptr;
};

}  // namespace game
