/*
 * Moves an upright capsule by sweeping it through the Bullet world instead of letting the solver
 * drive it. Move adds gravity to a vertical speed it keeps between calls, MoveBy takes a plain
 * displacement, and both end in DoMove, which frees the capsule from overlaps, lifts it by the
 * step height, slides it sideways and then moves it vertically. The grounded state one call leaves
 * decides whether the next may step up or snap down. Sweeps and overlap tests use the same filter,
 * so dynamic bodies do not block the character.
 */
#include "engine/physics/CharacterBody.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
constexpr int kSlideIterations = 4;

// The defaults describe a miss: the whole path is free.
struct SweepHit {
    bool hit = false;
    float fraction = 1;
    Vec3 normal{0, 1, 0};
    Vec3 point{0, 0, 0};
    PhysicsBody* body = nullptr;
};

// What can block the character: solid, non-dynamic, on an interacting layer and not part of the
// character itself.
bool BlocksCharacter(btBroadphaseProxy* proxy, const PhysicsBody* self, const PhysicsLayers* layers) {
    PhysicsBody* b = BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!b || b == self || b->trigger || b->kind == BodyKind::Dynamic || !b->collider) return false;
    if (!layers->Collides(self->layer, b->layer)) return false;
    // Climbs from the other body's object to its root, so a collider on a child of the character
    // does not block its own movement.
    for (const Transform* t = &b->object->transform(); t; t = t->Parent())
        if (&t->gameObject() == self->object) return false;
    return true;
}

// Closest blocking hit: solid, non-dynamic, interacting layer, not part of the character itself,
// and only surfaces the motion runs into (so sliding along a touched wall is not a hit).
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsBody* self;
    const PhysicsLayers* layers;
    btVector3 dir;
    // Normalising needs two distinct points; the sweep helper in DoMove returns early for
    // near-zero distances.
    SweepCallback(const btVector3& from, const btVector3& to, const PhysicsBody* s, const PhysicsLayers* l)
        : ClosestConvexResultCallback(from, to), self(s), layers(l), dir((to - from).normalized()) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return BlocksCharacter(proxy, self, layers); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n =
            normalInWorldSpace ? r.m_hitNormalLocal : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Returning 1 leaves the closest fraction as it was, so the search goes on. A floor normal
        // against a level motion gives a dot product of 0 and is skipped here.
        if (n.dot(dir) > -1e-4f) return btScalar(1);
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    const PhysicsBody* self;
    const PhysicsLayers* layers;
    Vec3 push{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override { return BlocksCharacter(proxy, self, layers); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper*,
                             int, int) override {
        float d = cp.getDistance();
        // A negative distance is the overlap depth; zero or more means the shapes do not overlap.
        if (d >= 0) return 0;
        Vec3 n = FromBt(cp.m_normalWorldOnB);  // from body1 towards body0
        bool selfIsA = w0->getCollisionObject() == self->co.get();
        Vec3 out = selfIsA ? n : -n;
        // Largest push per axis direction, so two contacts of one wall do not add up.
        Vec3 p = out * (-d);
        // Pushes of 0.02 and 0.03 along x give 0.03, not 0.05, while a push along z from another
        // wall is kept beside them.
        for (int i = 0; i < 3; ++i)
            if (std::abs(p[i]) > std::abs(push[i])) push[i] = p[i];
        return 0;
    }
};
}  // namespace

void CharacterBody::OnEnable() {
    Collider::OnEnable();
    GetWorld().InterpolateWhenDrawn(transform(), true);
}

void CharacterBody::OnDisable() {
    GetWorld().InterpolateWhenDrawn(transform(), false);
    Collider::OnDisable();
}

void CharacterBody::SetRadius(float r) {
    _radius = r;
    ShapeChanged();
}
void CharacterBody::SetHeight(float h) {
    _height = h;
    ShapeChanged();
}

