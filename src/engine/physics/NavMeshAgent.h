#pragma once
// NavMeshAgent: moves its object over the navigation mesh towards a destination, steering around
// other agents and obstacles (one Detour crowd agent).
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class NavMesh;

class NavMeshAgent : public Component {
public:
    // Returns false when the destination is not near the mesh (or the agent is not on it).
    bool SetDestination(const Vec3& target);
    const Vec3& Destination() const { return _destination; }
    void ResetPath();
    // Places the agent at once (clears the path); false when the point is off the mesh.
    bool Warp(const Vec3& position);

    float Speed() const { return _speed; }
    void SetSpeed(float s);
    float AngularSpeed() const { return _angularSpeed; }  // degrees per second
    void SetAngularSpeed(float s) { _angularSpeed = s; }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float a);
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float d) { _stoppingDistance = d < 0 ? 0 : d; }
    float Radius() const { return _radius; }
    void SetRadius(float r);
    float Height() const { return _height; }
    void SetHeight(float h);
    // 0..99, lower is more important: important agents keep their line, others make way.
    int AvoidancePriority() const { return _priority; }
    void SetAvoidancePriority(int p);
    bool IsStopped() const { return _isStopped; }
    // Keeps the path but holds still (decelerating).
    void SetStopped(bool stopped);
    bool UpdateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool u) { _updateRotation = u; }

    bool HasPath() const;
    bool PathPending() const;
    // Distance left along the known corners (an estimate until the corridor is fully known).
    float RemainingDistance() const;
    Vec3 Velocity() const;
    // The agent's position followed by the next corners of its path.
    std::vector<Vec3> PathCorners() const;
    bool IsOnNavMesh() const { return _index >= 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;
    void PushParams();
    NavMesh* _nav = nullptr;
    int _index = -1;  // crowd slot
    bool _hasDestination = false;
    bool _arrived = false;
    bool _isStopped = false;
    bool _updateRotation = true;
    bool _warnedOffMesh = false;
    Vec3 _destination{0, 0, 0};
    float _speed = 3.5f;
    float _angularSpeed = 120.0f;
    float _acceleration = 8.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _priority = 50;
    unsigned long long _writtenVersion = 0;
};

}  // namespace engine
