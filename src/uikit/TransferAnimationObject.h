#pragma once
// TransferAnimationObject: one pooled coin or trash piece flying in an arc between two world points.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "uikit/TransferAnimationObjectType.h"

#include <functional>

namespace game {

class TransferAnimationObject final : public engine::Component {
public:
    static constexpr float AmountRevolutionsPerSecond = 2;
    static constexpr float ArcHeight = 10;

    explicit TransferAnimationObject(TransferAnimationObjectType type = TransferAnimationObjectType::NONE) : _type(type) {}

    void Awake() override;
    void Setup(engine::Vec3 freePosition);
    // Throws std::logic_error when the object is already flying.
    void StartAnimation(engine::Transform& startPoint, engine::Transform& target, float duration, float startDelay,
                        std::function<void()> onComplete);

    TransferAnimationObjectType Type() const { return _type; }
    bool IsFree() const { return _isFree; }
    // Started and ended clips are played by whoever listens (the audio layer).
    std::function<void(bool started)> PlaySound;

private:
    engine::Routine Fly(engine::Transform* start, engine::Transform* target, float duration, float startDelay,
                        std::function<void()> onComplete);

    TransferAnimationObjectType _type;
    bool _isFree = true;
    engine::Vec3 _startScale{1, 1, 1};
    engine::Vec3 _freePosition{0, 0, 0};
};

}  // namespace game
