#pragma once
// MovingEventArgs: the speed a movement core reports every step it moves (also DriftingEventArgs).
namespace game {

struct MovingEventArgs {
    float Speed = 0;            // units per second
    float NormalizedSpeed = 0;  // speed / configured maximum
};

struct DriftingEventArgs {
    float DriftingValue = 0;  // -1..1
};

}  // namespace game
