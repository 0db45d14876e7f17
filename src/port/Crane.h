#pragma once
// Crane: a rail-mounted yard crane. It rolls along its rail, turns its cabin, lifts a container
// with its jib and sets it down elsewhere, one move request after another; idle, it goes back to
// the start of its rail.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/StateMachine.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ContainerPosition;
class CraneState;
class MoveRequest;

class Crane final : public engine::Component {
public:
    // What the states share; the transforms and numbers are authored.
    struct CommonFields {
        std::vector<MoveRequest*> AvailableRequest;
        MoveRequest* CurrentRequest = nullptr;
        float WorkRadius = 12;  // m, the reach of the jib from the cabin's axis
        engine::Transform* MoveRangeStart = nullptr;
        engine::Transform* MoveRangeEnd = nullptr;
        engine::Transform* CraneTransform = nullptr;        // rolls along the rail
        engine::Transform* CraneCabinTransform = nullptr;   // turns (yaw)
        engine::Transform* CraneArrowTransform = nullptr;   // the jib, tilts (pitch)
        engine::Transform* CranePliersTransform = nullptr;  // holds the container; hangs from the jib's tip
        engine::Transform* CraneArrowTip = nullptr;         // where the pliers hang (optional)
        std::vector<ContainerPosition*> ReachablePositions;
        float CraneMovementSpeed = 4;         // m/s along the rail
        float CraneRotationSpeed = 1.5f;      // s per cabin turn
        float ConteinerMovementSpeed = 1.5f;  // s per jib lift or release
    };

    engine::Event<std::type_index> StateSwitched;

    Crane();
    ~Crane() override;

    CommonFields& Fields() { return _commonFields; }
    const std::vector<ContainerPosition*>& ReachablePositions() const { return _commonFields.ReachablePositions; }
    bool Reaches(const ContainerPosition& position) const;
    void AddRequest(MoveRequest& request);
    std::type_index CurrentState() const;
    bool IsIdle() const;
    template <typename T>
    void SwitchState() {
        _states.SwitchState<T>();
    }

    // Where along the rail (m from its start) the crane stands to reach `point` at exactly its
    // work radius, on the side of the rail's middle.
    float RailCoordinateFor(const engine::Vec3& point) const;
    engine::Vec3 RailPoint(float coordinate) const;
    // The cabin's yaw (degrees) with the jib pointing at `point` (it sticks out behind the cabin).
    float CabinYawTowards(const engine::Vec3& point) const;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    CommonFields _commonFields;
    engine::StateMachine<CraneState> _states;
    engine::ScopedConnection _switched;
    bool _entered = false;
};

}  // namespace game
