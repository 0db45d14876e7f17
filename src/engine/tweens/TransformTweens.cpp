/*
 * Builds tweens that move, rotate, scale, shake or punch a Transform. Each factory finds the
 * TweenManager of the object's world and gives it a getter, a setter, the motion's parameters, the
 * Transform as target and its GameObject as owner. Plain motions go through To, while jumps,
 * paths, shakes and punches go through shared helpers that take the same kind of getter and
 * setter. Since the Transform's address is the target throughout, DOKill can reach these tweens by
 * that one key.
 */
#include "engine/tweens/TransformTweens.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <cmath>

namespace engine {
namespace {

// The manager is looked up through the object's world, so the Transform must belong to a
// GameObject when a tween is created.
TweenManager& Manager(Transform& t) { return TweenManager::Of(t.gameObject().GetWorld()); }
const GameObject* Owner(Transform& t) { return &t.gameObject(); }
Vec3 Snap(const Vec3& v, bool snap) { return snap ? Vec3(std::round(v.x), std::round(v.y), std::round(v.z)) : v; }
float Snap(float v, bool snap) { return snap ? std::round(v) : v; }

// Tweens one world-space component as a float. The index 0, 1 or 2 selects x, y or z.
TweenHandle WorldAxis(Transform& t, int axis, float end, float duration, bool snapping) {
    // The lambdas run after this call returns, so they capture a pointer instead of the reference
    // parameter. The Transform must still exist whenever they run.
    Transform* p = &t;
    return Manager(t).To([p, axis] { return p->Position()[axis]; },
                         [p, axis, snapping](float v) {
                             // The full position is read again on every write and one component
                             // replaced, so tweens on other axes, or code moving the object
                             // meanwhile, keep their effect.
                             Vec3 pos = p->Position();
                             // Just the driven axis is rounded; the other two keep their
                             // fractions.
                             pos[axis] = Snap(v, snapping);
                             p->SetPosition(pos);
                         },
                         end, duration, p, Owner(t));
}

// Same read-modify-write as WorldAxis, but on the local position, so movement of a parent is not
// fought by the tween.
TweenHandle LocalAxis(Transform& t, int axis, float end, float duration, bool snapping) {
    Transform* p = &t;
    return Manager(t).To([p, axis] { return p->LocalPosition()[axis]; },
                         [p, axis, snapping](float v) {
                             Vec3 pos = p->LocalPosition();
                             pos[axis] = Snap(v, snapping);
                             p->SetLocalPosition(pos);
                         },
                         end, duration, p, Owner(t));
}

TweenHandle ScaleAxis(Transform& t, int axis, float end, float duration) {
    Transform* p = &t;
    return Manager(t).To([p, axis] { return p->LocalScale()[axis]; },
                         [p, axis](float v) {
                             // Rereading the scale lets separate x, y and z scale tweens run side
                             // by side.
                             Vec3 s = p->LocalScale();
                             s[axis] = v;
                             p->SetLocalScale(s);
                         },
                         end, duration, p, Owner(t));
}

}  // namespace

// Writes all three components on each update, so it overrides a DOMoveX, DOMoveY or DOMoveZ
// running on the same Transform at that time, depending on which writes last.
TweenHandle DOMove(Transform& t, const Vec3& end, float duration, bool snapping) {
    Transform* p = &t;
    return Manager(t).To([p] { return p->Position(); }, [p, snapping](const Vec3& v) { p->SetPosition(Snap(v, snapping)); }, end,
                         duration, p, Owner(t));
}
TweenHandle DOMoveX(Transform& t, float end, float duration, bool snapping) { return WorldAxis(t, 0, end, duration, snapping); }
TweenHandle DOMoveY(Transform& t, float end, float duration, bool snapping) { return WorldAxis(t, 1, end, duration, snapping); }
TweenHandle DOMoveZ(Transform& t, float end, float duration, bool snapping) { return WorldAxis(t, 2, end, duration, snapping); }

// Here `end` is in local space, and snapping rounds the local coordinates; the world position can
// still be fractional under an offset parent.
TweenHandle DOLocalMove(Transform& t, const Vec3& end, float duration, bool snapping) {
    Transform* p = &t;
    return Manager(t).To([p] { return p->LocalPosition(); },
                         [p, snapping](const Vec3& v) { p->SetLocalPosition(Snap(v, snapping)); }, end, duration, p, Owner(t));
}
TweenHandle DOLocalMoveX(Transform& t, float end, float duration, bool snapping) {
    return LocalAxis(t, 0, end, duration, snapping);
}
TweenHandle DOLocalMoveY(Transform& t, float end, float duration, bool snapping) {
    return LocalAxis(t, 1, end, duration, snapping);
}
TweenHandle DOLocalMoveZ(Transform& t, float end, float duration, bool snapping) {
    return LocalAxis(t, 2, end, duration, snapping);
}

TweenHandle DORotate(Transform& t, const Vec3& endEuler, float duration, RotateMode mode) {
    Transform* p = &t;
    // Euler angles are tweened as plain numbers in this mode, so going from 0 to 720 on one axis
    // makes two full turns.
    if (mode == RotateMode::FastBeyond360)
        return Manager(t).To([p] { return p->EulerAngles(); }, [p](const Vec3& e) { p->SetEulerAngles(e); }, endEuler, duration,
                             p, Owner(t));
    // A quaternion holds an orientation, not a number of turns: 370 degrees ends the same as 10,
    // and whole extra turns are lost.
    return DORotateQuaternion(t, QuatFromEuler(endEuler), duration);
}

// Makes the same choice between Euler and quaternion tweening as DORotate, but reads and writes
// the local rotation.
TweenHandle DOLocalRotate(Transform& t, const Vec3& endEuler, float duration, RotateMode mode) {
    Transform* p = &t;
    if (mode == RotateMode::FastBeyond360)
        return Manager(t).To([p] { return p->LocalEulerAngles(); }, [p](const Vec3& e) { p->SetLocalEulerAngles(e); }, endEuler,
                             duration, p, Owner(t));
    return DOLocalRotateQuaternion(t, QuatFromEuler(endEuler), duration);
}

TweenHandle DORotateQuaternion(Transform& t, const Quat& end, float duration) {
    Transform* p = &t;
    return Manager(t).To([p] { return p->Rotation(); }, [p](const Quat& q) { p->SetRotation(q); }, end, duration, p, Owner(t));
}

TweenHandle DOLocalRotateQuaternion(Transform& t, const Quat& end, float duration) {
    Transform* p = &t;
    return Manager(t).To([p] { return p->LocalRotation(); }, [p](const Quat& q) { p->SetLocalRotation(q); }, end, duration, p,
                         Owner(t));
}

// `end` is the target scale itself, not a factor: an object at scale 2 with an end of 3 finishes
// at 3, not 6.
TweenHandle DOScale(Transform& t, float end, float duration) { return DOScale(t, Vec3(end, end, end), duration); }
TweenHandle DOScale(Transform& t, const Vec3& end, float duration) {
    Transform* p = &t;
    return Manager(t).To([p] { return p->LocalScale(); }, [p](const Vec3& s) { p->SetLocalScale(s); }, end, duration, p,
                         Owner(t));
}
TweenHandle DOScaleX(Transform& t, float end, float duration) { return ScaleAxis(t, 0, end, duration); }
TweenHandle DOScaleY(Transform& t, float end, float duration) { return ScaleAxis(t, 1, end, duration); }
TweenHandle DOScaleZ(Transform& t, float end, float duration) { return ScaleAxis(t, 2, end, duration); }

// Snapping is handed to JumpTo instead of being applied in the setter as DOMove does, so the
// setter writes exactly what it receives.
TweenHandle DOJump(Transform& t, const Vec3& end, float jumpPower, int numJumps, float duration, bool snapping) {
    Transform* p = &t;
    return JumpTo(
        Manager(t), [p] { return p->Position(); }, [p](const Vec3& v) { p->SetPosition(v); }, end, jumpPower, numJumps, duration,
        snapping, p, Owner(t));
}

TweenHandle DOLocalJump(Transform& t, const Vec3& end, float jumpPower, int numJumps, float duration, bool snapping) {
    Transform* p = &t;
    return JumpTo(
        Manager(t), [p] { return p->LocalPosition(); }, [p](const Vec3& v) { p->SetLocalPosition(v); }, end, jumpPower, numJumps,
        duration, snapping, p, Owner(t));
}

// The waypoints are taken by value and moved on, so a caller that is done with its list can move
// it in and avoid a copy.
TweenHandle DOPath(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type) {
    Transform* p = &t;
    return PathThrough(
        Manager(t), [p] { return p->Position(); }, [p](const Vec3& v) { p->SetPosition(v); }, std::move(waypoints), duration,
        type, p, Owner(t));
}

// Waypoints are local coordinates here, so the path follows the parent if that moves.
TweenHandle DOLocalPath(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type) {
    Transform* p = &t;
    return PathThrough(
        Manager(t), [p] { return p->LocalPosition(); }, [p](const Vec3& v) { p->SetLocalPosition(v); }, std::move(waypoints),
        duration, type, p, Owner(t));
}

TweenHandle DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    // The Vec3 argument selects the overload below; one strength is used for all three axes.
    return DOShakePosition(t, duration, Vec3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}

// Shakes the local position, so an object under a moving parent is still carried along. The random
// source is the world's own generator, which other users of that world may share.
TweenHandle DOShakePosition(Transform& t, float duration, const Vec3& strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    Transform* p = &t;
    return ShakeAround(
        Manager(t), t.gameObject().GetWorld().Rng(), [p] { return p->LocalPosition(); },
        [p](const Vec3& v) { p->SetLocalPosition(v); }, duration, strength, vibrato, randomness, snapping, fadeOut, p, Owner(t));
}

TweenHandle DOShakeScale(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    Transform* p = &t;
    // The fixed false is the snapping argument; rounding a scale to whole numbers would make small
    // shakes vanish or jump.
    return ShakeAround(
        Manager(t), t.gameObject().GetWorld().Rng(), [p] { return p->LocalScale(); }, [p](const Vec3& v) { p->SetLocalScale(v); },
        duration, Vec3(strength, strength, strength), vibrato, randomness, false, fadeOut, p, Owner(t));
}

// Unlike the shakes, a punch is given a direction and size by the caller and takes no random
// generator.
TweenHandle DOPunchScale(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return PunchAround(
        Manager(t), [p] { return p->LocalScale(); }, [p](const Vec3& v) { p->SetLocalScale(v); }, punch, duration, vibrato,
        elasticity, p, Owner(t));
}

TweenHandle DOPunchPosition(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    Transform* p = &t;
    return PunchAround(
        Manager(t), [p] { return p->LocalPosition(); }, [p](const Vec3& v) { p->SetLocalPosition(v); }, punch, duration, vibrato,
        elasticity, p, Owner(t));
}

// Matches by the Transform's address, so moves, rotations and scales made here are ended together,
// whichever factory created them. `complete` and the returned int are passed straight through to
// and from the manager's Kill.
int DOKill(Transform& t, bool complete) { return Manager(t).Kill(&t, complete); }

}  // namespace engine
