/*
 * Drives a crane through its work as a chain of tweens, where the completion of one step starts
 * the next. A request put in the shared list wakes an idle crane; the selecting state picks one
 * that can run and passes it on through CurrentRequest; the executing state carries the container,
 * removes the request and goes back to selecting. An empty list leads to idle again. If the
 * requests left all depend on unfinished ones, the crane stands and listens for them.
 */
#include "port/CraneStates.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tweens/Sequence.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "port/Container.h"
#include "port/ContainerPosition.h"
#include "port/MoveRequest.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr float GripDip = 1;     // degrees the jib dips to grip
constexpr float LiftAngle = 21;  // degrees the jib rises with a container
constexpr float GripDuration = 0.5f;
constexpr float SetDownDuration = 0.5f;

engine::TweenHandle Owned(engine::TweenHandle h, Crane& crane) {
    h.SetOwner(&crane.gameObject());
    return h;
}

// World yaw of the parent, or 0 without one. Subtracting it turns a world heading into the local
// yaw that DOLocalRotate takes: heading 90 under a parent at 30 gives 60.
float ParentYaw(const engine::Transform& t) { return t.Parent() ? t.Parent()->EulerAngles().y : 0.0f; }
}  // namespace

// --- idle ---------------------------------------------------------------------------------------

void CraneIdleState::Enter() {
    engine::Transform* crane = _fields.CraneTransform;
    if (!crane || !_fields.MoveRangeStart) return;
    engine::Vec3 start = _fields.MoveRangeStart->Position();
    start.y = crane->Position().y;
    float distance = glm::length(start - crane->Position());
    if (distance < 1e-3f) return;
    auto& tweens = engine::TweenManager::Of(_crane.GetWorld());
    engine::Sequence seq = tweens.CreateSequence(nullptr, &_crane.gameObject());
    // The roll comes first, 5 s for 20 m at 4 m/s, then the cabin turns to local yaw 0. The floor
    // of 0.01 keeps a zero speed from dividing by zero.
    seq.Append(
        engine::DOMove(*crane, start, distance / std::max(0.01f, _fields.CraneMovementSpeed)).SetEase(engine::Ease::InOutCubic));
    if (_fields.CraneCabinTransform)
        seq.Append(engine::DOLocalRotate(*_fields.CraneCabinTransform, {0, 0, 0}, _fields.CraneRotationSpeed)
                       .SetEase(engine::Ease::InOutCubic));
    _move = seq;
}

void CraneIdleState::Exit(std::function<void()> onComplete) {
    // The completion first: the next state takes over from wherever the crane stands now.
    onComplete();
    _move.Kill();
}

void CraneIdleState::AddRequest(MoveRequest& request) {
    // Queue first, then switch: the selecting state sends the crane straight back to idle if it
    // finds the list empty.
    CraneState::AddRequest(request);
    _crane.SwitchState<CraneSelectRequestState>();
}

// --- choosing a request -------------------------------------------------------------------------

void CraneSelectRequestState::Enter() {
    if (_fields.AvailableRequest.empty()) {
        _crane.SwitchState<CraneIdleState>();
        return;
    }
    // List order decides: the first request without a dependency, or with a finished one, is
    // taken, even past earlier ones that wait.
    for (MoveRequest* r : _fields.AvailableRequest)
        if (r->CanExecute()) {
            Execute(*r);
            return;
        }
    // Every request waits for another crane's hand-over: take the first one that gets free.
    for (MoveRequest* r : _fields.AvailableRequest)
        _waits.push_back(r->DependencyCompleted.Connect([this](MoveRequest& ready) { Execute(ready); }));
}

void CraneSelectRequestState::Exit(std::function<void()> onComplete) {
    _waits.clear();
    onComplete();
}

void CraneSelectRequestState::Execute(MoveRequest& request) {
    // Drop the other waits before starting, or a second hand-over completing later could replace
    // the current request in mid-carry.
    _waits.clear();
    _fields.CurrentRequest = &request;
    _crane.SwitchState<CraneExecuteRequestState>();
}

// --- carrying -----------------------------------------------------------------------------------

void CraneExecuteRequestState::Enter() {
    MoveRequest* request = _fields.CurrentRequest;
    if (!request) {
        _crane.SwitchState<CraneSelectRequestState>();
        return;
    }
    if (!request->From().HasContainer() || !_fields.CraneArrowTransform || !_fields.CranePliersTransform) {
        // Nothing to carry (a yard set up wrongly): the request is done so no crane waits forever.
        Finish();
        return;
    }
    // Nested callbacks run the job in order. They hold a plain pointer to the request, so its
    // owner has to keep it until Finish.
    MoveAndTurnTo(request->From().transform().Position(), [this, request] {
        Lift([this, request] { MoveAndTurnTo(request->To().transform().Position(), [this] { Release([this] { Finish(); }); }); });
    });
}

