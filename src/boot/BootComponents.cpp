/*
 * Fills a component registry with the readers that turn authored fields into component settings.
 * Each Register call ties a document's type name to a type and, where it has fields, to a function
 * that gets the component and a FieldReader. An absent field falls back to a fixed default or to
 * the component's current value, and an unknown word is reported through the reader without
 * stopping the build. The boot's own types are registered here, and the other modules then add
 * theirs to the same registry.
 */
#include "boot/BootComponents.h"

#include "bonuses/BonusComponents.h"
#include "boot/Bootloader.h"
#include "boot/DownloadProgressView.h"
#include "boot/LoadingCurtain.h"
#include "boot/PlayerInstaller.h"
#include "boot/PurchasesGlueInstaller.h"
#include "bots/BotsComponents.h"
#include "camera/CameraComponents.h"
#include "core/utils/ColliderEventsHandler.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/HudComponents.h"
#include "monetization/MonetizationComponents.h"
#include "port/PortComponents.h"
#include "skins/SkinsComponents.h"
#include "tasks/TasksComponents.h"
#include "truck/TruckComponents.h"
#include "tutorial/TutorLauncher.h"
#include "ui/ResetProgressDialog.h"
#include "ui/UiComponents.h"
#include "world/DoorComponents.h"
#include "world/HomeArea.h"
#include "world/WorldComponents.h"

