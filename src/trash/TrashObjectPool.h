#pragma once
// TrashObjectPool: the spawners' trash pool: builds collectable pieces from the code-built trash
// models (a trigger sphere on the collecting layer, the model, the Trash component) and keeps
// returned pieces idle per model for reuse.
#include "engine/base/Event.h"
#include "trash/ITrashPool.h"

#include <deque>
#include <map>
#include <string>

namespace engine {
class World;
}

namespace game {

class AudioController;

class TrashObjectPool final : public ITrashPool {
public:
    explicit TrashObjectPool(engine::World& world, AudioController* audio = nullptr) : _world(world), _audio(audio) {}

    // The models are built in code, so every known model is ready at once; an unknown one is
    // built as the fallback box (and reported once by the model builder).
    bool PrepareAsset(const std::string& modelRef) override;
    Trash& NewTrash(const std::string& modelRef, engine::Transform* parent) override;
    // Hides the piece and keeps it for the next request of the same model.
    void ReturnTrash(const std::string& modelRef, Trash& trash) override;

    std::size_t IdleCount(const std::string& modelRef) const;
    // Raised for every piece the pool builds (views that sit beside each piece attach here).
    engine::Event<Trash&> TrashBuilt;
    int Created() const { return _created; }

    // A fresh collectable piece (also used by tools and the home area).
    static Trash& Build(engine::World& world, const std::string& modelRef, engine::Transform* parent);

private:
    engine::World& _world;
    AudioController* _audio;
    std::map<std::string, std::deque<Trash*>> _idle;
    int _created = 0;
};

}  // namespace game
