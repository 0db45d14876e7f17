/*
 * Hands out idle bar views, the last returned first, and calls the factory only when none is idle.
 * Take gives null when the factory yields no object or one without the view component.
 */
#include "hud/TrashBarViewPool.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hud/TrashBarView.h"

#include <algorithm>

namespace game {

TrashBarView* TrashBarViewPool::Take() {
    while (!_free.empty()) {
        TrashBarView* v = _free.back();
        _free.pop_back();
        return v;
    }
    engine::GameObject* o = _factory ? _factory(_idleParent) : nullptr;
    TrashBarView* view = o ? o->GetComponent<TrashBarView>() : nullptr;
    if (view) _all.push_back(view);
    return view;
}

void TrashBarViewPool::Return(TrashBarView& view) {
    // A view returned twice is stored once; otherwise two later Take calls could hand out the same
    // view.
    if (std::find(_free.begin(), _free.end(), &view) == _free.end()) _free.push_back(&view);
}

}  // namespace game
