/*
 * Borrows a bar view from a pool when a trash piece starts being collected and gives it back when
 * collecting stops or this listener is destroyed. Piece, pool owner and view can each die first,
 * so their objects are checked with the world before use.
 */
#include "hud/TrashBar.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "hud/TrashBarView.h"
#include "hud/TrashBarViewPool.h"
#include "trash/Trash.h"

namespace game {

TrashBar::TrashBar(Trash& trash, TrashBarViewPool& pool, const engine::GameObject& poolOwner, engine::Vec3 viewOffset)
    : _world(trash.GetWorld()),
      _trash(&trash),
      _trashObject(&trash.gameObject()),
      _pool(pool),
      _poolOwner(&poolOwner),
      _viewOffset(viewOffset) {
    _started = trash.CollectingStarted.Connect([this](const TrashCollectingStartedEventArgs& e) { OnCollectingStarted(e); });
    _stopped = trash.CollectingStopped.Connect([this](const TrashCollectingStoppedEventArgs&) { OnCollectingStopped(); });
}

TrashBar::~TrashBar() { OnCollectingStopped(); }

bool TrashBar::Alive(const engine::GameObject* o) const { return o && _world.IsAlive(o); }

void TrashBar::OnCollectingStarted(const TrashCollectingStartedEventArgs& e) {
    // A second start without a stop returns the first view before another is taken.
    if (_isCollectingStarted) OnCollectingStopped();
    if (!Alive(_poolOwner) || !Alive(_trashObject)) return;
    _view = _pool.Take();
    // The flag is still false here, so a later stop does nothing.
    if (!_view) return;
    _viewObject = &_view->gameObject();
    _isCollectingStarted = true;
    _view->Show(*_trash, _trash->transform(), _pool.IsPlayerCollector(e.Collector), _viewOffset);
}

void TrashBar::OnCollectingStopped() {
    if (!_isCollectingStarted) return;
    _isCollectingStarted = false;
    if (_view && Alive(_viewObject)) _view->Hide();
    // Needs the pool's owner alive, even when the view was already hidden.
    if (_view && Alive(_poolOwner)) _pool.Return(*_view);
    _view = nullptr;
    _viewObject = nullptr;
}

}  // namespace game
