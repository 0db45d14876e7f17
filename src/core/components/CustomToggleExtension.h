#pragma once
// CustomToggleExtension: the switch look of a toggle: slides the handle to the on or off end and
// fills the track, at once when it starts and over the switch duration on every change.
#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
class Toggle;
}  // namespace engine

namespace game {

class CustomToggleExtension : public engine::Component {
public:
    void SetParts(engine::Image* fillingImage, engine::RectTransform* handle) {
        _fillingImage = fillingImage;
        _handle = handle;
    }
    void SetSwitchDuration(float seconds) { _switchDuration = seconds; }
    void SetInverse(bool v) { _inverse = v; }
    void SetAdditionalXAxisOffset(float v) { _additionalXAxisOffset = v; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnValueChanged(bool isOn);
    void Show(bool isOn, float duration);

    engine::Image* _fillingImage = nullptr;
    engine::RectTransform* _handle = nullptr;
    float _switchDuration = 0.2f;
    bool _inverse = false;
    float _additionalXAxisOffset = 0.0f;
    engine::Toggle* _toggle = nullptr;
    engine::RectTransform* _fillingRect = nullptr;
};

}  // namespace game