namespace game {

namespace {
// The part of a dialog's fields that belongs to the Dialog base, kept apart so that a concrete
// dialog's reader can call it before reading its own fields.
void ReadDialogParts(Dialog& d, engine::FieldReader& f) {
    d.SetCloseArea(f.ComponentRef<engine::Button>("closeArea"));
    if (engine::GameObject* body = f.Object("body")) d.SetBodyTransform(&body->transform());
    // Without this field the dialog keeps the atlases it has. When the field is written, the list
    // built here replaces them, even if it ends up empty.
    if (f.Has("atlases")) {
        std::vector<Dialog::Atlas> list;
        for (engine::FieldReader& a : f.Items("atlases")) {
            // An incomplete entry is reported but does not stop the loop: of three atlases with
            // one lacking its name, the other two are still set.
            if (!a.Has("Reference") || !a.Has("Name")) a.Problem("Name", "an atlas needs its \"Reference\" and \"Name\"");
            Dialog::Atlas atlas{a.String("Reference"), a.String("Name")};
            // Runs before the filter below, so an entry that gets dropped is finished as well.
            a.Finish();
            if (!atlas.Reference.empty() && !atlas.Name.empty()) list.push_back(std::move(atlas));
        }
        d.SetAtlases(std::move(list));
    }
}
}  // namespace

void RegisterBootComponents(engine::ComponentRegistry& r) {
    using engine::FieldReader;
    // Engine UI pieces the boot documents use.
    r.Register<engine::RectTransform>("RectTransform", [](engine::RectTransform& t, FieldReader& f) {
        // The component's current values serve as defaults in this reader, so a document needs to
        // write just the fields it changes.
        t.SetAnchors(f.Vector2("anchorMin", t.AnchorMin()), f.Vector2("anchorMax", t.AnchorMax()));
        t.SetPivot(f.Vector2("pivot", t.Pivot()));
        t.SetSizeDelta(f.Vector2("sizeDelta", t.SizeDelta()));
        t.SetAnchoredPosition(f.Vector2("anchoredPosition", t.AnchoredPosition()));
    });
    r.Register<engine::Canvas>("Canvas", [](engine::Canvas& c, FieldReader& f) {
        c.SetSortOrder(f.Int("sortOrder", 0));
        c.SetReferenceResolution(f.Vector2("referenceResolution", {720, 1280}));
        // "ScreenSpaceOverlay" is accepted but sets nothing, which leaves the canvas in the mode
        // it already has. An unknown word is reported and also leaves the mode alone.
        if (f.Has("renderMode")) {
            const std::string mode = f.String("renderMode");
            if (mode == "WorldSpace")
                c.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
            else if (mode != "ScreenSpaceOverlay")
                f.Problem("renderMode", "expected ScreenSpaceOverlay or WorldSpace");
        }
        c.SetWorldUnitsPerCanvasUnit(f.Float("worldScale", c.WorldUnitsPerCanvasUnit()));
    });
    r.Register<engine::CanvasGroup>("CanvasGroup", [](engine::CanvasGroup& g, FieldReader& f) {
        g.SetAlpha(f.Float("alpha", 1.0f));
        g.SetInteractable(f.Bool("interactable", true));
        g.SetBlocksRaycasts(f.Bool("blocksRaycasts", true));
    });
    r.Register<engine::Image>("Image", [](engine::Image& i, FieldReader& f) {
        i.SetColor(f.ColorValue("color", engine::Color::White()));
        if (f.Has("sprite")) i.SetSprite(f.String("sprite"));
        // Applied before "shape" is read, so when a document writes both, the named shape is set
        // last.
        if (f.Has("cornerRadius")) i.SetRoundedRectangle(f.Float("cornerRadius"));
        i.SetRaycastTarget(f.Bool("raycastTarget", true));
        // Words must match exactly, capitals included: "circle" is reported and no shape is set
        // from it.
        if (f.Has("shape")) {
            const std::string shape = f.String("shape");
            if (shape == "Circle")
                i.SetShape(engine::ImageShape::Circle);
            else if (shape == "RoundedRectangle")
                i.SetShape(engine::ImageShape::RoundedRectangle);
            else if (shape == "Rectangle")
                i.SetShape(engine::ImageShape::Rectangle);
            else
                f.Problem("shape", "expected Rectangle, RoundedRectangle or Circle");
        }
        // A fill method makes the image a partly filled one (bars, timers).
        if (f.Has("fillMethod")) {
            const std::string method = f.String("fillMethod");
            // Set before the method's word is checked, so a misspelt method is reported while the
            // image still becomes a filled one, with the fill method it had.
            i.SetType(engine::ImageType::Filled);
            if (method == "Horizontal")
                i.SetFillMethod(engine::FillMethod::Horizontal);
            else if (method == "Vertical")
                i.SetFillMethod(engine::FillMethod::Vertical);
            else if (method == "Radial360")
                i.SetFillMethod(engine::FillMethod::Radial360);
            else
                f.Problem("fillMethod", "expected Horizontal, Vertical or Radial360");
            // Origin and direction are read just when a fill method is given, as they describe how
            // that fill runs.
            i.SetFillOrigin(f.Int("fillOrigin", 0));
            i.SetFillClockwise(f.Bool("fillClockwise", true));
        }
        // Read with or without a fill method; the current amount is the default.
        i.SetFillAmount(f.Float("fillAmount", i.FillAmount()));
        i.SetPreserveAspect(f.Bool("preserveAspect", i.PreserveAspect()));
    });
    r.Register<engine::Text>("Text", [](engine::Text& t, FieldReader& f) {
        t.SetText(f.String("text"));
        t.SetFontSize(f.Float("fontSize", t.FontSize()));
        t.SetColor(f.ColorValue("color", t.GetColor()));
        // Alignment is written as the number of a TextAnchor value, not as a word, so reordering
        // that enum would change the meaning of authored documents.
        t.SetAlignment(static_cast<engine::TextAnchor>(f.Int("alignment", static_cast<int>(t.Alignment()))));
        t.SetBold(f.Bool("bold", t.Bold()));
    });
    r.Register<engine::Slider>("Slider", [](engine::Slider& s, FieldReader& f) {
        // The document names an object, and the slider needs its RectTransform. Without a
        // reference the slider's fill rect is left as it is.
        if (engine::GameObject* fill = f.Object("fill")) s.SetFillRect(fill->GetComponent<engine::RectTransform>());
        s.SetValueWithoutNotify(f.Float("value", 0.0f));
    });
    // Registered without a reader, because nothing is taken from the document for this type here.
    r.Register<engine::Button>("Button");

    // Boot and dialogs.
    r.Register<Bootloader>("Bootloader",
                           [](Bootloader& b, FieldReader& f) { b.SetLoadingSceneName(f.String("loadingSceneName", "game")); });
    r.Register<DownloadProgressView>("DownloadProgressView", [](DownloadProgressView& v, FieldReader& f) {
        v.SetProgressBar(f.ComponentRef<engine::Slider>("progressBar"));
    });
    r.Register<LoadingCurtain>("LoadingCurtain", [](LoadingCurtain& c, FieldReader& f) {
        auto* view = f.ComponentRef<DownloadProgressView>("loadingProgressView");
        auto* group = f.ComponentRef<engine::CanvasGroup>("canvasGroup");
        engine::GameObject* wheel = f.Object("loadingWheel");
        // The three parts are handed over in one call. The wheel is optional and passed as null
        // when no object is referenced.
        c.SetParts(view, group, wheel ? &wheel->transform() : nullptr);
    });
    r.Register<ResetProgressDialog>("ResetProgressDialog", [](ResetProgressDialog& d, FieldReader& f) {
        // Fills the shared dialog parts; the OK button is this dialog's own addition.
        ReadDialogParts(d, f);
        d.SetOkButton(f.ComponentRef<engine::Button>("okButton"));
    });
    r.Register<ColliderEventsHandler>("ColliderEventsHandler");

    // The bonus content check builds its prefabs with a registry filled by this same function. A
    // component type new to the documents therefore has to be registered here or in one of these
    // calls, or neither the game's documents nor that check can build it.
    RegisterRenderComponents(r);
    RegisterCommonComponents(r);
    RegisterAudioComponents(r);
    RegisterTruckComponents(r);
    RegisterWorldComponents(r);
    RegisterPortComponents(r);
    RegisterCameraComponents(r);
    RegisterDoorComponents(r);
    RegisterBotsComponents(r);
    RegisterUiComponents(r);
    RegisterBonusComponents(r);
    RegisterMonetizationComponents(r);
    RegisterSkinsComponents(r);
    RegisterHudComponents(r);
    RegisterTasksComponents(r);
    r.Register<TutorLauncher>("TutorLauncher");

    // The player.
    r.Register<PlayerInstaller>("PlayerInstaller", [](PlayerInstaller& p, FieldReader& f) {
        // These fallbacks apply when the document leaves the fields out: the layout's standard
        // file name, a spawn point 8 units back on z, and an interval of 3.
        p.SetHomeAreaFile(f.String("homeArea", HomeAreaLayout::FileName));
        p.SetSpawnPosition(f.Vector3("spawnPosition", {0, 0, -8}));
        p.SetNotEnoughStorageMinInterval(f.Float("notEnoughStorageMinVibrationInterval", 3.0f));
        // A document without a joystick canvas leaves the installer's own value untouched.
        if (engine::GameObject* canvas = f.Object("joystickCanvas")) p.SetJoystickCanvas(&canvas->transform());
    });
    r.Register<PurchasesGlueInstaller>("PurchasesGlueInstaller");
}

}  // namespace game