// Rolls to where the jib reaches the point, turns the cabin to it, then calls done. Without a
// crane transform or a rail end, done runs at once; without a cabin, it runs after the roll.
void CraneExecuteRequestState::MoveAndTurnTo(const engine::Vec3& point, std::function<void()> done) {
    engine::Transform* crane = _fields.CraneTransform;
    if (!crane || !_fields.MoveRangeStart || !_fields.MoveRangeEnd) {
        done();
        return;
    }
    engine::Vec3 target = _crane.RailPoint(_crane.RailCoordinateFor(point));
    target.y = crane->Position().y;
    float duration = glm::length(target - crane->Position()) / std::max(0.01f, _fields.CraneMovementSpeed);
    Owned(engine::DOMove(*crane, target, duration), _crane)
        .SetEase(engine::Ease::InOutCubic)
        .OnComplete([this, point, done = std::move(done)] {
            engine::Transform* cabin = _fields.CraneCabinTransform;
            if (!cabin) {
                done();
                return;
            }
            // Worked out after the roll, because the direction to the point changes as the crane
            // moves along the rail.
            float yaw = _crane.CabinYawTowards(point) - ParentYaw(*cabin);
            Owned(engine::DOLocalRotate(*cabin, {0, yaw, 0}, _fields.CraneRotationSpeed), _crane)
                .SetEase(engine::Ease::InOutCubic)
                .OnComplete(done);
        });
}

// Dips the jib to grip, hangs the container on the pliers and raises it. Enter has checked the
// jib, the pliers and the container, so they are used without a check. Both angles count from the
// starting one: a jib at 10 degrees goes to 9, then to 31.
void CraneExecuteRequestState::Lift(std::function<void()> done) {
    engine::Transform& jib = *_fields.CraneArrowTransform;
    engine::Transform& pliers = *_fields.CranePliersTransform;
    Container* container = _fields.CurrentRequest->From().GetContainer();
    engine::Vec3 angles = jib.LocalEulerAngles();
    float pliersYaw = container->transform().EulerAngles().y - ParentYaw(pliers);
    Owned(engine::DOLocalRotate(pliers, {pliers.LocalEulerAngles().x, pliersYaw, 0}, GripDuration), _crane);
    Owned(engine::DOLocalRotate(jib, {angles.x - GripDip, angles.y, 0}, GripDuration), _crane)
        .OnComplete([this, container, angles, done = std::move(done)] {
            engine::Transform& t = container->transform();
            t.SetParent(_fields.CranePliersTransform, true);
            t.SetLocalPosition({0, t.LocalPosition().y, 0});
            // From here the load has no turn of its own and follows the pliers, which is how
            // Release can set its heading.
            t.SetLocalRotation(engine::Quat(1, 0, 0, 0));
            Owned(engine::DOLocalRotate(*_fields.CraneArrowTransform, {angles.x + LiftAngle, angles.y, 0},
                                        _fields.ConteinerMovementSpeed),
                  _crane)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete(done);
        });
}

void CraneExecuteRequestState::Release(std::function<void()> done) {
    engine::Transform& jib = *_fields.CraneArrowTransform;
    engine::Transform& pliers = *_fields.CranePliersTransform;
    MoveRequest& request = *_fields.CurrentRequest;
    // Still looked up through the source: Lift changed the parent of the transform, and the target
    // takes the container in SetContainer below.
    Container* container = request.From().GetContainer();
    engine::Vec3 angles = jib.LocalEulerAngles();
    // Undoes the lift: a jib that started at 10 and rose to 31 comes back to 10.
    engine::Vec3 down{angles.x - LiftAngle, angles.y, 0};
    // The pliers turn the load to the spot's heading on the way down, so it lands square.
    float pliersYaw = request.To().transform().EulerAngles().y - ParentYaw(pliers);
    Owned(engine::DOLocalRotate(pliers, {0, pliersYaw, 0}, _fields.ConteinerMovementSpeed), _crane);
    Owned(engine::DOLocalRotate(jib, down, _fields.ConteinerMovementSpeed), _crane)
        .SetEase(engine::Ease::InOutSine)
        .OnComplete([this, container, down, done = std::move(done)] {
            MoveRequest& r = *_fields.CurrentRequest;
            if (container) {
                r.To().SetContainer(*container);
                Owned(engine::DOLocalMove(container->transform(), {0, container->RestHeight(), 0}, SetDownDuration), _crane)
                    .SetEase(engine::Ease::OutQuad);
            }
            // The jib already stands at this angle; the tween serves as a wait, so that done comes
            // after the container's 0.5 s of settling.
            Owned(engine::DOLocalRotate(*_fields.CraneArrowTransform, down, SetDownDuration), _crane).OnComplete(done);
        });
}

void CraneExecuteRequestState::Finish() {
    MoveRequest* request = _fields.CurrentRequest;
    _fields.CurrentRequest = nullptr;
    // Remove the request before the switch below: a finished one without a dependency would still
    // pass CanExecute and be picked again.
    auto& list = _fields.AvailableRequest;
    list.erase(std::remove(list.begin(), list.end(), request), list.end());
    if (request) request->SetCompleted();
    _crane.SwitchState<CraneSelectRequestState>();
}

}  // namespace game
