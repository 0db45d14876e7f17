#pragma once
// SceneObjectPool: a Pool of scene objects made from a template under a parent (the flying icons
// of the transfer animations). Obtained objects are neither activated nor placed; callers do it.
#include "core/pools/Pool.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <limits>

namespace game {

class SceneObjectPool final : public Pool<engine::GameObject> {
public:
    // Makes one copy of the template under the given parent.
    using CopyTemplate = std::function<engine::GameObject&(engine::Transform* parent)>;

    // `templatePose` (optional): the template's transform, whose world position and rotation and
    // local scale every copy takes.
    SceneObjectPool(CopyTemplate copy, const engine::Transform* templatePose, engine::Transform* parent)
        : Pool(16, std::numeric_limits<int>::max()), _copy(std::move(copy)), _template(templatePose), _parentTransform(parent) {}

protected:
    engine::GameObject* NewObject() override {
        engine::GameObject& o = _copy(_parentTransform);
        if (_template) {
            o.transform().SetPosition(_template->Position());
            o.transform().SetRotation(_template->Rotation());
            o.transform().SetLocalScale(_template->LocalScale());
        }
        return &o;
    }
    void Destroy(engine::GameObject* o) override { o->GetWorld().Destroy(*o); }

private:
    CopyTemplate _copy;
    const engine::Transform* _template;
    engine::Transform* _parentTransform;
};

}  // namespace game
