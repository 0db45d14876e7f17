/*
 * Animates batches of reward icons with tweens and reuses the icon objects through a pool.
 * AnimateObject takes an inactive icon, resets it, and starts two sequences on it: one for scale,
 * one for position. The position sequence ends in Arrive, which refreshes the matching counter and
 * deactivates the icon. The active flag is therefore what marks an icon as in flight, both for
 * reuse and for counting. Initialize supplies the services; without them icons still fly, but no
 * counter is refreshed.
 */
#include "uikit/AnimationSource.h"

#include "economy/IExperienceService.h"
#include "economy/IPlayerResourceService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/TransformTweens.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace game {

namespace {
// Centripetal enough for three points: a uniform Catmull-Rom through p0..p2 with the ends doubled.
engine::Vec2 CatmullRom(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, float t) {
    // The curve runs from b at t = 0 to c at t = 1; a and d only shape the tangents there.
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * b) + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 + (-a + 3.0f * b - 3.0f * c + d) * t3);
}
engine::Vec2 OnPath(const std::vector<engine::Vec2>& p, float t) {
    // p has three points; two segments of equal time.
    const float s = t * 2.0f;
    // For example, t = 0.25 gives s = 0.5, halfway from p[0] to p[1], and t = 0.75 gives s = 1.5,
    // halfway along the second curve. At t = 0.5 the second curve starts exactly at p[1], so there
    // is no jump.
    if (s < 1.0f) return CatmullRom(p[0], p[0], p[1], p[2], s);
    return CatmullRom(p[0], p[1], p[2], p[2], std::min(s - 1.0f, 1.0f));
}
}  // namespace

void AnimationSource::Initialize(IPlayerResourceService& resources, IExperienceService& experience) {
    _resources = &resources;
    _experience = &experience;
}

engine::RectTransform* AnimationSource::TargetOf(RewardType type) const {
    switch (type) {
        case RewardType::MONEY:
            return _moneyTarget;
        case RewardType::GOLD:
            return _goldTarget;
        case RewardType::EXPERIENCE:
            return _expTarget;
        default:
            return nullptr;
    }
}

int AnimationSource::IconsInFlight() const {
    int n = 0;
    for (auto* o : _pool) n += o->ActiveSelf() ? 1 : 0;
    return n;
}

engine::GameObject& AnimationSource::TakeIcon() {
    // Returns an inactive icon, and the caller must activate it before asking for another, or it
    // gets the same one again. The pool grows only when every icon is in flight and does not
    // shrink.
    for (auto* o : _pool)
        if (!o->ActiveSelf()) return *o;
    auto& o = GetWorld().CreateObject("RewardIcon", &transform());
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({IconSize, IconSize});
    auto& image = o.AddComponent<engine::Image>();
    image.SetRaycastTarget(false);
    image.SetPreserveAspect(true);
    o.SetActive(false);
    _pool.push_back(&o);
    return o;
}

void AnimationSource::AnimateObject(RewardType objectName, engine::Vec3 startPos, float time, int amount,
                                    AnimationType animationType) {
    auto& tweens = engine::TweenManager::Of(GetWorld());
    const engine::Vec2 start{startPos.x, startPos.y};
    for (int i = 0; i < amount; ++i) {
        engine::GameObject& icon = TakeIcon();
        icon.SetActive(true);
        icon.transform().SetAsLastSibling();
        auto* rect = icon.GetComponent<engine::RectTransform>();
        auto* image = icon.GetComponent<engine::Image>();
        auto sprite = _sprites.find(objectName);
        image->SetSprite(sprite != _sprites.end() ? sprite->second : "");
        image->SetColor(engine::Color::White());
        rect->SetCanvasPosition(start);
        icon.transform().SetLocalScale(engine::Vec3(1.0f));
        // A reused icon may still have tweens from its last flight; they are stopped before new
        // ones drive the same position and scale.
        tweens.Kill(rect);
        engine::DOKill(icon.transform());

        // The burst: a swell and a jump to a random point around the start.
        auto scale = tweens.CreateSequence(&icon.transform(), &icon);
        // Swells to 1.5 in 0.5 s, then shrinks to 0.5 in 1.1 s, so this runs for 1.6 s regardless
        // of the flight's length.
        scale.Append(engine::DOScale(icon.transform(), 1.5f, 0.5f)).Append(engine::DOScale(icon.transform(), 0.5f, 1.1f));
        scale.SetUpdate(true);  // flights start in dialogs, which hold play
        const engine::Vec2 burst = start + _random.InsideUnitCircle() * BurstRadius;
        const float burstDelay = _random.Range(0.0f, 0.2f) * 0.999f;
        engine::RectTransform* target = TargetOf(objectName);
        auto move = [rect](engine::Vec2 p) { rect->SetCanvasPosition(p); };
        auto seq = tweens.CreateSequence(rect, &icon);
        seq.AppendInterval(burstDelay);
        seq.Append(tweens.FromTo<engine::Vec2>(move, start, burst, 0.5f).SetEase(engine::Ease::OutExpo));
        // Without a target the end equals the burst point: a Circle icon waits there for its
        // flight time, and an OutOfDialog icon makes its loop and returns there.
        const engine::Vec2 end = target ? target->CanvasPosition() : burst;
        if (animationType == AnimationType::Circle) {
            seq.Append(tweens.FromTo<engine::Vec2>(move, burst, end, time).SetEase(engine::Ease::InSine));
        } else {
            seq.AppendInterval(_random.Range(0.1f, 0.3f) * 0.999f);
            // Out past the right edge of the dialog and back in to the counter.
            const float outX = std::max(burst.x, end.x) + 400.0f;
            // With burst x 100 and counter x 300, the middle point lies at x 700, halfway between
            // the two heights.
            std::vector<engine::Vec2> path{burst, {outX, (burst.y + end.y) * 0.5f}, end};
            seq.Append(tweens.FromTo<float>([rect, path](float t) { rect->SetCanvasPosition(OnPath(path, t)); }, 0.0f, 1.0f,
                                            OutOfDialogDuration));
            // Behind its siblings once it leaves the dialog, so later icons pass over it.
            tweens.DelayedCall(
                1.08f, [&icon] { icon.transform().SetAsFirstSibling(); }, rect, true);
        }
        // Runs as the last step of the position sequence, about 2.1 to 2.5 s after the start for
        // OutOfDialog, and 0.5 to 0.7 s plus the given time for Circle.
        seq.AppendCallback([this, objectName, &icon] { Arrive(objectName, icon); });
        seq.SetUpdate(true);
    }
}

void AnimationSource::Arrive(RewardType type, engine::GameObject& icon) {
    ++_arrived;
    switch (type) {
        case RewardType::MONEY:
            if (_resources) _resources->UpdateViews(GameResourcesType::MONEY);
            break;
        case RewardType::GOLD:
            if (_resources) _resources->UpdateViews(GameResourcesType::GOLD);
            break;
        case RewardType::EXPERIENCE:
            if (_experience) _experience->UpdateViews(true);
            break;
        default:
            break;
    }
    // A short Circle flight can land before the 1.6 s scale sequence is over, so it is stopped
    // before the icon returns to the pool.
    engine::DOKill(icon.transform());
    icon.SetActive(false);
}

}  // namespace game
