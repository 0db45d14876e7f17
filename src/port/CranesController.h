#pragma once
// CranesController: the port's container yard. Every so many pieces of trash collected at the
// port's spawners (and not more often than a minimum time) it has the cranes rearrange the
// containers into another layout. Scenery only: it pays nothing.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Clock.h"
#include "port/ContainersLayout.h"

#include <memory>
#include <vector>

namespace game {

class Crane;
class LayoutSwitcher;
class LocationController;

class CranesController final : public engine::Component {
public:
    // The container template: a box of this size (m) in one of the colours, in turn.
    struct ContainerTemplate {
        engine::Vec3 Size{2.5f, 2.6f, 6.5f};
        std::vector<engine::Color> Colors{engine::Color(0.75f, 0.22f, 0.17f, 1)};
    };

    CranesController();
    ~CranesController() override;

    void SetContainerTemplate(ContainerTemplate t) { _template = std::move(t); }
    void SetTrashAmountForSwitchLayout(int amount) { _trashAmountForSwitchLayout = amount; }
    void SetMinSwitchLayoutsTime(float seconds) { _minSwitchLayoutsTime = seconds; }
    void AddLayout(ContainersLayout layout) { _layouts.push_back(std::move(layout)); }
    void AddCrane(Crane& crane) { _cranes.push_back(&crane); }

    // Follows the collections at the port's spawners.
    void Initialize(LocationController& locationController);
    // One piece collected at a port spawner.
    void OnTrashCollected();

    LayoutSwitcher* Switcher() const { return _layoutSwitcher.get(); }
    const std::vector<Crane*>& Cranes() const { return _cranes; }
    int TrashCollectedAmount() const { return _trashCollectedAmount; }
    int Switches() const { return _switches; }

    void Start() override;
    void OnDestroy() override;

private:
    ContainerTemplate _template;
    int _trashAmountForSwitchLayout = 10;
    float _minSwitchLayoutsTime = 60;  // s (UTC)
    std::vector<ContainersLayout> _layouts;
    std::vector<Crane*> _cranes;
    LocationController* _locationController = nullptr;
    std::unique_ptr<LayoutSwitcher> _layoutSwitcher;
    int _trashCollectedAmount = 0;
    int _switches = 0;
    engine::DateTime _lastSwitchTime = engine::DateTimeMin();
    std::vector<engine::ScopedConnection> _spawnerConnections;
};

}  // namespace game
