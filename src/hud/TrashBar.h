#pragma once
// TrashBar: sits beside a trash piece and shows a pooled bar view over it while it is being
// collected, in the player's colour or the rivals'.
#include "engine/Component.h"
#include "engine/Event.h"

namespace game {

class Trash;
class TrashBarView;
class TrashBarViewPool;
struct TrashCollectingStartedEventArgs;

class TrashBar final : public engine::Component {
public:
    // The pool of bar views and the point over the trash where the view sits (the trash's own
    // transform when not given).
    // `poolOwner` is the object the pool lives with (checked for life before the pool is used).
    void Initialize(TrashBarViewPool& pool, const engine::GameObject& poolOwner, engine::Transform* viewPosition = nullptr);
    TrashBarView* CurrentView() const { return _view; }

    void Start() override;
    void OnDestroy() override;

private:
    void Listen();
    void OnCollectingStarted(const TrashCollectingStartedEventArgs& e);
    void OnCollectingStopped();

    TrashBarViewPool* _pool = nullptr;
    const engine::GameObject* _poolOwner = nullptr;
    engine::Transform* _viewPosition = nullptr;
    Trash* _trash = nullptr;
    TrashBarView* _view = nullptr;
    const engine::GameObject* _viewObject = nullptr;  // the world may take the view down first
    bool _isCollectingStarted = false;
    engine::ScopedConnection _started, _stopped;
};

}  // namespace game
