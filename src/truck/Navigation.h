#pragma once
// Navigation: hands the requests for the navigation arrow out one at a time, first in first out,
// and puts trash pointers over the collectable trash near the truck while asked to.
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"
#include "truck/Pointer.h"

#include <deque>
#include <memory>
#include <vector>

namespace game {

class PlayerInstanceController;
class TrashPointer;

class Navigation final : public engine::Component {
public:
    using Request = NavigationRequest;

    // Authored: where pointers are made; the templates (default: primitive arrows).
    void SetPointersParent(engine::Transform* parent) { _pointersParent = parent; }
    void SetPointerTemplate(engine::ObjectBuilder builder) { _pointerTemplate = std::move(builder); }
    void SetTrashPointerTemplate(engine::ObjectBuilder builder) { _trashPointerTemplate = std::move(builder); }

    void Initialize(PlayerInstanceController& instanceController);

    void ShowPointerToTransform(std::shared_ptr<Request> request);
    void ShowPointersAboveTrashAround();
    void HidePointersAboveTrashAround();

    Pointer* NavigationPointer() const { return _pointer; }
    const std::vector<TrashPointer*>& TrashPointers() const { return _trashPointers; }
    std::size_t QueuedRequests() const { return _requests.size(); }
    bool IsHighlightingTrash() const { return _highlight; }

    // Gives the arrow its next request once it is idle (a frame after it completed, so a pointer
    // never restarts from inside its own finishing routine).
    void Update() override;

private:
    Pointer& GetPointer();
    void ShowNext();
    engine::Routine HighlightTrash();
    TrashPointer& FreeTrashPointer();

    engine::Transform* _pointersParent = nullptr;
    engine::ObjectBuilder _pointerTemplate;
    engine::ObjectBuilder _trashPointerTemplate;
    PlayerInstanceController* _instanceController = nullptr;
    std::deque<std::shared_ptr<Request>> _requests;
    Pointer* _pointer = nullptr;
    std::vector<TrashPointer*> _trashPointers;
    bool _highlight = false;
    engine::RoutineHandle _highlightRoutine;
};

}  // namespace game
