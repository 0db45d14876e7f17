/*
 * Closes the dialog around the button on a click, then opens the target one. Without a Button on
 * the same object, Start connects nothing.
 */
#include "ui/DialogSwitchButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "uikit/Dialog.h"
#include "uikit/IDialogController.h"

namespace game {

void DialogSwitchButton::Start() {
    auto* button = gameObject().GetComponent<engine::Button>();
    if (!button) return;
    _click = button->onClick.Connect([this] {
        // Copied first, so nothing after Close reads this component's members.
        IDialogController* dialogs = _dialogs;
        const DialogType target = _target;
        if (Dialog* own = gameObject().GetComponentInParent<Dialog>()) own->Close();
        if (dialogs && target != DialogType::NONE) dialogs->OpenDialog(target);
    });
}

}  // namespace game
