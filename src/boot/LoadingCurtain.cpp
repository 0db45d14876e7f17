/*
 * Fades a canvas group and turns a wheel with tweens from the world's tween manager. Show starts
 * both and Hide fades the group out, then stops the wheel and deactivates the object. Each call
 * kills the group's running tween first, so the latest call wins and its fade starts from the
 * alpha already reached. Group and wheel are both optional.
 */
#include "boot/LoadingCurtain.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void LoadingCurtain::Awake() {
    // Kept from the moment it exists: it must outlive the loading scene to fade out over the game.
    if (!transform().Parent()) GetWorld().DontDestroyOnLoad(gameObject());
}

void LoadingCurtain::OnDestroy() {
    // The wheel's tween never ends by itself and the fade writes through a raw group pointer, so
    // both are stopped before this component goes.
    auto& tweens = engine::TweenManager::Of(GetWorld());
    if (_canvasGroup) tweens.Kill(_canvasGroup);
    if (_loadingWheel) tweens.Kill(_loadingWheel);
}

void LoadingCurtain::Show(float duration) {
    gameObject().SetActive(true);
    auto& tweens = engine::TweenManager::Of(GetWorld());
    if (_canvasGroup) {
        engine::CanvasGroup* g = _canvasGroup;
        tweens.Kill(g);
        if (duration <= 0)
            g->SetAlpha(1.0f);
        else
            tweens.To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 1.0f, duration, g, &gameObject())
                .SetUpdate(true);
    }
    if (_loadingWheel) {
        tweens.Kill(_loadingWheel);
        _loadingWheel->SetLocalEulerAngles({0, 0, 0});
        // 360 is the same orientation as 0, so the rotate mode must keep the full turn. Yoyo then
        // runs it back, endlessly.
        engine::DOLocalRotate(*_loadingWheel, {0, 0, 360}, 1.0f, engine::RotateMode::FastBeyond360)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetUpdate(true);
    }
}

void LoadingCurtain::Hide(float duration) {
    auto& tweens = engine::TweenManager::Of(GetWorld());
    // Shared by the instant and the faded exit.
    auto finish = [this] {
        if (_loadingWheel) engine::TweenManager::Of(GetWorld()).Kill(_loadingWheel);
        gameObject().SetActive(false);
    };
    if (!_canvasGroup) {
        finish();
        return;
    }
    engine::CanvasGroup* g = _canvasGroup;
    tweens.Kill(g);
    if (duration <= 0) {
        g->SetAlpha(0.0f);
        finish();
        return;
    }
    // Real time: a dialog opening at the start holds play, and the curtain must still leave.
    tweens.To([g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, 0.0f, duration, g, &gameObject())
        .SetUpdate(true)
        .OnComplete(finish);
}

}  // namespace game
