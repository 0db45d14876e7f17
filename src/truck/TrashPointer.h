#pragma once
// TrashPointer: a bobbing arrow over one collectable piece of trash while the tutorial asks for it.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace game {

class Trash;

class TrashPointer final : public engine::Component {
public:
    // Authored: the arrow model that bobs (the pointer's own transform when absent).
    void SetArrow(engine::Transform* arrow) { _arrow = arrow; }

    void Setup(Trash& trash);
    void Reset();

    Trash* PointedTrash() const { return _trash; }
    bool IsFree() const { return _isFree; }

    void OnDestroy() override;

private:
    engine::Transform& Arrow() const { return _arrow ? *_arrow : transform(); }

    engine::Transform* _arrow = nullptr;
    Trash* _trash = nullptr;
    bool _isFree = true;
    engine::ScopedConnection _collectingStopped;
};

}  // namespace game
