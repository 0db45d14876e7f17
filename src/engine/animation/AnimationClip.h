#pragma once
// AnimationClip: keyframed curves for transform channels and named float channels, plus timed events.
#include <string>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;  // seconds
    float value = 0;
};

// Piecewise-linear curve; clamps outside its keys.
struct AnimationCurve {
    std::vector<Keyframe> keys;  // sorted by time
    float Evaluate(float time) const;
};

enum class ClipProperty {
    PositionX = 0,
    PositionY = 1,
    PositionZ = 2,
    RotationX = 3,
    RotationY = 4,
    RotationZ = 5,  // local Euler angles, degrees
    ScaleX = 6,
    ScaleY = 7,
    ScaleZ = 8,
    Float = 9,  // a named channel the game binds (material values and the like)
};

struct ClipBinding {
    std::string path;  // child transform path below the animator ("" = its own object)
    ClipProperty property = ClipProperty::Float;
    std::string channel;  // name of a Float channel
    AnimationCurve curve;
};

// Calls the handler bound under `function` when playback passes `time` (once per pass).
struct AnimationEvent {
    float time = 0;
    std::string function;
};

struct AnimationClip {
    std::string name;
    bool loop = false;
    float length = -1;  // seconds; below 0: the last key's time
    std::vector<ClipBinding> bindings;
    std::vector<AnimationEvent> events;

    float Length() const;
};

}  // namespace engine
