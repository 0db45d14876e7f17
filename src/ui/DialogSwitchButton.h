#pragma once
// DialogSwitchButton: a button in one dialog that opens another in its place (dialogs show one
// at a time, so the one it sits in closes first).
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "uikit/DialogType.h"

namespace game {

class IDialogController;

class DialogSwitchButton final : public engine::Component {
public:
    void SetTarget(DialogType type) { _target = type; }
    DialogType Target() const { return _target; }
    void Initialize(IDialogController& dialogs) { _dialogs = &dialogs; }
    void Start() override;
    void OnDestroy() override { _click = {}; }

private:
    DialogType _target = DialogType::NONE;
    IDialogController* _dialogs = nullptr;
    engine::ScopedConnection _click;
};

}  // namespace game
