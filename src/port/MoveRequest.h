#pragma once
// MoveRequest: carry one container from one yard position to another. A request that depends on
// another (the second half of a hand-over between cranes) may start only once that one completed.
#include "engine/base/Event.h"

namespace game {

class ContainerPosition;

class MoveRequest {
public:
    engine::Event<MoveRequest&> Completed;
    engine::Event<MoveRequest&> DependencyCompleted;

    // Without a dependency both ends are reserved; with one only the target (the source is the
    // hand-over spot, still empty until the first crane puts the container there).
    MoveRequest(ContainerPosition& from, ContainerPosition& to, MoveRequest* dependency = nullptr);
    MoveRequest(const MoveRequest&) = delete;
    MoveRequest& operator=(const MoveRequest&) = delete;

    ContainerPosition& From() const { return *_from; }
    ContainerPosition& To() const { return *_to; }
    bool HasDependency() const { return _dependentFrom != nullptr; }
    bool IsCompleted() const { return _isCompleted; }
    bool CanExecute() const { return !_dependentFrom || _dependentFrom->IsCompleted(); }
    void SetCompleted();

private:
    ContainerPosition* _from;
    ContainerPosition* _to;
    MoveRequest* _dependentFrom;
    bool _isCompleted = false;
    engine::ScopedConnection _dependency;
};

}  // namespace game
