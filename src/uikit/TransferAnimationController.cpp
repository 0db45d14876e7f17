/*
 * Sends batches of objects flying from one transform to another, taking them from a pool per type.
 * Animate staggers the starts and attaches the completion callbacks, while TakeFree reuses an idle
 * object or creates one, so a pool grows only when all its objects are busy.
 */
#include "uikit/TransferAnimationController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace game {

int TransferAnimationController::CreatedCount(TransferAnimationObjectType type) const {
    auto it = _objectsPool.find(type);
    return it == _objectsPool.end() ? 0 : static_cast<int>(it->second.size());
}

void TransferAnimationController::SetObjectSound(ObjectSound sound) {
    _objectSound = std::move(sound);
    for (auto& [type, list] : _objectsPool)
        for (auto* o : list) {
            // A plain copy, since before C++20 a lambda cannot capture a structured binding.
            TransferAnimationObjectType t = type;
            if (_objectSound)
                o->PlaySound = [this, t](bool started) { _objectSound(t, started); };
            else
                o->PlaySound = nullptr;
        }
}

// Nothing here marks the object as taken, so its animation has to start before the next call.
TransferAnimationObject& TransferAnimationController::TakeFree(TransferAnimationObjectType type) {
    auto& list = _objectsPool[type];
    for (auto* o : list)
        if (o->IsFree()) return *o;
    auto it = _templates.find(type);
    ObjectTemplate look = it == _templates.end() ? ObjectTemplate{} : it->second;
    engine::GameObject& go = GetWorld().Instantiate(
        "TransferObject",
        [&](engine::GameObject& root) {
            if (look) look(root);
            root.AddComponent<TransferAnimationObject>(type);
        },
        &transform());
    auto* object = go.GetComponent<TransferAnimationObject>();
    object->Setup(transform().Position());
    // Objects created after SetObjectSound get the hook here; those already pooled got it there.
    if (_objectSound) object->PlaySound = [this, type](bool started) { _objectSound(type, started); };
    list.push_back(object);
    return *object;
}

void TransferAnimationController::Animate(engine::Transform& startPoint, engine::Transform& targetPoint, int objectsAmount,
                                          TransferAnimationObjectType type, float delayBetweenObjects,
                                          std::function<void()> onCompleteAction, std::function<void()> onFirstComplete) {
    // Zero or a negative amount starts no flight, and then neither callback runs.
    const int n = std::clamp(objectsAmount, 0, MaxObjectAmount);
    for (int i = 0; i < n; ++i) {
        std::function<void()> callback;
        // With n = 3 and a delay of 0.1, flights start at 0, 0.1 and 0.2; the first carries
        // onFirstComplete, the middle one nothing, the last onCompleteAction. With n = 1 the
        // single object counts as the last.
        if (i == n - 1) {
            callback = [this, type, onCompleteAction] {
                if (onCompleteAction) onCompleteAction();
                if (type == TransferAnimationObjectType::COIN) LastCoinArrived.Invoke();
            };
        } else if (i == 0) {
            callback = onFirstComplete;
        }
        TakeFree(type).StartAnimation(startPoint, targetPoint, FlightDuration, i * delayBetweenObjects, std::move(callback));
    }
}

}  // namespace game
