/*
 * Reserves the spots of a move on creation, frees them on completion and passes the end of a first
 * half on to the request that depends on it.
 */
#include "port/MoveRequest.h"

#include "port/ContainerPosition.h"

namespace game {

MoveRequest::MoveRequest(ContainerPosition& from, ContainerPosition& to, MoveRequest* dependency)
    : _from(&from), _to(&to), _dependentFrom(dependency) {
    _to->IsReserved = true;
    if (!_dependentFrom) {
        _from->IsReserved = true;
        return;
    }
    _dependency = _dependentFrom->Completed.Connect([this](MoveRequest&) { DependencyCompleted.Invoke(*this); });
}

void MoveRequest::SetCompleted() {
    _isCompleted = true;
    _from->IsReserved = false;
    _to->IsReserved = false;
    // Comes last, so a listener that asks CanExecute already finds this request completed.
    Completed.Invoke(*this);
}

}  // namespace game