// Ignores the object's scale, unlike CapsuleCollider; DrawWireframe uses the same unscaled sizes.
btCollisionShape* CharacterBody::CreateShape(const Vec3&) const {
    float r = std::max(_radius, 1e-3f);
    return new btCapsuleShape(r, std::max(_height - 2 * r, 0.0f));
}

// The caller's velocity.y counts for this move only, on top of the stored vertical speed that
// gravity builds up.
CollisionFlags CharacterBody::Move(const Vec3& velocity, float dt) {
    if (dt <= 0) return CollisionFlags::None;
    float gravity = _physics ? _physics->Gravity().y : -9.81f;
    if (_grounded && _verticalSpeed < 0) _verticalSpeed = 0;
    // Added even when grounded, so a standing character still presses down a little and finds its
    // floor again: with gravity -9.81 and dt 0.02 the speed is about -0.196.
    _verticalSpeed += gravity * dt;
    Vec3 horizontal{velocity.x * dt, 0, velocity.z * dt};
    CollisionFlags f = DoMove(horizontal, (velocity.y + _verticalSpeed) * dt, dt);
    // Landing clears the fall speed, so walking off a ledge later starts from rest.
    if (_grounded && _verticalSpeed < 0) _verticalSpeed = 0;
    // Hitting a ceiling ends the rise at once; otherwise the character would hang there until
    // gravity used the speed up.
    if (Any(f, CollisionFlags::Above) && _verticalSpeed > 0) _verticalSpeed = 0;
    return f;
}

CollisionFlags CharacterBody::MoveBy(const Vec3& d) {
    // DoMove divides by dt, so a frame time of zero falls back to the fixed step.
    float dt = GetTime().deltaTime > 0 ? GetTime().deltaTime : GetTime().fixedDeltaTime;
    return DoMove({d.x, 0, d.z}, d.y, dt);
}

void CharacterBody::Teleport(const Vec3& position) { Teleport(position, transform().Rotation()); }

// Sweeps nothing and clears speed and ground contact, so no motion from the old place carries
// over. The body's pose and bounds are updated at once, before the next physics query can see the
// old ones.
void CharacterBody::Teleport(const Vec3& position, const Quat& rotation) {
    transform().SetPositionAndRotation(position, rotation);
    _verticalSpeed = 0;
    _grounded = false;
    _velocity = Vec3(0);
    if (_body) {
        btTransform pose(btQuaternion::getIdentity(), ToBt(transform().TransformPoint(Center())));
        _body->co->setWorldTransform(pose);
        _physics->GetImpl().world.updateSingleAabb(_body->co.get());
        _body->syncedVersion = transform().Version();
    }
}

