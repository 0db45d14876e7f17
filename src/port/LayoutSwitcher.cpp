/*
 * Fills one random layout with containers, then turns a change of layout into move requests. A
 * change pairs the empty spots of the new layout with containers standing off it, crane by crane;
 * a pair becomes one request, two linked ones with a hand-over spot, or none without a route. The
 * requests are owned here while the cranes hold plain pointers to them, so a new switch must wait
 * until the cranes are idle. The cranes' state events keep the activity flag up to date.
 */
#include "port/LayoutSwitcher.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "port/Container.h"
#include "port/ContainerPosition.h"
#include "port/Crane.h"
#include "port/MoveRequest.h"

#include <algorithm>

namespace game {

LayoutSwitcher::LayoutSwitcher(ContainerFactory factory, std::vector<ContainersLayout> layouts, std::vector<Crane*> cranes,
                               engine::Random& random)
    : _factory(std::move(factory)), _layouts(std::move(layouts)), _cranes(std::move(cranes)), _random(random) {
    if (!_layouts.empty()) Place(_layouts[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_layouts.size())))]);
    for (Crane* c : _cranes) _craneConnections.push_back(c->StateSwitched.Connect([this](std::type_index) { UpdateActivity(); }));
}

LayoutSwitcher::~LayoutSwitcher() = default;

void LayoutSwitcher::Place(const ContainersLayout& layout) {
    _currentLayout = &layout;
    int index = 0;
    for (ContainerPosition* p : layout.Positions) {
        if (Container* c = _factory(*p, index++)) {
            p->SetContainer(*c);
            _containers.push_back(c);
        }
    }
}

void LayoutSwitcher::UpdateActivity() {
    _isActive = std::any_of(_cranes.begin(), _cranes.end(), [](const Crane* c) { return !c->IsIdle(); });
}

void LayoutSwitcher::SwitchToRandomLayout() {
    std::vector<const ContainersLayout*> others;
    // Layouts are told apart by address, not by content, so a layout given to SwitchLayoutTo has
    // to live on while it is the current one.
    for (const auto& l : _layouts)
        if (&l != _currentLayout) others.push_back(&l);
    if (others.empty()) return;
    SwitchLayoutTo(*others[static_cast<std::size_t>(_random.Range(0, static_cast<int>(others.size())))]);
}

void LayoutSwitcher::SwitchLayoutTo(const ContainersLayout& layout) {
    // Requests of the last switch are all done (a switch starts only with every crane idle).
    _requests.clear();
    // Only containers off the new layout move: one already on a spot of it stays there (taking
    // it as a source would empty a spot the layout wants filled).
    _containersBuffer.clear();
    const auto& wanted = layout.Positions;
    for (Container* c : _containers)
        if (std::find(wanted.begin(), wanted.end(), c->Position()) == wanted.end()) _containersBuffer.push_back(c);
    _layoutBuffer.clear();
    for (ContainerPosition* p : layout.Positions)
        if (!p->HasContainer()) _layoutBuffer.push_back(p);
    for (Crane* crane : _cranes) {
        for (ContainerPosition* to : crane->ReachablePositions()) {
            auto it = std::find(_layoutBuffer.begin(), _layoutBuffer.end(), to);
            if (it == _layoutBuffer.end()) continue;
            // Taken off the list even if no source or route turns up, so a second crane that
            // reaches the same spot does not try it again.
            _layoutBuffer.erase(it);
            if (ContainerPosition* from = TakeSource(*crane, *to)) MakeRequest(*crane, *from, *to);
        }
    }
    _currentLayout = &layout;
    UpdateActivity();
}

// Picks a container for the spot and takes it out of the buffer, so it is used once per switch.
// One within the crane's reach wins over a nearer one outside it. Null means there is nothing to
// move.
ContainerPosition* LayoutSwitcher::TakeSource(Crane& crane, ContainerPosition& to) {
    if (_containersBuffer.empty()) return nullptr;
    auto chosen = _containersBuffer.end();
    for (auto it = _containersBuffer.begin(); it != _containersBuffer.end(); ++it)
        if ((*it)->Position() && crane.Reaches(*(*it)->Position())) {
            chosen = it;
            break;
        }
    if (chosen == _containersBuffer.end()) {
        // None within reach: the nearest (the later one on a tie) goes through a hand-over.
        float best = 0;
        engine::Vec3 target = to.transform().Position();
        for (auto it = _containersBuffer.begin(); it != _containersBuffer.end(); ++it) {
            float d = glm::length((*it)->transform().Position() - target);
            // With distances 8, 5 and 5 the third container wins, because an equal distance
            // replaces the best so far.
            if (chosen == _containersBuffer.end() || d <= best) {
                best = d;
                chosen = it;
            }
        }
    }
    ContainerPosition* from = (*chosen)->Position();
    _containersBuffer.erase(chosen);
    return from;
}

void LayoutSwitcher::MakeRequest(Crane& crane, ContainerPosition& from, ContainerPosition& to) {
    if (crane.Reaches(from)) {
        AddRequest(crane, from, to, nullptr);
        return;
    }
    Crane* other = nullptr;
    for (Crane* c : _cranes)
        if (c != &crane) {
            other = c;
            break;
        }
    // The hand-over spot must be in reach of both cranes, empty and unreserved. MoveRequest
    // reserves it on creation, so the next move of the same switch picks another one.
    ContainerPosition* handOver = nullptr;
    if (other)
        for (ContainerPosition* p : crane.ReachablePositions())
            if (other->Reaches(*p) && !p->HasContainer() && !p->IsReserved) {
                handOver = p;
                break;
            }
    if (!other || !handOver || !other->Reaches(from)) {
        // The yard leaves this move no way through; the container stays where it is.
        engine::Log::Warning("[LayoutSwitcher] No crane route from '{}' to '{}'; the container stays", from.gameObject().Name(),
                             to.gameObject().Name());
        return;
    }
    // The partner's half is made first, because the second half needs it as the dependency to wait
    // for.
    MoveRequest& first = AddRequest(*other, from, *handOver, nullptr);
    AddRequest(crane, *handOver, to, &first);
}

MoveRequest& LayoutSwitcher::AddRequest(Crane& crane, ContainerPosition& from, ContainerPosition& to, MoveRequest* dependency) {
    // Held by pointer, so the address given to the crane and to a dependent request stays the same
    // when the vector grows.
    _requests.push_back(std::make_unique<MoveRequest>(from, to, dependency));
    MoveRequest& r = *_requests.back();
    crane.AddRequest(r);
    return r;
}

}  // namespace game
