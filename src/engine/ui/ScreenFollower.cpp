/*
 * Projects a world point in each layout pass and moves the widget there. When the projector
 * reports the point as not in front, the widget and the projected point keep their last values.
 */
#include "engine/ui/ScreenFollower.h"

#include "engine/render/IUiProjector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Transform* ScreenFollower::Target() const { return _target && GetWorld().IsAlive(_target) ? &_target->transform() : nullptr; }

void ScreenFollower::SetTarget(Transform* t) { _target = t ? &t->gameObject() : nullptr; }

void ScreenFollower::UiLayout() {
    const UiSystem* ui = GetWorld().GetSystem<UiSystem>();
    RectTransform* rt = gameObject().GetComponent<RectTransform>();
    if (!ui || !rt || !ui->Projector()) {
        _inFront = false;
        return;
    }
    // Once the target is dropped, the world offset alone is the point followed.
    if (_target && !GetWorld().IsAlive(_target)) _target = nullptr;
    const Vec3 world = (_target ? _target->transform().Position() : Vec3(0)) + _worldOffset;
    Vec2 px;
    _inFront = ui->Projector()->WorldToScreen(world, px);
    if (!_inFront) return;
    _projected = px;
    rt->SetScreenPosition(px + _screenOffset);
}

}  // namespace engine
