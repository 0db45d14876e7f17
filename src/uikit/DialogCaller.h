#pragma once
// DialogCaller: a HUD button's link to one dialog: announces it to the dialog service while
// enabled (so the dialog is loaded before the first press) and opens it with a click sound.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "uikit/DialogType.h"

namespace game {

class AudioController;
class IDialogController;

class DialogCaller : public engine::Component {
public:
    static constexpr float ClickVolume = 0.1f;

    DialogType Type() const { return _type; }
    void SetType(DialogType type) { _type = type; }

    // Bound to the click of the button on the same object.
    void OpenAttachedDialog();

    // From the installer; announces the dialog at once when the caller is enabled already.
    void Initialize(IDialogController& dialogs, AudioController* audio);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    DialogType _type = DialogType::NONE;
    IDialogController* _dialogController = nullptr;
    AudioController* _audioController = nullptr;
    bool _announced = false;
    engine::EventToken _clickToken = 0;
};

}  // namespace game