CollisionFlags CharacterBody::DoMove(const Vec3& horizontal, float vertical, float dt) {
    Transform& t = transform();
    // The sweeps work on the capsule's centre; this offset is added here and taken off again when
    // the transform is written.
    const Vec3 centerOffset = t.Rotation() * Center();
    // Without a body there is nothing to sweep, so the full motion is applied and no contact is
    // reported.
    if (!_body || !_physics) {
        t.SetPosition(t.Position() + horizontal + Vec3(0, vertical, 0));
        _velocity = (horizontal + Vec3(0, vertical, 0)) / dt;
        return _flags = CollisionFlags::None;
    }
    PhysicsWorld::Impl& I = _physics->GetImpl();
    PhysicsBody& self = *_body;
    auto* shape = static_cast<btConvexShape*>(self.shape.get());
    // Compared with a normal's y, which is 1 for level floor and 0 for a wall: a limit of 45
    // degrees gives about 0.707, and anything below that is too steep.
    const float cosSlope = std::cos(_slopeLimit * kDeg2Rad);
    const Vec3 start = t.Position() + centerOffset;
    Vec3 p = start;
    auto place = [&](const Vec3& c) { self.co->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(c))); };
    auto sweep = [&](const Vec3& from, const Vec3& to) {
        SweepHit h;
        if (SqrMagnitude(to - from) < 1e-12f) return h;
        btTransform a(btQuaternion::getIdentity(), ToBt(from)), b(btQuaternion::getIdentity(), ToBt(to));
        SweepCallback cb(a.getOrigin(), b.getOrigin(), &self, &_physics->Layers());
        I.world.convexSweepTest(shape, a, b, cb, 0.0f);
        if (cb.hasHit()) {
            h.hit = true;
            h.fraction = cb.m_closestHitFraction;
            h.normal = Normalized(FromBt(cb.m_hitNormalWorld));
            h.point = FromBt(cb.m_hitPointWorld);
            h.body = BodyOf(cb.m_hitCollisionObject);
        }
        return h;
    };
    const Vec3 intended = (horizontal + Vec3(0, vertical, 0)) / dt;
    auto record = [&](const SweepHit& h) {
        if (!h.body) return;
        // Speed into the surface: an intended 3 straight at a wall records 3, moving along or away
        // from it records 0.
        float approach = std::max(0.0f, -glm::dot(intended, h.normal));
        I.touches.push_back({self.id, h.body->id, h.point, h.normal, approach});
    };

    // Push out of anything that moved into us since the last move.
    for (int i = 0; i < 4; ++i) {
        // Repeated up to four times, since leaving one body can press the capsule into another.
        // The body must be placed first because the contact test reads its pose.
        place(p);
        PenetrationCallback pc;
        pc.self = &self;
        pc.layers = &_physics->Layers();
        I.world.contactTest(self.co.get(), pc);
        // Standing on the ground, never pushed down into it: a body driving into us from above
        // would otherwise shove us through the floor and out of the world.
        if (_grounded && pc.push.y < 0) pc.push.y = 0;
        if (SqrMagnitude(pc.push) < 1e-8f) break;
        // The extra 0.001 leaves a small gap, so the next round does not find the same contact
        // again.
        p += pc.push + Normalized(pc.push) * 0.001f;
    }

    CollisionFlags flags = CollisionFlags::None;
    const bool wasGrounded = _grounded;
    bool grounded = false;

    // 1. Up by the step height, so small bumps pass beneath.
    float stepUp = 0;
    // Only for a level move that began on the ground and is not rising; a jump or fall gets no
    // lift.
    if (SqrMagnitude(horizontal) > 1e-10f && _stepOffset > 0 && wasGrounded && vertical <= 0) {
        SweepHit h = sweep(p, p + vec3::Up * _stepOffset);
        // A low ceiling cuts the lift: a hit at fraction 0.5 of a 0.3 step with a skin of 0.02
        // lifts by 0.13.
        stepUp = h.hit ? std::max(0.0f, h.fraction * _stepOffset - _skinWidth) : _stepOffset;
        p.y += stepUp;
    }

    // 2. Horizontal slide: walls take away the part of the motion into them.
    Vec3 remaining = horizontal;
    const Vec3 original = horizontal;
    for (int it = 0; it < kSlideIterations && SqrMagnitude(remaining) > 1e-10f; ++it) {
        SweepHit h = sweep(p, p + remaining);
        if (!h.hit) {
            p += remaining;
            break;
        }
        float len = Magnitude(remaining);
        Vec3 dir = remaining / len;
        // Stops a skin width short of the surface, so the next sweep does not start in contact.
        p += dir * std::max(0.0f, h.fraction * len - _skinWidth);
        Vec3 n = h.normal;
        if (n.y < cosSlope) {
            // A wall: slide horizontally, never climb it.
            n.y = 0;
            // A surface facing straight down has no horizontal normal left; using the reverse of
            // the motion stops the character dead there.
            n = SqrMagnitude(n) > 1e-8f ? Normalized(n) : -dir;
            flags = flags | CollisionFlags::Sides;
        }
        record(h);
        remaining = dir * (len * (1 - h.fraction));
        // Removes the part that runs into the surface. With 0.6 left along x against a wall at 45
        // degrees, 0.3 remains along x and 0.3 sideways. On a walkable slope the normal keeps its
        // y, so the motion turns uphill.
        remaining -= n * glm::dot(remaining, n);
        // Ends the slide once it no longer makes headway in the requested direction, which keeps
        // the character from bouncing about in a corner.
        if (glm::dot(remaining, original) <= 0) break;
    }

    // 3. Vertical: fall (or snap back down by the step), or rise.
    Vec3 groundNormal{0, 1, 0};
    // A rising move never looks for ground, so it leaves the character ungrounded.
    if (vertical > 0) {
        SweepHit h = sweep(p, p + vec3::Up * vertical);
        if (h.hit) {
            p.y += std::max(0.0f, h.fraction * vertical - _skinWidth);
            flags = flags | CollisionFlags::Above;
            record(h);
        } else {
            p.y += vertical;
        }
    } else {
        float fall = -vertical;
        float snap = wasGrounded ? _stepOffset : 0.0f;
        // Takes back the lift, adds the real fall, and reaches one step further so that walking
        // down stairs or a ramp keeps contact. Lift 0.3, fall 0.004 and snap 0.3 sweep 0.604; on a
        // miss only 0.304 is used, a net drop of 0.004.
        float down = stepUp + fall + snap;
        Vec3 from = p;
        for (int it = 0; it < kSlideIterations && down > 1e-6f; ++it) {
            SweepHit h = sweep(from, from - vec3::Up * down);
            if (!h.hit) {
                // Nothing within reach: the real fall only (the snap is not taken).
                from.y -= std::max(0.0f, down - snap);
                break;
            }
            from.y -= std::max(0.0f, h.fraction * down - _skinWidth);
            record(h);
            // Only a surface within the slope limit counts as ground.
            if (h.normal.y >= cosSlope) {
                grounded = true;
                groundNormal = h.normal;
                flags = flags | CollisionFlags::Below;
                break;
            }
            // Too steep to stand on: slide down along it with what is left.
            float left = down * (1 - h.fraction);
            Vec3 slide = Vec3(0, -left, 0);
            // Leaves just the part of the remaining drop that runs along the slope.
            slide -= h.normal * glm::dot(slide, h.normal);
            SweepHit s = sweep(from, from + slide);
            // The skin width is a distance, so it is divided by the slide's length before being
            // taken from the hit fraction.
            from += s.hit ? slide * std::max(0.0f, s.fraction - _skinWidth / std::max(Magnitude(slide), 1e-6f)) : slide;
            flags = flags | CollisionFlags::Sides;
            // Allows one slide per move. The character stays ungrounded, so gravity in Move keeps
            // building its speed.
            down = 0;
        }
        p = from;
    }

    _grounded = grounded;
    _groundNormal = groundNormal;
    _flags = flags;
    // Measured from the distance really covered, including push-out and steps, not from the
    // requested motion.
    _velocity = (p - start) / dt;
    place(p);
    I.world.updateSingleAabb(self.co.get());
    t.SetPosition(p - centerOffset);
    // Read after SetPosition, so the version stored belongs to the pose the body already has.
    self.syncedVersion = t.Version();
    return flags;
}

// Adds nothing, so the character does not become part of the geometry collected from colliders.
void CharacterBody::AppendTriangles(std::vector<Vec3>&, std::vector<int>&) const {}

void CharacterBody::DrawWireframe(DebugLines& out, const Color& color) const {
    // Left unrotated because the collision capsule stays upright however the object turns; only
    // the centre offset follows the rotation.
    Mat4 pose(1.0f);
    pose[3] = Vec4(transform().Position() + transform().Rotation() * Center(), 1);
    CapsuleCollider::DrawCapsule(out, pose, _radius, std::max(_height * 0.5f - _radius, 0.0f), color);
}

}  // namespace engine
