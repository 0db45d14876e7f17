/*
 * Finds the contact between a sphere and a margin-rounded box directly and hands it to Bullet's
 * contact manifold. ClosestSphereBox works in the box's local frame, where the closest core point
 * is a simple clamp, then moves the result to world space. processCollision accepts the pair in
 * either order and turns the result to suit. The manifold is created on first use, kept between
 * calls and released with the algorithm.
 */
#include "engine/physics/SphereBoxCollision.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

namespace engine {

SphereBoxContact ClosestSphereBox(const btVector3& sphereCenter, btScalar radius, const btTransform& box,
                                  const btVector3& coreHalfExtents, btScalar margin) {
    // std::clamp needs its lower bound not above the upper one, so negative extents become 0.
    const btVector3 h(std::max(coreHalfExtents.x(), btScalar(0)), std::max(coreHalfExtents.y(), btScalar(0)),
                      std::max(coreHalfExtents.z(), btScalar(0)));
    const btVector3 local = box.invXform(sphereCenter);
    btVector3 closest(std::clamp(local.x(), -h.x(), h.x()), std::clamp(local.y(), -h.y(), h.y()),
                      std::clamp(local.z(), -h.z(), h.z()));
    btVector3 localNormal;
    btScalar toCore;  // signed distance from the sphere's centre to the core box
    const btVector3 d = local - closest;
    const btScalar len2 = d.length2();
    // Both sides are squared. At or below this length the direction is unusable, so the centre
    // counts as inside the core.
    if (len2 > SIMD_EPSILON * SIMD_EPSILON) {
        toCore = std::sqrt(len2);
        localNormal = d / toCore;
    } else {
        // Centre inside the core: leave through the nearest face.
        int axis = 0;
        // The smallest depth wins, and ties keep the earlier axis. With h (2, 1, 3) and local
        // (0.5, -0.8, 1) the depths are 1.5, 0.2 and 2, so the normal is -y, closest is (0.5, -1,
        // 1) and toCore is -0.2.
        btScalar best = h.x() - std::abs(local.x());
        for (int i = 1; i < 3; ++i)
            if (btScalar depth = h[i] - std::abs(local[i]); depth < best) best = depth, axis = i;
        localNormal.setValue(0, 0, 0);
        localNormal[axis] = local[axis] < 0 ? btScalar(-1) : btScalar(1);
        closest = local;
        closest[axis] = localNormal[axis] * h[axis];
        toCore = -best;
    }
    SphereBoxContact c;
    c.normal = box.getBasis() * localNormal;
    // The real surface lies one margin outside the core along the normal.
    c.pointOnBox = box(closest) + c.normal * margin;
    c.pointOnSphere = sphereCenter - c.normal * radius;
    // Continuing that case with margin 0.04 and radius 0.5: -0.2 - 0.04 - 0.5 = -0.74, an overlap.
    c.distance = toCore - margin - radius;
    return c;
}

SphereBoxCollision::~SphereBoxCollision() {
    // Null when processCollision never ran.
    if (_manifold) m_dispatcher->releaseManifold(_manifold);
}

void SphereBoxCollision::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                          const btDispatcherInfo&, btManifoldResult* result) {
    const bool sphereFirst = body0->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper* sphereWrap = sphereFirst ? body0 : body1;
    const btCollisionObjectWrapper* boxWrap = sphereFirst ? body1 : body0;
    // Reused by later calls, so contact points persist between steps.
    if (!_manifold) _manifold = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
    result->setPersistentManifold(_manifold);

    const auto* sphere = static_cast<const btSphereShape*>(sphereWrap->getCollisionShape());
    const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
    const SphereBoxContact c =
        ClosestSphereBox(sphereWrap->getWorldTransform().getOrigin(), sphere->getRadius(), boxWrap->getWorldTransform(),
                         box->getHalfExtentsWithoutMargin(), box->getMargin());
    // Reported as the convex solver does: normal on body 1 pointing at body 0, point on body 1's surface.
    // The result drops points beyond the manifold's breaking distance.
    if (c.distance < _manifold->getContactBreakingThreshold() + result->m_closestPointDistanceThreshold) {
        // The computed normal points from box to sphere, which already fits when the box is body
        // 1. Otherwise it is negated and the sphere's point is reported.
        if (sphereFirst)
            result->addContactPoint(c.normal, c.pointOnBox, c.distance);
        else
            result->addContactPoint(-c.normal, c.pointOnSphere, c.distance);
    }
    // Runs even when no point was added, so old points that have drifted apart are removed.
    result->refreshContactPoints();
}

}  // namespace engine
