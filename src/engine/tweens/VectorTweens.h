#pragma once
// VectorTweens: the special motions over any Vec3 value (jump arcs, paths, shakes, punches).
// TransformTweens.h applies them to transforms; UI and other targets wrap their own get/set.
#include "engine/tweens/TweenHandle.h"
#include "engine/tweens/TweenManager.h"

#include <functional>
#include <vector>

namespace engine {

class Random;

enum class PathType {
    Linear = 0,      // straight segments between the points
    CatmullRom = 1,  // a smooth curve through every point
};

using Vec3Getter = std::function<Vec3()>;
using Vec3Setter = std::function<void(const Vec3&)>;

// From the value at start to `end` along `jumps` arcs of height `power` (ease moves along the way).
TweenHandle JumpTo(TweenManager& m, Vec3Getter get, Vec3Setter set, const Vec3& end, float power, int jumps, float duration,
                   bool snapping = false, const void* target = nullptr, const GameObject* owner = nullptr);
// From the value at start through `points` at constant speed.
TweenHandle PathThrough(TweenManager& m, Vec3Getter get, Vec3Setter set, std::vector<Vec3> points, float duration,
                        PathType type = PathType::Linear, const void* target = nullptr, const GameObject* owner = nullptr);
// Random offsets around the value at start, `vibrato` per second, each turning up to `randomness`
// degrees away from straight back; shrinking to nothing when fadeOut; ends at the start value.
TweenHandle ShakeAround(TweenManager& m, Random& rng, Vec3Getter get, Vec3Setter set, float duration, const Vec3& strength,
                        int vibrato = 10, float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                        const void* target = nullptr, const GameObject* owner = nullptr);
// A decaying spring towards start + punch: `vibrato` half swings; elasticity (0..1) scales the
// swings past the start the other way. Ends at the start value.
TweenHandle PunchAround(TweenManager& m, Vec3Getter get, Vec3Setter set, const Vec3& punch, float duration, int vibrato = 10,
                        float elasticity = 1.0f, const void* target = nullptr, const GameObject* owner = nullptr);

}  // namespace engine
