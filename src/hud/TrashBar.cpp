#include "hud/TrashBar.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "hud/TrashBarView.h"
#include "hud/TrashBarViewPool.h"
#include "trash/Trash.h"

namespace game {

void TrashBar::Initialize(TrashBarViewPool& pool, const engine::GameObject& poolOwner, engine::Transform* viewPosition) {
    _pool = &pool;
    _poolOwner = &poolOwner;
    _viewPosition = viewPosition;
    Listen();
}

void TrashBar::Start() { Listen(); }

void TrashBar::Listen() {
    if (!_pool || _started.Connected()) return;
    _trash = gameObject().GetComponent<Trash>();
    if (!_trash) return;
    _started = _trash->CollectingStarted.Connect([this](const TrashCollectingStartedEventArgs& e) { OnCollectingStarted(e); });
    _stopped = _trash->CollectingStopped.Connect([this](const TrashCollectingStoppedEventArgs&) { OnCollectingStopped(); });
}

void TrashBar::OnCollectingStarted(const TrashCollectingStartedEventArgs& e) {
    if (_isCollectingStarted) OnCollectingStopped();
    if (!GetWorld().IsAlive(_poolOwner)) return;
    _view = _pool->Take();
    if (!_view) return;
    _viewObject = &_view->gameObject();
    _isCollectingStarted = true;
    _view->Show(*_trash, _viewPosition ? *_viewPosition : transform(), _pool->IsPlayerCollector(e.Collector));
}

void TrashBar::OnCollectingStopped() {
    if (!_isCollectingStarted) return;
    _isCollectingStarted = false;
    if (_view && GetWorld().IsAlive(_viewObject)) _view->Hide();
    if (_view && GetWorld().IsAlive(_poolOwner)) _pool->Return(*_view);
    _view = nullptr;
    _viewObject = nullptr;
}

void TrashBar::OnDestroy() {
    OnCollectingStopped();
    _started.Disconnect();
    _stopped.Disconnect();
}

}  // namespace game
