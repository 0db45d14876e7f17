#pragma once
// DumpBonus: a heap of junk that shrinks in steps as its pieces are collected. The heap's motion
// time runs from 0 (full) to 1 (empty); the authored heap object is scaled down along it.
#include "bonuses/DefaultBonus.h"
#include "engine/base/Math.h"
#include "engine/tweens/TweenHandle.h"

namespace game {

class DumpBonus final : public DefaultBonus {
public:
    static constexpr const char* MotionTimeParameter = "MotionTime";
    static constexpr float HeapTweenDuration = 0.5f;  // seconds

    // Authored: the heap object and its scale when empty (relative to its authored scale).
    void SetHeap(engine::Transform* heap, float emptyScale) {
        _heap = heap;
        _emptyScale = emptyScale;
    }

    void Awake() override;
    void OnDestroy() override;
    void Setup(const TrashBonusConfig& config, const std::vector<const TrashModelPair*>* internalTrash,
               bool needIssueReward) override;

    float MotionTime() const { return _motionTime; }
    void SetMotionTime(float t);

private:
    void OnOwnTrashCollected();

    engine::Transform* _heap = nullptr;
    engine::Vec3 _fullScale{1, 1, 1};
    float _emptyScale = 0.15f;
    float _motionTime = 0;
    engine::ScopedConnection _collectedConnection;
};

}  // namespace game
