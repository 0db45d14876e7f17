#pragma once
// AnimationSource: flies reward icons (money, gold, experience) across the screen to their HUD
// counter and refreshes that counter as each icon lands (rewards are granted without a view
// update, so the counter changes when the first icon arrives).
#include "economy/RewardType.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class IExperienceService;
class IPlayerResourceService;

class AnimationSource final : public engine::Component {
public:
    enum class AnimationType : int { OutOfDialog = 0, Circle = 1 };
    static constexpr float IconSize = 64.0f;      // canvas units
    static constexpr float BurstRadius = 180.0f;  // canvas units around the start
    static constexpr float OutOfDialogDuration = 1.5f;

    // Authored: the counters the icons fly to (any may be missing: the icon then lands where it
    // burst) and the sprite of each reward kind.
    void SetTargets(engine::RectTransform* money, engine::RectTransform* gold, engine::RectTransform* exp) {
        _moneyTarget = money;
        _goldTarget = gold;
        _expTarget = exp;
    }
    void SetSprite(RewardType type, std::string sprite) { _sprites[type] = std::move(sprite); }
    void Initialize(IPlayerResourceService& resources, IExperienceService& experience);

    // `startPos` in canvas units; `time` is the Circle kind's flight to the target.
    void AnimateObject(RewardType objectName, engine::Vec3 startPos, float time, int amount, AnimationType animationType);

    int IconsInFlight() const;
    int IconsArrived() const { return _arrived; }
    int IconsCreated() const { return static_cast<int>(_pool.size()); }

private:
    engine::GameObject& TakeIcon();
    engine::RectTransform* TargetOf(RewardType type) const;
    void Arrive(RewardType type, engine::GameObject& icon);

    engine::RectTransform* _moneyTarget = nullptr;
    engine::RectTransform* _goldTarget = nullptr;
    engine::RectTransform* _expTarget = nullptr;
    std::map<RewardType, std::string> _sprites{
        {RewardType::MONEY, "coin"}, {RewardType::GOLD, "gem"}, {RewardType::EXPERIENCE, "star"}};
    IPlayerResourceService* _resources = nullptr;
    IExperienceService* _experience = nullptr;
    std::vector<engine::GameObject*> _pool;
    engine::Random _random{0x7a5c};
    int _arrived = 0;
};

}  // namespace game
