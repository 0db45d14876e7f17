/*
 * Runs a crane as a state machine and works out where it must stand and turn. Awake registers the
 * states, so it has to run before Start enters the first one. A request goes to the current state,
 * which decides what to do with it, or straight into the queue while no state is entered yet.
 */
#include "port/Crane.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "port/ContainerPosition.h"
#include "port/CraneStates.h"
#include "port/MoveRequest.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
// Drops the height, so distances are measured on the ground plane.
engine::Vec3 Flat(engine::Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

Crane::Crane() = default;
Crane::~Crane() = default;

void Crane::Awake() {
    _states.AddState(std::make_unique<CraneIdleState>(*this));
    _states.AddState(std::make_unique<CraneSelectRequestState>(*this));
    _states.AddState(std::make_unique<CraneExecuteRequestState>(*this));
    _switched = _states.StateSwitched.Connect([this](std::type_index type) { StateSwitched.Invoke(type); });
}

void Crane::Start() {
    if (_entered) return;
    _entered = true;
    // Requests given before the first frame are served at once.
    if (_commonFields.AvailableRequest.empty())
        _states.SwitchState<CraneIdleState>();
    else
        _states.SwitchState<CraneSelectRequestState>();
}

void Crane::OnDestroy() { _switched.Disconnect(); }

bool Crane::Reaches(const ContainerPosition& position) const {
    const auto& list = _commonFields.ReachablePositions;
    return std::find(list.begin(), list.end(), &position) != list.end();
}

void Crane::AddRequest(MoveRequest& request) {
    if (CraneState* current = _states.Current())
        current->AddRequest(request);
    else
        _commonFields.AvailableRequest.push_back(&request);
}

// Before Start has entered a state this reports idle, so IsIdle is true even with requests already
// queued.
std::type_index Crane::CurrentState() const {
    if (CraneState* s = _states.Current()) return std::type_index(typeid(*s));
    return std::type_index(typeid(CraneIdleState));
}

bool Crane::IsIdle() const { return CurrentState() == std::type_index(typeid(CraneIdleState)); }

float Crane::RailCoordinateFor(const engine::Vec3& point) const {
    // Without both rail ends, or with ends that coincide, the coordinate is 0.
    if (!_commonFields.MoveRangeStart || !_commonFields.MoveRangeEnd) return 0;
    engine::Vec3 s = Flat(_commonFields.MoveRangeStart->Position());
    engine::Vec3 rail = Flat(_commonFields.MoveRangeEnd->Position()) - s;
    float length = glm::length(rail);
    if (length < 1e-4f) return 0;
    engine::Vec3 dir = rail / length;
    engine::Vec3 v = Flat(point) - s;
    float along = glm::dot(v, dir);
    float h = glm::length(v - dir * along);
    float r = _commonFields.WorkRadius;
    // A spot farther from the rail than the reach: stand abreast of it (the jib falls short).
    float f = h < r ? std::sqrt(r * r - h * h) : 0.0f;
    // Of the two places at reach distance, takes the one towards the rail's middle. On a rail of
    // 20 with reach 5, a point 8 along and 3 aside gives f = 4 and coordinate 12; a point 12 along
    // gives 8.
    float coordinate = glm::length(v) < length * 0.5f ? along + f : along - f;
    return std::clamp(coordinate, 0.0f, length);
}

// Both range ends must be set before this is called. Unlike the coordinate, the point keeps the
// rail's height.
engine::Vec3 Crane::RailPoint(float coordinate) const {
    engine::Vec3 s = _commonFields.MoveRangeStart->Position();
    engine::Vec3 rail = _commonFields.MoveRangeEnd->Position() - s;
    float length = glm::length(rail);
    return length < 1e-4f ? s : s + rail * (coordinate / length);
}

float Crane::CabinYawTowards(const engine::Vec3& point) const {
    engine::Transform* cabin = _commonFields.CraneCabinTransform ? _commonFields.CraneCabinTransform : &transform();
    engine::Vec3 d = Flat(point - cabin->Position());
    // A point straight above or below the cabin has no direction, so the present yaw is kept.
    if (glm::length(d) < 1e-4f) return cabin->EulerAngles().y;
    // A point towards +z gives 180 degrees and one towards +x gives 270.
    return std::atan2(d.x, d.z) * engine::kRad2Deg + 180.0f;
}

void Crane::LateUpdate() {
    // The pliers hang straight down from the jib's tip whatever its tilt.
    if (_commonFields.CraneArrowTip && _commonFields.CranePliersTransform)
        _commonFields.CranePliersTransform->SetPosition(_commonFields.CraneArrowTip->Position());
}

}  // namespace game
