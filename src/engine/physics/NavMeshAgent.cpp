/*
 * Binds agents and obstacles to slots of the Detour crowd and carries positions between the slots
 * and the transforms. Registering only lists a component; a later UpdateCrowd finds a polygon near
 * it and claims a slot, kept in _index, where -1 means not in the crowd. The setters here store
 * their value first and push it only if a slot exists, so speeds and goals given earlier take
 * effect on joining. UpdateCrowd depends on its order: joins, obstacle positions, arrival checks,
 * the crowd step, then the agents' transforms.
 */
#include "engine/physics/NavMeshAgent.h"

#include "engine/base/Log.h"
#include "engine/physics/NavMeshInternal.h"
#include "engine/physics/NavMeshObstacle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <DetourCommon.h>

#include <algorithm>

namespace engine {

namespace {
// Both ranges scale with the radius: 0.5 gives a collision query range of 6 and a path
// optimization range of 15.
dtCrowdAgentParams ParamsOf(float radius, float height, float accel, float speed, int priority) {
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = height;
    p.maxAcceleration = accel;
    p.maxSpeed = speed;
    p.collisionQueryRange = radius * 12.0f;
    p.pathOptimizationRange = radius * 30.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE |
                    DT_CROWD_SEPARATION;
    // Integer division picks one of four avoidance types: priorities 0 to 24 give 0, the default
    // 50 gives 2, 75 to 99 give 3.
    p.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(priority / 25, 0, 3));
    // Runs from 0.5 at priority 0 to 3.0 at 99, so a higher number is pushed away from its
    // neighbours more strongly; 50 gives about 1.76.
    p.separationWeight = 0.5f + 2.5f * float(priority) / 99.0f;
    return p;
}
}  // namespace

// ---------------------------------------------------------------- crowd bookkeeping (NavMesh side)

void NavMesh::Register(NavMeshAgent& a) {
    // Registering twice must not list the agent twice, or UpdateCrowd would handle it twice per
    // frame.
    if (std::find(_agents.begin(), _agents.end(), &a) == _agents.end()) _agents.push_back(&a);
    a._nav = this;
    a._index = -1;
}

void NavMesh::Unregister(NavMeshAgent& a) {
    if (a._index >= 0 && _impl->crowd) _impl->crowd->removeAgent(a._index);
    a._index = -1;
    std::erase(_agents, &a);
}

void NavMesh::Register(NavMeshObstacle& o) {
    if (std::find(_obstacles.begin(), _obstacles.end(), &o) == _obstacles.end()) _obstacles.push_back(&o);
    o._nav = this;
    o._index = -1;
}

void NavMesh::Unregister(NavMeshObstacle& o) {
    if (o._index >= 0 && _impl->crowd) _impl->crowd->removeAgent(o._index);
    o._index = -1;
    std::erase(_obstacles, &o);
}

