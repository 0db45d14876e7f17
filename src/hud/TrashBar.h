#pragma once
// TrashBar: follows one trash piece's collection and shows a pooled bar view over it meanwhile,
// in the player's colour or the rivals'. A plain listener rather than a component on the piece:
// the world holds hundreds of pieces, and a component each would cost every frame for nothing.
#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class Trash;
class TrashBarView;
class TrashBarViewPool;
struct TrashCollectingStartedEventArgs;

class TrashBar final {
public:
    // `poolOwner` is the object the pool lives with (checked for life before the pool is used);
    // the view sits `viewOffset` (world units) above the piece.
    TrashBar(Trash& trash, TrashBarViewPool& pool, const engine::GameObject& poolOwner, engine::Vec3 viewOffset = {0, 0, 0});
    ~TrashBar();
    TrashBar(const TrashBar&) = delete;
    TrashBar& operator=(const TrashBar&) = delete;

    TrashBarView* CurrentView() const { return _view; }
    const Trash* Piece() const { return _trash; }

private:
    void OnCollectingStarted(const TrashCollectingStartedEventArgs& e);
    void OnCollectingStopped();
    bool Alive(const engine::GameObject* o) const;

    engine::World& _world;
    Trash* _trash;
    const engine::GameObject* _trashObject;
    TrashBarViewPool& _pool;
    const engine::GameObject* _poolOwner;
    engine::Vec3 _viewOffset;
    TrashBarView* _view = nullptr;
    const engine::GameObject* _viewObject = nullptr;  // the world may take the view down first
    bool _isCollectingStarted = false;
    engine::ScopedConnection _started, _stopped;
};

}  // namespace game
