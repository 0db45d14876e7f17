#pragma once
// TrashBarViewPool: the reusable bar views over trash pieces being collected; tells which
// collector is the player's, for the bar's colour.
#include "hud/ViewFactory.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class ITrashCollector;
class TrashBarView;

class TrashBarViewPool final {
public:
    TrashBarViewPool(ViewFactory factory, engine::Transform* idleParent)
        : _factory(std::move(factory)), _idleParent(idleParent) {}
    void SetPlayerCollector(const ITrashCollector* collector) { _player = collector; }
    bool IsPlayerCollector(const ITrashCollector* collector) const { return collector && collector == _player; }

    TrashBarView* Take();
    void Return(TrashBarView& view);
    std::size_t Created() const { return _all.size(); }

private:
    ViewFactory _factory;
    engine::Transform* _idleParent;
    const ITrashCollector* _player = nullptr;
    std::vector<TrashBarView*> _free;
    std::vector<TrashBarView*> _all;
};

}  // namespace game
