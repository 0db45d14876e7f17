#pragma once
// TransformTweens: tween shortcuts for a Transform (move, rotate, scale, jump, path, shake, punch).
// Each runs on the manager of the transform's world, targets the transform (so
// TweenManager::Of(world).Kill(&transform) or DOKill(transform) stops them) and stops by itself
// if the object is destroyed.
#include "engine/scene/Transform.h"
#include "engine/tweens/TweenHandle.h"
#include "engine/tweens/VectorTweens.h"

#include <vector>

namespace engine {

enum class RotateMode {
    Fast = 0,           // the shortest way to the end orientation
    FastBeyond360 = 1,  // Euler angles blended as given: 0 → 360 is a full turn
};

TweenHandle DOMove(Transform& t, const Vec3& end, float duration, bool snapping = false);
TweenHandle DOMoveX(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DOMoveY(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DOMoveZ(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DOLocalMove(Transform& t, const Vec3& end, float duration, bool snapping = false);
TweenHandle DOLocalMoveX(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DOLocalMoveY(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DOLocalMoveZ(Transform& t, float end, float duration, bool snapping = false);

// Euler degrees.
TweenHandle DORotate(Transform& t, const Vec3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform& t, const Vec3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DORotateQuaternion(Transform& t, const Quat& end, float duration);
TweenHandle DOLocalRotateQuaternion(Transform& t, const Quat& end, float duration);

// Local scale.
TweenHandle DOScale(Transform& t, float end, float duration);
TweenHandle DOScale(Transform& t, const Vec3& end, float duration);
TweenHandle DOScaleX(Transform& t, float end, float duration);
TweenHandle DOScaleY(Transform& t, float end, float duration);
TweenHandle DOScaleZ(Transform& t, float end, float duration);

TweenHandle DOJump(Transform& t, const Vec3& end, float jumpPower, int numJumps, float duration, bool snapping = false);
TweenHandle DOLocalJump(Transform& t, const Vec3& end, float jumpPower, int numJumps, float duration, bool snapping = false);
// World-space path from the current position through `waypoints`.
TweenHandle DOPath(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear);
TweenHandle DOLocalPath(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type = PathType::Linear);

// Shakes the local position; randomness in degrees (0..180).
TweenHandle DOShakePosition(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                            bool snapping = false, bool fadeOut = true);
TweenHandle DOShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato = 10, float randomness = 90.0f,
                            bool snapping = false, bool fadeOut = true);
TweenHandle DOShakeScale(Transform& t, float duration, float strength = 1.0f, int vibrato = 10, float randomness = 90.0f,
                         bool fadeOut = true);
TweenHandle DOPunchScale(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenHandle DOPunchPosition(Transform& t, const Vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Stops the transform's tweens (with complete=true they jump to their end first); returns how many.
int DOKill(Transform& t, bool complete = false);

}  // namespace engine
