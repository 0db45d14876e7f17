#pragma once
// Toggle: an on/off switch flipped by clicks; shows its checkmark graphic while on.
#include "engine/base/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return _isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // Enabled while on, disabled while off.
    Graphic* Checkmark() const { return _checkmark; }
    void SetCheckmark(Graphic* g) {
        _checkmark = g;
        Refresh();
    }

    Event<bool> onValueChanged;

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;

private:
    void Refresh();
    bool _isOn = false;
    Graphic* _checkmark = nullptr;
};

}  // namespace engine
