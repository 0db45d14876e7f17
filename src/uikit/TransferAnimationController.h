#pragma once
// TransferAnimationController: flies pooled trash pieces or coins between two world points (the
// load into the exchanger, the money back to the truck) and tells when the first and last land.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "uikit/TransferAnimationObject.h"

#include <functional>
#include <map>
#include <vector>

namespace game {

class TransferAnimationController final : public engine::Component {
public:
    static constexpr int MaxObjectAmount = 10;
    static constexpr float FlightDuration = 0.8f;

    // Builds the look of a new object of a type under the given root (the authored templates).
    using ObjectTemplate = std::function<void(engine::GameObject& root)>;
    void SetTemplate(TransferAnimationObjectType type, ObjectTemplate t) { _templates[type] = std::move(t); }

    // Plays an object's start or landing sound (the authored clips); set by the audio layer and
    // handed to every object, also those made later.
    using ObjectSound = std::function<void(TransferAnimationObjectType type, bool started)>;
    void SetObjectSound(ObjectSound sound);

    // Raised when the last coin of a flight lands (the audio layer plays COIN_LAST at 1).
    engine::Event<> LastCoinArrived;

    void Animate(engine::Transform& startPoint, engine::Transform& targetPoint, int objectsAmount,
                 TransferAnimationObjectType type, float delayBetweenObjects, std::function<void()> onCompleteAction,
                 std::function<void()> onFirstComplete);

    int CreatedCount(TransferAnimationObjectType type) const;

private:
    TransferAnimationObject& TakeFree(TransferAnimationObjectType type);
    std::map<TransferAnimationObjectType, std::vector<TransferAnimationObject*>> _objectsPool;
    std::map<TransferAnimationObjectType, ObjectTemplate> _templates;
    ObjectSound _objectSound;
};

}  // namespace game
