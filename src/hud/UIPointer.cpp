/*
 * Points an arrow at a world target from within a rectangle of the canvas. After Setup, Update
 * runs each frame: it scales the pointer in once, checks that the target lives and the condition
 * holds, then lets Move place, fade and turn it. When either check fails, Hide scales it out and
 * destroys its object, so a pointer serves only once.
 */
#include "hud/UIPointer.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

#include <algorithm>
#include <cmath>

namespace game {

void UIPointer::Setup(const engine::Camera& camera, engine::Transform& target, std::function<bool()> indicateWhile,
                      engine::UiRect availableRect) {
    _camera = &camera;
    _target = &target;
    _targetObject = &target.gameObject();
    _indicateWhile = std::move(indicateWhile);
    _availableSpaceRect = availableRect;
    _started = true;
    _firstFrame = true;
    // Until it knows where the target is it shows nothing.
    if (_canvasGroup) _canvasGroup->SetAlpha(0.0f);
}

void UIPointer::Update() {
    if (!_started || _hidden) return;
    if (_firstFrame) {
        _firstFrame = false;
        transform().SetLocalScale(engine::Vec3(0.0f));
        engine::DOScale(transform(), 1.0f, 0.2f);
    }
    // The life check comes first because Move reads the target's transform. An empty condition
    // function counts as finished too.
    if (!GetWorld().IsAlive(_targetObject) || !_indicateWhile || !_indicateWhile()) {
        Hide();
        return;
    }
    Move();
}

void UIPointer::Move() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (!rect || !canvas || !_camera) return;
    // A target behind the camera is mirrored through the camera's plane (it keeps its side),
    // then pushed out along its direction from the centre so it always sits on the border.
    const engine::Vec3 eye = _camera->transform().Position(), forward = _camera->transform().Forward();
    engine::Vec3 world = _target->Position();
    const float along = glm::dot(world - eye, forward);
    const bool behind = along < 0;
    // Taking away twice the signed distance flips the depth: a target 3 units behind (along = -3)
    // moves 6 forward and ends 3 in front, with its sideways offset unchanged.
    if (behind) world -= 2.0f * along * forward;
    const engine::Vec3 projected = _camera->WorldToScreenPoint(world);
    const engine::Vec2 centre = _camera->PixelSize() * 0.5f;
    engine::Vec2 px{projected.x, projected.y};
    // Even 5 pixels right of the centre become 5000, so the clamp below brings the pointer to the
    // border.
    if (behind) px = centre + (px - centre) * 1000.0f;
    const bool inFront = !behind;
    const engine::Vec2 s = canvas->ScreenToCanvas(px);
    const engine::UiRect& r = _availableSpaceRect;
    // The rectangle's width and height must not be negative, as std::clamp requires the lower
    // bound not to exceed the upper.
    const engine::Vec2 clamped{std::clamp(s.x, r.x, r.x + r.width), std::clamp(s.y, r.y, r.y + r.height)};
    rect->SetCanvasPosition(clamped);
    // Tests the unclamped point, since the clamped one is never outside. A target exactly on the
    // edge counts as off screen.
    const bool onScreen = inFront && s.x > r.x && s.x < r.x + r.width && s.y > r.y && s.y < r.y + r.height;
    if (_canvasGroup) {
        // Fades start only when the state flips; restarting one every frame would keep it from
        // finishing. The running fade is killed first, so two never work on the same group.
        if (onScreen && _isVisible) {
            _isVisible = false;
            engine::TweenManager::Of(GetWorld()).Kill(_canvasGroup);
            engine::DOFade(*_canvasGroup, 0.0f, FadeDuration);
        } else if (!onScreen && !_isVisible) {
            _isVisible = true;
            engine::TweenManager::Of(GetWorld()).Kill(_canvasGroup);
            engine::DOFade(*_canvasGroup, 1.0f, FadeDuration);
        }
    } else {
        _isVisible = !onScreen;
    }
    const engine::Vec2 d = px - centre;
    // Signed angle from up, counter-clockwise positive (the arrow sprite points right: -90 + ...).
    _arrowAngle = std::atan2(d.y, d.x) * 57.29578f - 90.0f;
    if (_arrowTransform) _arrowTransform->transform().SetLocalEulerAngles({0, 0, _arrowAngle + 90.0f});
}

void UIPointer::Hide() {
    if (_hidden) return;
    _hidden = true;
    _started = false;
    // Ends a scale-in that may still be running, so it cannot work against the scale-out.
    engine::DOKill(transform());
    engine::GameObject* self = &gameObject();
    engine::World* world = &GetWorld();
    // Captures the object and world rather than this component, and checks for life in case the
    // object was destroyed before the tween completed.
    engine::DOScale(transform(), 0.0f, 0.2f).OnComplete([self, world] {
        if (world->IsAlive(self)) world->Destroy(*self);
    });
}

}  // namespace game
