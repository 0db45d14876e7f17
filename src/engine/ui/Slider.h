#pragma once
// Slider: a value in [min, max] set by pressing and dragging along its rect; moves its fill
// and handle rects to the normalised value.
#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    float Value() const { return _value; }
    // Clamped (and rounded for whole numbers); raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float MinValue() const { return _min; }
    void SetMinValue(float v);
    float MaxValue() const { return _max; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool w) {
        _wholeNumbers = w;
        SetValue(_value);
    }
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(_min + (_max - _min) * t); }
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection d) {
        _direction = d;
        UpdateVisuals();
    }
    // The fill stretches from the start to the value; the handle sits at the value.
    RectTransform* FillRect() const { return _fill; }
    void SetFillRect(RectTransform* r) {
        _fill = r;
        UpdateVisuals();
    }
    RectTransform* HandleRect() const { return _handle; }
    void SetHandleRect(RectTransform* r) {
        _handle = r;
        UpdateVisuals();
    }

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }
    void OnEnable() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& e);

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    RectTransform* _fill = nullptr;
    RectTransform* _handle = nullptr;
};

}  // namespace engine