void NavMesh::UpdateCrowd(float dt) {
    Impl& I = *_impl;
    // Beyond skipping an empty step, this keeps dt from being zero where obstacle velocities are
    // divided by it.
    if (!I.crowd || dt <= 0) return;
    // Join agents that are not in the crowd yet (new, re-baked or moved onto the mesh).
    for (NavMeshAgent* a : _agents) {
        Vec3 pos = a->transform().Position();
        // _writtenVersion is taken right after the crowd's own write at the end of the last
        // update, so a different version means something else changed the transform since.
        if (a->_index >= 0 && a->transform().Version() != a->_writtenVersion) {
            // Moved by game code (a teleport): follow it, keeping the goal.
            I.crowd->removeAgent(a->_index);
            a->_index = -1;
        }
        if (a->_index < 0) {
            dtPolyRef ref = 0;
            float nearest[3];
            I.query->findNearestPoly(&pos.x, I.extents, &I.filter, &ref, nearest);
            if (ref) {
                dtCrowdAgentParams p = ParamsOf(a->_radius, a->_height, a->_acceleration, a->_speed, a->_priority);
                a->_index = I.crowd->addAgent(nearest, &p);
            }
            // Still -1 when no polygon lies within the search extents or the crowd has no free
            // slot; the join is tried again on the next update, but the warning is logged once
            // until a join succeeds.
            if (a->_index < 0) {
                if (!a->_warnedOffMesh)
                    Log::Warning("[NavMesh] Agent {} is not close enough to the navigation mesh", a->gameObject().Name());
                a->_warnedOffMesh = true;
                continue;
            }
            a->_warnedOffMesh = false;
            a->_arrived = false;
            // The slot was added with the full _speed, so a stopped agent needs its zero speed
            // pushed. _arrived is cleared first because PushParams reads it.
            a->PushParams();
            // A new slot has no move target, so the remembered goal is requested again.
            if (a->_hasDestination) a->SetDestination(a->_destination);
        }
    }
    for (NavMeshObstacle* o : _obstacles) {
        Vec3 pos = o->transform().Position();
        if (o->_index < 0) {
            dtPolyRef ref = 0;
            float nearest[3];
            I.query->findNearestPoly(&pos.x, I.extents, &I.filter, &ref, nearest);
            if (!ref) continue;
            dtCrowdAgentParams p = ParamsOf(o->_radius, 2.0f, 0.0f, 0.0f, 0);
            // No flags, speed or acceleration: the crowd does not steer an obstacle, it is there
            // for agents to avoid.
            p.updateFlags = 0;
            o->_index = I.crowd->addAgent(nearest, &p);
            if (o->_index < 0) continue;
        }
        // Placed where the body is, moving as it moved, so agents anticipate it.
        dtCrowdAgent* ag = I.crowd->getEditableAgent(o->_index);
        Vec3 vel = (pos - Vec3(ag->npos[0], ag->npos[1], ag->npos[2])) / dt;
        dtVcopy(ag->npos, &pos.x);
        dtVcopy(ag->vel, &vel.x);
        dtVcopy(ag->dvel, &vel.x);
        ag->params.radius = o->_radius;
    }

    // Arrival within the stopping distance holds the agent (its path stays).
    for (NavMeshAgent* a : _agents) {
        if (a->_index < 0) continue;
        // The 0.05 floor lets an agent with stopping distance 0 arrive at all. HasPath keeps a
        // goal whose path is not yet found from counting as reached.
        bool arrived = a->_hasDestination && a->HasPath() && a->RemainingDistance() <= std::max(a->_stoppingDistance, 0.05f);
        if (arrived != a->_arrived) {
            a->_arrived = arrived;
            a->PushParams();
        }
    }

    // Runs after the arrival checks, so a speed changed there already applies to this step.
    I.crowd->update(dt, nullptr);

    for (NavMeshAgent* a : _agents) {
        if (a->_index < 0) continue;
        const dtCrowdAgent* ag = I.crowd->getAgent(a->_index);
        Transform& t = a->transform();
        Vec3 pos(ag->npos[0], ag->npos[1], ag->npos[2]);
        Vec3 vel(ag->vel[0], 0, ag->vel[2]);
        // Velocity has its vertical part dropped, so slopes don't tilt the agent. Below 0.1 units
        // per second (0.01 squared) the direction is too unsteady to turn towards.
        if (a->_updateRotation && SqrMagnitude(vel) > 0.01f)
            t.SetRotation(RotateTowards(t.Rotation(), LookRotation(Normalized(vel)), a->_angularSpeed * dt));
        t.SetPosition(pos);
        // Must follow both transform writes, or the next update would take them for a teleport and
        // rejoin the agent.
        a->_writtenVersion = t.Version();
    }
}

// ---------------------------------------------------------------- agent

void NavMeshAgent::OnEnable() { NavMesh::Of(GetWorld()).Register(*this); }

void NavMeshAgent::OnDisable() {
    if (_nav) _nav->Unregister(*this);
}

// Stopping and arriving are expressed as a maximum speed of zero, which leaves the target and
// corridor in place for resuming.
void NavMeshAgent::PushParams() {
    if (!_nav || _index < 0) return;
    float speed = _isStopped || _arrived ? 0.0f : _speed;
    dtCrowdAgentParams p = ParamsOf(_radius, _height, _acceleration, speed, _priority);
    _nav->GetImpl().crowd->updateAgentParameters(_index, &p);
}

// The goal is remembered before any check, so one given outside the crowd is requested on joining;
// the result then only tells whether the mesh is ready.
bool NavMeshAgent::SetDestination(const Vec3& target) {
    _destination = target;
    _hasDestination = true;
    if (!_nav || _index < 0) return _nav && _nav->IsReady();
    auto& I = _nav->GetImpl();
    dtPolyRef ref = 0;
    float nearest[3];
    I.query->findNearestPoly(&target.x, I.extents, &I.filter, &ref, nearest);
    if (!ref) return false;
    bool ok = I.crowd->requestMoveTarget(_index, ref, nearest);
    // A goal further away than the stopping distance sets it going again.
    Vec3 here = transform().Position();
    // Measured in a straight line to the point on the mesh, not to the raw target. With a stopping
    // distance of 2, a goal 5 units away restores the speed at once; one 1.5 away leaves _arrived
    // to the next UpdateCrowd.
    if (_arrived && Distance(Vec3(nearest[0], nearest[1], nearest[2]), here) > std::max(_stoppingDistance, 0.05f)) {
        _arrived = false;
        PushParams();
    }
    return ok;
}

