/*
 * Supplies trash pieces by model, reusing returned ones before building new ones. NewTrash takes
 * from the model's idle queue, or calls Build, initializes the piece with the audio controller and
 * raises TrashBuilt. ReturnTrash deactivates a piece and queues it again.
 */
#include "trash/TrashObjectPool.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "trash/Trash.h"
#include "trash/TrashCollectingEffect.h"
#include "trash/TrashModels.h"

namespace game {

// Nothing has to be loaded, so a caller waiting on this can go on at once.
bool TrashObjectPool::PrepareAsset(const std::string&) { return true; }

Trash& TrashObjectPool::Build(engine::World& world, const std::string& modelRef, engine::Transform* parent) {
    int layer = engine::PhysicsWorld::Of(world).Layers().NameToLayer("CollectingObject");
    engine::GameObject& go = world.Instantiate(
        "Trash",
        [&](engine::GameObject& root) {
            // NameToLayer gives a negative number for an unknown layer name; layer 0 is used then.
            root.SetLayer(layer < 0 ? 0 : layer);
            auto& sphere = root.AddComponent<engine::SphereCollider>(0.7f);
            sphere.SetCenter({0, 0.5f, 0});
            // Pieces come and go: they are no part of the ground the bots' navigation is baked from.
            sphere.SetNavArea(engine::NavArea::Ignore);
            BuildTrashModel(root, modelRef);
            TrashCollectingEffect::AddTo(root);
            root.AddComponent<Trash>();
        },
        parent);
    return *go.GetComponent<Trash>();
}

Trash& TrashObjectPool::NewTrash(const std::string& modelRef, engine::Transform* parent) {
    auto& idle = _idle[modelRef];
    // The piece that has been idle longest goes out first. It is neither initialized again nor
    // announced through TrashBuilt, as both happened when it was built.
    while (!idle.empty()) {
        Trash* t = idle.front();
        idle.pop_front();
        if (!_world.IsAlive(&t->gameObject())) continue;
        t->transform().SetParent(parent, false);
        t->gameObject().SetActive(true);
        return *t;
    }
    Trash& trash = Build(_world, modelRef, parent);
    trash.Initialize(_audio);
    ++_created;
    TrashBuilt.Invoke(trash);
    return trash;
}

void TrashObjectPool::ReturnTrash(const std::string& modelRef, Trash& trash) {
    trash.gameObject().SetActive(false);
    // The queue is chosen by modelRef alone, so the caller must pass the one the piece was
    // requested with.
    _idle[modelRef].push_back(&trash);
}

std::size_t TrashObjectPool::IdleCount(const std::string& modelRef) const {
    auto it = _idle.find(modelRef);
    return it == _idle.end() ? 0 : it->second.size();
}

}  // namespace game
