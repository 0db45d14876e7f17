/*
 * Places the yard's containers at start, counts the trash collected at the port and asks the
 * layout switcher for a new arrangement when the count, the cranes and the clock allow it.
 * Template, layouts and cranes have to be set before Start, which builds the switcher once from
 * copies of the two lists. Pieces collected before Start are counted but switch nothing.
 */
#include "port/CranesController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "port/Container.h"
#include "port/ContainerPosition.h"
#include "port/Crane.h"
#include "port/LayoutSwitcher.h"
#include "trash/CompositeSpawner.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"
#include "world/WorldShape.h"

namespace game {

CranesController::CranesController() = default;
CranesController::~CranesController() = default;

void CranesController::Start() {
    if (_layoutSwitcher) return;
    // Field readers have run by now (components are set up before the object wakes).
    auto factory = [this](ContainerPosition& position, int index) -> Container* {
        engine::GameObject& go = GetWorld().CreateObject("Container" + std::to_string(index), &position.transform());
        // Half its height up, so the box stands on the spot: 1.3 for a height of 2.6.
        go.transform().SetLocalPosition({0, _template.Size.y * 0.5f, 0});
        go.transform().SetLocalScale(_template.Size);
        const auto& colors = _template.Colors;
        // Colours go round by index: with three of them, container 4 gets colour 1. An empty list
        // gives white.
        engine::Color color = colors.empty() ? engine::Color::White() : colors[static_cast<std::size_t>(index) % colors.size()];
        go.AddComponent<WorldShape>().Build(engine::PrimitiveType::Box, color, engine::Color::Black(), false);
        auto& container = go.AddComponent<Container>();
        container.SetRestHeight(_template.Size.y * 0.5f);
        return &container;
    };
    _layoutSwitcher = std::make_unique<LayoutSwitcher>(factory, _layouts, _cranes, GetWorld().Rng());
}

void CranesController::Initialize(LocationController& locationController) {
    _locationController = &locationController;
    // Old connections go first, or a second call would count each piece twice.
    _spawnerConnections.clear();
    GameLocation* port = locationController.GetLocation(LocationType::PORT);
    if (!port) return;
    for (CompositeSpawner* s : port->Spawners())
        _spawnerConnections.push_back(s->TrashCollected.Connect([this] { OnTrashCollected(); }));
}

void CranesController::OnDestroy() { _spawnerConnections.clear(); }

void CranesController::OnTrashCollected() {
    ++_trashCollectedAmount;
    // The count is kept when a switch is held back, so the first piece collected once the cranes
    // rest and the time is over can trigger it.
    if (_trashCollectedAmount < _trashAmountForSwitchLayout || !_layoutSwitcher || _layoutSwitcher->IsActive()) return;
    engine::DateTime now = GetWorld().Clock().UtcNow();
    // The first switch needs no waiting: the last switch time starts at the smallest date.
    if (engine::DurationToSeconds(now - _lastSwitchTime) < _minSwitchLayoutsTime) return;
    _trashCollectedAmount = 0;
    _layoutSwitcher->SwitchToRandomLayout();
    _lastSwitchTime = now;
    ++_switches;
}

}  // namespace game
