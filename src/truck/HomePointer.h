#pragma once
// HomePointer: the arrow on the truck that points to the exchanger, with the distance in metres,
// whenever the truck is at least 30 m from its target.
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class IMovementCore;

class HomePointer final : public engine::Component {
public:
    // Authored: the distance label and the object shown while pointing (this object when absent).
    void SetParts(engine::Text* distanceText, engine::GameObject* view) {
        _distanceText = distanceText;
        _view = view;
    }
    // The exchanger's transform is the default target (found once, by the truck's builder).
    void SetDefaultTarget(const engine::Transform* target);
    void SetCurrentTarget(engine::Vec3 target) { _currentTarget = target; }
    engine::Vec3 CurrentTarget() const { return _currentTarget; }

    // Listens to the movement core's Moving and updates on every step.
    void Initialize(IMovementCore& movementCore, const engine::Transform& truck);
    // One update with the truck's position.
    void UpdatePointer(engine::Vec3 truckPosition);

    bool IsShown() const { return _shown; }
    const std::string& DistanceLabel() const { return _label; }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Text* _distanceText = nullptr;
    engine::GameObject* _view = nullptr;
    const engine::Transform* _defaultTarget = nullptr;
    const engine::Transform* _truck = nullptr;
    engine::Vec3 _currentTarget{0, 0, 0};
    bool _shown = false;
    std::string _label;
    engine::ScopedConnection _moving;
};

}  // namespace game
