/*
 * Turns damage to the player's truck into a glow, a camera shake and a rising number. A health
 * event leads to Hit, which starts all three; Update then ages the glow and the numbers by frame
 * time and cleans them up. A negative flash age means no glow is running, and while one runs the
 * list of flashed renderers holds what is needed to undo it.
 */
#include "world/HitFeedback.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenFollower.h"
#include "engine/ui/Text.h"
#include "truck/HealthController.h"
#include "truck/PlayerInstanceController.h"
#include "truck/Zorbel.h"
#include "world/ICameraShake.h"

#include <fmt/format.h>
#include <algorithm>

namespace game {

void HitFeedback::Initialize(PlayerInstanceController& player, ICameraShake* camera, engine::Transform* numbersCanvas) {
    _player = &player;
    _camera = camera;
    _numbersCanvas = numbersCanvas;
    _healthChanged = player.GetHealthController().HealthChanged.Connect([this](const HealthChangedEventArgs& e) {
        // Damage arrives as a negative change, so -4 becomes 4 points here and ShowNumber puts the
        // minus sign back.
        if (e.IsDamage()) Hit(-e.ChangedValue);
    });
}

void HitFeedback::Hit(std::int64_t points) {
    StartFlash();
    if (_camera) _camera->ShakeCamera(ShakeAmplitude, ShakeFrequency, ShakeSeconds);
    // A hit of 0 points still flashes and shakes, but prints no number.
    if (points > 0) ShowNumber(points);
}

// Falls in a straight line: 0.1 s into the 0.25 s flash the level is 0.6.
float HitFeedback::FlashLevel() const { return _flashAge < 0 ? 0.0f : std::clamp(1.0f - _flashAge / FlashSeconds, 0.0f, 1.0f); }

void HitFeedback::StartFlash() {
    Zorbel* truck = _player ? _player->Instance() : nullptr;
    if (!truck) return;
    // Looks are recorded only when no flash is running. A second hit during a flash would
    // otherwise save the hot colour as the original; it just restarts the age.
    if (_flashAge < 0) {
        engine::Transform* model = truck->ModelParent();
        engine::GameObject& root = model ? model->gameObject() : truck->gameObject();
        for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>()) {
            // Has to be read before Update calls GetMaterial, which leaves a sharing renderer with
            // its own copy; EndFlash relies on this to choose how to restore.
            const bool own = r->HasOwnMaterial();
            _flashed.push_back({r, &r->gameObject(), r->SharedMaterial(), own, r->EffectiveMaterial().Emission()});
        }
    }
    _flashAge = 0;
}

void HitFeedback::EndFlash() {
    for (const Flashed& f : _flashed) {
        // The renderer pointer is used only while its object lives, as the truck's parts can be
        // destroyed during a flash.
        if (!GetWorld().IsAlive(f.owner)) continue;
        if (f.hadOwn)
            f.renderer->GetMaterial().SetEmission(f.emission);
        else
            f.renderer->SetSharedMaterial(f.shared);  // back to sharing, as it was
    }
    _flashed.clear();
    _flashAge = -1;
}

void HitFeedback::ShowNumber(std::int64_t points) {
    Zorbel* truck = _player ? _player->Instance() : nullptr;
    if (!truck || !_numbersCanvas || !GetWorld().IsAlive(&_numbersCanvas->gameObject())) return;
    engine::GameObject& o = GetWorld().CreateObject("HitNumber", _numbersCanvas);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({200, 70});
    auto& text = o.AddComponent<engine::Text>(fmt::format("-{}", points), 54.0f);
    text.SetBold(true);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor({1.0f, 0.22f, 0.16f, 1});
    auto& group = o.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    auto& follower = o.AddComponent<engine::ScreenFollower>();
    follower.SetTarget(&truck->transform());
    follower.SetWorldOffset({0, 3.0f, 0});
    // Side by side when hits come fast, so the numbers do not print over each other.
    follower.SetScreenOffset({static_cast<float>(_numbers.size() % 3) * 40.0f - 40.0f, 40.0f});
    _numbers.push_back({&o, &follower, &group});
}

void HitFeedback::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    if (_flashAge >= 0) {
        _flashAge += dt;
        const float level = FlashLevel();
        if (level <= 0) {
            EndFlash();
        } else {
            // Blends from the recorded emission, not the current one, so the steps do not add up:
            // red 0.5 at level 0.6 gives 0.8.
            for (const Flashed& f : _flashed)
                if (GetWorld().IsAlive(f.owner))
                    f.renderer->GetMaterial().SetEmission({f.emission.r + (FlashEmission.r - f.emission.r) * level,
                                                           f.emission.g + (FlashEmission.g - f.emission.g) * level,
                                                           f.emission.b + (FlashEmission.b - f.emission.b) * level, 1});
        }
    }
    for (Number& n : _numbers) {
        n.age += dt;
        if (!GetWorld().IsAlive(n.object)) continue;
        const float t = std::clamp(n.age / NumberSeconds, 0.0f, 1.0f);
        engine::Vec2 offset = n.follower->ScreenOffset();
        offset.y += NumberRise / NumberSeconds * dt;
        n.follower->SetScreenOffset(offset);
        // Opaque for the first half, then fading: 0.5 at three quarters of the time, 0 at the end.
        n.group->SetAlpha(t < 0.5f ? 1.0f : 1.0f - (t - 0.5f) * 2.0f);
        if (t >= 1.0f) GetWorld().Destroy(*n.object);
    }
    // Entries go after the loop so that it never erases while iterating. The age limit matches the
    // Destroy above, and numbers whose object vanished early are dropped too.
    std::erase_if(_numbers, [&](const Number& n) { return n.age >= NumberSeconds || !GetWorld().IsAlive(n.object); });
}

void HitFeedback::OnDestroy() {
    // Disconnected first so no new hit can start a flash after the restore below.
    _healthChanged.Disconnect();
    EndFlash();
}

}  // namespace game
