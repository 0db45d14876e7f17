#pragma once
// LayoutSwitcher: owns the yard's containers and turns a change of layout into move requests for
// the cranes, with a hand-over between two cranes where one cannot reach both ends.
#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "port/ContainersLayout.h"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class Container;
class Crane;
class MoveRequest;

class LayoutSwitcher {
public:
    // Makes one container (with the template) standing on the given position.
    using ContainerFactory = std::function<Container*(ContainerPosition&, int index)>;

    LayoutSwitcher(ContainerFactory factory, std::vector<ContainersLayout> layouts, std::vector<Crane*> cranes,
                   engine::Random& random);
    ~LayoutSwitcher();
    LayoutSwitcher(const LayoutSwitcher&) = delete;
    LayoutSwitcher& operator=(const LayoutSwitcher&) = delete;

    // Some crane is still working.
    bool IsActive() const { return _isActive; }
    const ContainersLayout* CurrentLayout() const { return _currentLayout; }
    const std::vector<Container*>& Containers() const { return _containers; }
    // The requests of the last switch, for inspection.
    const std::vector<std::unique_ptr<MoveRequest>>& Requests() const { return _requests; }

    void SwitchToRandomLayout();
    void SwitchLayoutTo(const ContainersLayout& layout);

private:
    void Place(const ContainersLayout& layout);
    ContainerPosition* TakeSource(Crane& crane, ContainerPosition& to);
    void MakeRequest(Crane& crane, ContainerPosition& from, ContainerPosition& to);
    MoveRequest& AddRequest(Crane& crane, ContainerPosition& from, ContainerPosition& to, MoveRequest* dependency);
    void UpdateActivity();

    ContainerFactory _factory;
    std::vector<ContainersLayout> _layouts;
    std::vector<Crane*> _cranes;
    engine::Random& _random;
    std::vector<Container*> _containers;
    std::vector<Container*> _containersBuffer;
    std::vector<ContainerPosition*> _layoutBuffer;
    std::vector<std::unique_ptr<MoveRequest>> _requests;
    const ContainersLayout* _currentLayout = nullptr;
    bool _isActive = false;
    std::vector<engine::ScopedConnection> _craneConnections;
};

}  // namespace game
