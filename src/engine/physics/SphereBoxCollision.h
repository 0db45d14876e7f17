#pragma once
// SphereBoxCollision: the sphere-against-box contact in closed form, registered with the dispatcher in
// place of the general convex solver (trash spheres against the world's boxes are most of our pairs).
// Internal to the physics .cpp files: it pulls in Bullet.
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

// Closest features of a sphere (centre, radius) and a box given by its core half extents and margin
// (Bullet boxes are a core box rounded by the margin): the same surface the convex solver sees.
// `normal` points from the box towards the sphere; `distance` is negative when they overlap.
struct SphereBoxContact {
    btVector3 normal;
    btVector3 pointOnBox;     // on the rounded box surface, world space
    btVector3 pointOnSphere;  // on the sphere surface, world space
    btScalar distance;
};
SphereBoxContact ClosestSphereBox(const btVector3& sphereCenter, btScalar radius, const btTransform& box,
                                  const btVector3& coreHalfExtents, btScalar margin);

class SphereBoxCollision final : public btActivatingCollisionAlgorithm {
public:
    SphereBoxCollision(const btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
                       const btCollisionObjectWrapper* body1)
        : btActivatingCollisionAlgorithm(ci, body0, body1) {}
    ~SphereBoxCollision() override;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
        return btScalar(1);
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (_manifold) manifolds.push_back(_manifold);
    }

    struct CreateFunc : btCollisionAlgorithmCreateFunc {
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override {
            void* mem = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereBoxCollision));
            return new (mem) SphereBoxCollision(ci, body0, body1);
        }
    };

private:
    btPersistentManifold* _manifold = nullptr;
};

}  // namespace engine
