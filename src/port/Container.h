#pragma once
// Container: a yard container; it knows the position it stands on (or is carried to).
#include "engine/scene/Component.h"

namespace game {

class ContainerPosition;

class Container final : public engine::Component {
public:
    ContainerPosition* Position() const { return _position; }
    // Height of its pivot over the spot it stands on (m).
    float RestHeight() const { return _restHeight; }
    void SetRestHeight(float h) { _restHeight = h; }
    // Takes the position's rotation and becomes its child; the world position stays (the crane's
    // release moves it onto the spot).
    void SetPosition(ContainerPosition& position);

private:
    ContainerPosition* _position = nullptr;
    float _restHeight = 0;
};

}  // namespace game
