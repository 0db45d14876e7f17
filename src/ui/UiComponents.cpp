/*
 * Teaches the component registry how to fill in the truck upgrade dialog and its skin panel. Each
 * registered lambda receives the component and a reader of its authored fields, and passes what it
 * reads to the component's setters. Further dialog and desktop components are added by the two
 * calls at the end.
 */
#include "ui/UiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/DesktopComponents.h"
#include "ui/DialogsComponents.h"
#include "ui/TruckUpgradeDialog.h"
#include "ui/TruckUpgradeDialogSkinPanel.h"

namespace game {

void RegisterUiComponents(engine::ComponentRegistry& r) {
    using engine::FieldReader;
    using engine::GameObject;
    r.Register<TruckUpgradeDialog>("TruckUpgradeDialog", [](TruckUpgradeDialog& d, FieldReader& f) {
        ReadDialogParts(d, f);
        d.SetItemsParent(f.ComponentRef<engine::RectTransform>("itemsParent"));
        // The field names an object, so the scroll rect is looked up on it; without that object
        // the setter is not called.
        if (GameObject* scroll = f.Object("scrollRect")) d.SetScrollRect(scroll->GetComponent<engine::ScrollRect>());
        d.SetCloseButton(f.ComponentRef<engine::Button>("closeButton"));
        d.SetTopScrollIndent(f.Float("topScrollIndent", 20.0f));
        d.SetSkinPanel(f.ComponentRef<TruckUpgradeDialogSkinPanel>("skinPanel"));
    });
    r.Register<TruckUpgradeDialogSkinPanel>("TruckUpgradeDialogSkinPanel", [](TruckUpgradeDialogSkinPanel& p, FieldReader& f) {
        // The icon is optional: without it the panel receives a null transform.
        GameObject* icon = f.Object("newIcon");
        p.SetParts(f.ComponentRef<engine::Text>("text"), f.ComponentRef<engine::Slider>("slider"),
                   icon ? &icon->transform() : nullptr);
    });
    RegisterDialogsComponents(r);
    RegisterDesktopComponents(r);
}

}  // namespace game