void NavMeshAgent::ResetPath() {
    _hasDestination = false;
    _arrived = false;
    if (_nav && _index >= 0) {
        _nav->GetImpl().crowd->resetMoveTarget(_index);
        PushParams();
    }
}

// False covers two outcomes: without a ready mesh the object is still moved to the exact position,
// while with no mesh point within 2 units it stays where it is.
bool NavMeshAgent::Warp(const Vec3& position) {
    _hasDestination = false;
    if (!_nav || !_nav->IsReady()) {
        transform().SetPosition(position);
        return false;
    }
    Vec3 onMesh;
    if (!_nav->SamplePosition(position, 2.0f, onMesh)) return false;
    if (_index >= 0) _nav->GetImpl().crowd->removeAgent(_index);
    _index = -1;
    transform().SetPosition(onMesh);  // the next crowd update re-adds it here
    return true;
}

void NavMeshAgent::SetSpeed(float s) {
    _speed = s < 0 ? 0 : s;
    PushParams();
}
void NavMeshAgent::SetAcceleration(float a) {
    _acceleration = a < 0 ? 0 : a;
    PushParams();
}
void NavMeshAgent::SetRadius(float r) {
    _radius = r;
    PushParams();
}
void NavMeshAgent::SetHeight(float h) {
    _height = h;
    PushParams();
}
void NavMeshAgent::SetAvoidancePriority(int p) {
    // The clamp keeps the separation weight in ParamsOf between 0.5 and 3.0.
    _priority = std::clamp(p, 0, 99);
    PushParams();
}
void NavMeshAgent::SetStopped(bool stopped) {
    _isStopped = stopped;
    PushParams();
}

bool NavMeshAgent::HasPath() const {
    if (!_nav || _index < 0) return false;
    const dtCrowdAgent* ag = _nav->GetImpl().crowd->getAgent(_index);
    return ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->corridor.getPathCount() > 0;
}

// Outside the crowd a stored goal counts as pending, since it is requested only on joining.
bool NavMeshAgent::PathPending() const {
    if (!_nav || _index < 0) return _hasDestination;
    const dtCrowdAgent* ag = _nav->GetImpl().crowd->getAgent(_index);
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING || ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

float NavMeshAgent::RemainingDistance() const {
    if (!_nav || _index < 0 || !_hasDestination) return 0.0f;
    const dtCrowdAgent* ag = _nav->GetImpl().crowd->getAgent(_index);
    // A huge value, not 0, so an unresolved path never looks like an arrival.
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 1e30f;
    Vec3 p(ag->npos[0], ag->npos[1], ag->npos[2]);
    float d = 0;
    bool reachesEnd = false;
    for (int i = 0; i < ag->ncorners; ++i) {
        Vec3 c(ag->cornerVerts[3 * i], ag->cornerVerts[3 * i + 1], ag->cornerVerts[3 * i + 2]);
        d += Distance(p, c);
        p = c;
        if (ag->cornerFlags[i] & DT_STRAIGHTPATH_END) reachesEnd = true;
    }
    // The crowd holds only the next few corners. From (0,0,0) over (3,0,0) and (3,0,4) the sum is
    // 7; if the last is not the path's end and the target is (3,0,10), a straight 6 is added,
    // giving 13.
    if (!reachesEnd) d += Distance(p, Vec3(ag->targetPos[0], ag->targetPos[1], ag->targetPos[2]));
    return d;
}

Vec3 NavMeshAgent::Velocity() const {
    if (!_nav || _index < 0) return {0, 0, 0};
    const dtCrowdAgent* ag = _nav->GetImpl().crowd->getAgent(_index);
    return {ag->vel[0], ag->vel[1], ag->vel[2]};
}

// Outside the crowd the list is just the agent's position, and on a long path it can end short of
// the goal.
std::vector<Vec3> NavMeshAgent::PathCorners() const {
    std::vector<Vec3> out{transform().Position()};
    if (!_nav || _index < 0) return out;
    const dtCrowdAgent* ag = _nav->GetImpl().crowd->getAgent(_index);
    for (int i = 0; i < ag->ncorners; ++i)
        out.push_back({ag->cornerVerts[3 * i], ag->cornerVerts[3 * i + 1], ag->cornerVerts[3 * i + 2]});
    return out;
}

// ---------------------------------------------------------------- obstacle

void NavMeshObstacle::OnEnable() { NavMesh::Of(GetWorld()).Register(*this); }

void NavMeshObstacle::OnDisable() {
    if (_nav) _nav->Unregister(*this);
}

}  // namespace engine
