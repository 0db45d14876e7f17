/*
 * Ties the type names used in authored data to the desktop components and to the functions that
 * fill them from their fields. The three dialogs share one path: ReadDialogParts sets what every
 * dialog has, then the reader gathers the dialog's own references in a Parts struct and hands them
 * over in a single SetParts call. Authored mistakes found here are reported through the field
 * reader's Problem.
 */
#include "ui/DesktopComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/CaptionsView.h"
#include "ui/ControlsDialog.h"
#include "ui/DesktopInstaller.h"
#include "ui/DialogSwitchButton.h"
#include "ui/DialogsComponents.h"
#include "ui/DisplaySettingsDialog.h"
#include "ui/PauseMenuDialog.h"

namespace game {

using engine::FieldReader;

void RegisterDesktopComponents(engine::ComponentRegistry& r) {
    // The listed objects are only kept by the installer here; it passes them to the pause
    // controller in InstallBindings, so they must be set before that runs.
    r.Register<DesktopInstaller>(
        "DesktopInstaller", [](DesktopInstaller& d, FieldReader& f) { d.SetHiddenWhilePaused(f.Objects("hideWhilePaused")); });
    r.Register<PauseMenuDialog>("PauseMenuDialog", [](PauseMenuDialog& d, FieldReader& f) {
        ReadDialogParts(d, f);
        PauseMenuDialog::Parts p;
        p.resumeButton = f.ComponentRef<engine::Button>("resumeButton");
        p.settingsButton = f.ComponentRef<engine::Button>("settingsButton");
        p.controlsButton = f.ComponentRef<engine::Button>("controlsButton");
        p.quitButton = f.ComponentRef<engine::Button>("quitButton");
        d.SetParts(p);
    });
    r.Register<ControlsDialog>("ControlsDialog", [](ControlsDialog& d, FieldReader& f) {
        ReadDialogParts(d, f);
        ControlsDialog::Parts p;
        p.closeButton = f.ComponentRef<engine::Button>("closeButton");
        p.resetButton = f.ComponentRef<engine::Button>("resetButton");
        p.keyButtons = f.ComponentRefs<engine::Button>("keyButtons");
        // The list is flat, with one button per action and slot, so its length must be the product
        // of the two counts. A wrong length is reported here, ahead of SetParts.
        if (p.keyButtons.size() != static_cast<std::size_t>(engine::kInputActionCount * engine::KeyBindings::kSlots))
            f.Problem("keyButtons", "two buttons for each of the " + std::to_string(engine::kInputActionCount) + " actions");
        p.hintText = f.ComponentRef<engine::Text>("hintText");
        d.SetParts(std::move(p));
    });
    r.Register<DisplaySettingsDialog>("DisplaySettingsDialog", [](DisplaySettingsDialog& d, FieldReader& f) {
        ReadDialogParts(d, f);
        DisplaySettingsDialog::Parts p;
        p.closeButton = f.ComponentRef<engine::Button>("closeButton");
        p.controlsButton = f.ComponentRef<engine::Button>("controlsButton");
        p.fullscreenButton = f.ComponentRef<engine::Button>("fullscreenButton");
        p.vsyncButton = f.ComponentRef<engine::Button>("vsyncButton");
        p.frameCapButton = f.ComponentRef<engine::Button>("frameCapButton");
        p.textSizeButton = f.ComponentRef<engine::Button>("textSizeButton");
        p.reducedMotionButton = f.ComponentRef<engine::Button>("reducedMotionButton");
        p.captionsButton = f.ComponentRef<engine::Button>("captionsButton");
        d.SetParts(p);
    });
    r.Register<DialogSwitchButton>("DialogSwitchButton", [](DialogSwitchButton& b, FieldReader& f) {
        const std::string name = f.String("type");
        DialogType type = DialogType::NONE;
        // NONE is refused even though it is a valid enum value: with that target the button would
        // close its own dialog and open nothing.
        if (!TryParseDialogType(name, type) || type == DialogType::NONE) f.Problem("type", "\"" + name + "\" is no dialog type");
        b.SetTarget(type);
    });
    r.Register<CaptionsView>("CaptionsView", [](CaptionsView& v, FieldReader& f) {
        // The label carries the text, while the group is a separate reference and may sit on
        // another object.
        v.SetParts(f.ComponentRef<engine::Text>("label"), f.ComponentRef<engine::CanvasGroup>("group"));
    });
}

}  // namespace game
