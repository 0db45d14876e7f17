#pragma once
// UiTutorTarget: marks a UI element the tutorial's pointer hand or blackout cut-out can aim at;
// registered while enabled, so an element that is not on screen cannot be found.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "tutorial/TutorViewTypes.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class UiTutorTarget final : public engine::Component {
public:
    explicit UiTutorTarget(UiTutorTargetType type = UiTutorTargetType::None) : _type(type) {}

    UiTutorTargetType Type() const { return _type; }
    void ChangeType(UiTutorTargetType type) { _type = type; }
    // The element's rectangle (the object's own RectTransform; null when it has none).
    engine::RectTransform* Rect() const;
    // The middle of the element's rectangle in screen pixels (whatever its pivot).
    engine::Vec2 ScreenCenter() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    UiTutorTargetType _type;
};

}  // namespace game
