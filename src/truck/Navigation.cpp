/*
 * Runs two kinds of world markers: one navigation arrow shared by queued requests, and a growing
 * pool of pointers over collectable trash. Requests enter a queue, and the arrow takes the front
 * one either at once when idle or from Update later. Trash pointers are driven by a routine that
 * scans around the truck at intervals for as long as _highlight stays set. Initialize has to come
 * first, because both the requests and the scan use the stored controller.
 */
#include "truck/Navigation.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "trash/Trash.h"
#include "truck/MovementCoreAgent.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashPointer.h"
#include "truck/TruckTuning.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
void BuildArrow(engine::GameObject& root, engine::Color color) {
    engine::World& world = root.GetWorld();
    engine::GameObject& arrow = world.CreateObject("Arrow", &root.transform());
    engine::GameObject& head = world.CreateObject("Head", &arrow.transform());
    head.transform().SetLocalEulerAngles({90, 0, 0});
    head.transform().SetLocalScale({1.4f, 1.2f, 1.4f});
    head.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cone).GetMaterial().SetColor(color);
    engine::GameObject& tail = world.CreateObject("Tail", &arrow.transform());
    tail.transform().SetLocalPosition({0, 0, -1.0f});
    tail.transform().SetLocalScale({0.5f, 0.3f, 1.2f});
    tail.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box).GetMaterial().SetColor(color);
}
}  // namespace

void Navigation::Initialize(PlayerInstanceController& instanceController) { _instanceController = &instanceController; }

// Builds the arrow on first use and returns that same one afterwards, so a template set after the
// first call has no effect on it.
Pointer& Navigation::GetPointer() {
    if (_pointer) return *_pointer;
    engine::ObjectBuilder builder =
        _pointerTemplate
            ? _pointerTemplate
            : [color = TruckTuning::Of(GetWorld()).Pointers.ArrowColor](engine::GameObject& root) { BuildArrow(root, color); };
    engine::GameObject& go = GetWorld().Instantiate(
        "NavigationPointer",
        [&](engine::GameObject& root) {
            builder(root);
            root.AddComponent<Pointer>();
        },
        _pointersParent);
    _pointer = go.GetComponent<Pointer>();
    // Zero scale keeps the new arrow invisible while it has no request.
    _pointer->transform().SetLocalScale({0, 0, 0});
    return *_pointer;
}

void Navigation::ShowPointerToTransform(std::shared_ptr<Request> request) {
    request->InstanceController = _instanceController;
    _requests.push_back(std::move(request));
    // An idle arrow takes the front of the queue, which is an older request than this one if some
    // were already waiting.
    if (!GetPointer().IsActive()) ShowNext();
}

void Navigation::ShowNext() {
    if (_requests.empty()) return;
    auto next = std::move(_requests.front());
    _requests.pop_front();
    GetPointer().Setup(std::move(next));
}

void Navigation::Update() {
    if (_pointer && !_pointer->IsActive() && !_requests.empty()) ShowNext();
}

void Navigation::ShowPointersAboveTrashAround() {
    _highlight = true;
    // The flag is set first because the routine tests it on entry. Hiding and showing again within
    // one wait leaves the old routine running, and it simply carries on, so no second one starts.
    if (!_highlightRoutine.IsRunning()) _highlightRoutine = StartRoutine(HighlightTrash());
}

// Only clears the flag: the pointers stay up until the routine wakes from its wait, up to one
// search interval later.
void Navigation::HidePointersAboveTrashAround() { _highlight = false; }

// Reuses the first free pointer and makes a new one only when all are busy, so the pool grows to
// the largest number needed at once. The caller has to set the result up before asking again, or
// it may get the same one.
TrashPointer& Navigation::FreeTrashPointer() {
    for (auto* p : _trashPointers)
        if (p->IsFree()) return *p;
    engine::ObjectBuilder builder =
        _trashPointerTemplate ? _trashPointerTemplate
                              : [color = TruckTuning::Of(GetWorld()).Pointers.TrashPointerColor](engine::GameObject& root) {
                                    BuildArrow(root, color);
                                    root.transform().GetChild(0)->SetLocalEulerAngles({90, 0, 0});  // points down
                                };
    engine::GameObject& go = GetWorld().Instantiate(
        "TrashPointer",
        [&](engine::GameObject& root) {
            builder(root);
            auto& pointer = root.AddComponent<TrashPointer>();
            if (root.transform().ChildCount() > 0) pointer.SetArrow(root.transform().GetChild(0));
        },
        _pointersParent);
    _trashPointers.push_back(go.GetComponent<TrashPointer>());
    return *_trashPointers.back();
}

engine::Routine Navigation::HighlightTrash() {
    std::array<engine::Collider*, 256> found{};
    while (_highlight) {
        // The agent is null between a wreck and the next truck; the scan is skipped then, but the
        // loop keeps waiting.
        MovementCoreAgent* agent = _instanceController ? _instanceController->GetMovementCore().CurrentAgent() : nullptr;
        if (agent) {
            auto& physics = engine::PhysicsWorld::Of(GetWorld());
            int layer = physics.Layers().NameToLayer("CollectingObject");
            // Layer 3, for example, gives mask 8. If the layer name is unknown, all layers are
            // searched and the Trash check below does the filtering.
            std::uint32_t mask = layer < 0 ? engine::kAllLayers : (1u << layer);
            int n = physics.OverlapSphere(agent->CurrentPosition(), TruckTuning::Of(GetWorld()).Navigation.TrashSearchRadius,
                                          found, mask);
            for (int i = 0; i < n; ++i) {
                Trash* trash = found[i]->gameObject().GetComponent<Trash>();
                if (!trash || trash->CurrentState() != TrashStateKind::AwaitingCollectTrashState) continue;
                // A piece that a busy pointer already marks is passed over, so repeated scans do
                // not stack pointers on it.
                bool pointed = std::any_of(_trashPointers.begin(), _trashPointers.end(),
                                           [&](TrashPointer* p) { return !p->IsFree() && p->PointedTrash() == trash; });
                if (!pointed) FreeTrashPointer().Setup(*trash);
            }
        }
        co_await engine::WaitForSeconds(TruckTuning::Of(GetWorld()).Navigation.TrashSearchInterval);
    }
    for (auto* p : _trashPointers)
        if (!p->IsFree()) p->Reset();
}

}  // namespace game
