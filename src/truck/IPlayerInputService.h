#pragma once
// IPlayerInputService: the steering input the movement cores read (axes in -1..1).
#include "engine/base/Math.h"

namespace game {

class IPlayerInputService {
public:
    virtual ~IPlayerInputService() = default;
    virtual float Vertical() const = 0;
    virtual float Horizontal() const = 0;
    virtual engine::Vec2 Direction() const = 0;
};

}  // namespace game
