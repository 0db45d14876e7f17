/*
 * Runs a dialog's life from its arguments to its destruction. TakeArgs has to come before Setup,
 * because the opening animation reads the stored arguments; without them the dialog fades in.
 * While the component is enabled, a click on the close area leads to Close, which stops the
 * tweens, destroys the object and reports the type.
 */
#include "uikit/Dialog.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include <stdexcept>

namespace game {

void Dialog::SetArgs(DialogInitArgs& args) { _args = &args; }

void Dialog::TakeArgs(std::unique_ptr<DialogInitArgs> args) {
    _initArgs = std::move(args);
    if (!_initArgs) return;
    SetArgs(*_initArgs);
    OnArgsSet(*_initArgs);
}

void Dialog::Setup(DialogType type, std::function<void(DialogType)> onCloseCallback) {
    _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    AnimateAppearing();
    _type = type;
    _onCloseCallback = std::move(onCloseCallback);
}

void Dialog::AnimateAppearing() {
    auto& tweens = engine::TweenManager::Of(GetWorld());
    DialogAnimationType type = _args ? _args->AnimationType : DialogAnimationType::Fade;
    if (type != DialogAnimationType::Fade && type != DialogAnimationType::ScalingFromPoint)
        throw std::out_of_range("AnimationType");
    if (_canvasGroup) {
        engine::CanvasGroup* g = _canvasGroup;
        g->SetAlpha(0.0f);
        // Real time: an open dialog holds play at time scale 0 (PlayPause), and a dialog opened
        // while the game is paused still appears.
        tweens.To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, 0.2f, g, &gameObject()).SetUpdate(true);
    }
    if (type == DialogAnimationType::ScalingFromPoint && _bodyTransform) {
        // The authored position is saved before the body jumps to the start point, so the move
        // ends where the layout put it. _args is not null here, since missing arguments select
        // Fade.
        engine::Vec3 p = _bodyTransform->Position();
        _bodyTransform->SetLocalScale({0, 0, 0});
        _bodyTransform->SetPosition({_args->StartAnimatingPosition.x, _args->StartAnimatingPosition.y, p.z});
        engine::DOMove(*_bodyTransform, p, 0.2f).SetUpdate(true);
        engine::DOScale(*_bodyTransform, 1.0f, 0.4f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    }
}

void Dialog::Close() {
    if (_closed) return;
    // Set before the callback, so a Close called from inside it returns at once.
    _closed = true;
    auto& tweens = engine::TweenManager::Of(GetWorld());
    tweens.Kill(&transform());
    if (_bodyTransform) tweens.Kill(_bodyTransform);
    if (_canvasGroup) tweens.Kill(_canvasGroup);
    GetWorld().Destroy(gameObject());
    // The callback and the type are members read after Destroy, so this object must still exist
    // here.
    if (_onCloseCallback) _onCloseCallback(_type);
}

void Dialog::OnEnable() {
    // Token 0 means not subscribed; the check keeps a repeated enable from adding a second
    // handler.
    if (_closeArea && !_closeToken) _closeToken = _closeArea->onClick.Subscribe([this] { Close(); });
}

void Dialog::OnDisable() {
    if (_closeArea && _closeToken) _closeArea->onClick.Unsubscribe(_closeToken);
    _closeToken = 0;
}

}  // namespace game
