#pragma once
// MobilePlayerInputService: the player's input: the on-screen joystick's published values (the
// keys drive the same slots). Autoplay and scripted tests write those slots too.
#include "engine/ui/InputSystem.h"
#include "truck/IPlayerInputService.h"

namespace game {

class MobilePlayerInputService final : public IPlayerInputService {
public:
    explicit MobilePlayerInputService(engine::InputSystem& input) : _input(input) {}
    float Vertical() const override { return _input.Vertical(); }
    float Horizontal() const override { return _input.Horizontal(); }
    engine::Vec2 Direction() const override { return _input.Direction(); }
    engine::InputSystem& Input() const { return _input; }

private:
    engine::InputSystem& _input;
};

}  // namespace game
