/*
 * Registers the dialogs, the shop's cards and navigation, and the debug panel's components, each
 * with a function that turns authored fields into object and component references. The small
 * helpers at the top hold what several readers share: dialog basics, purchase names and the common
 * parts of a shop card. A reader usually collects its references in a Parts struct and passes them
 * on in one call at the end, so the component gets them together. Mistakes it detects, such as
 * unknown names or wrong list lengths, go to the field reader's Problem, mostly with a default or
 * partial value to carry on with.
 */
#include "ui/DialogsComponents.h"

#include "core/components/CustomScrollRect.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/CollectingBonusDialog.h"
#include "ui/DebugPanel.h"
#include "ui/DebugPanelLoader.h"
#include "ui/DebugWidgets.h"
#include "ui/GetBoostDialog.h"
#include "ui/LevelUpDialog.h"
#include "ui/NavigationBar.h"
#include "ui/NewTruckDialog.h"
#include "ui/PremShopDialog.h"
#include "ui/PurchaseViews.h"
#include "ui/RateUsDialog.h"
#include "ui/RateUsShower.h"
#include "ui/SettingsDialog.h"
#include "ui/TimeLimitTimer.h"
#include "ui/UITouchPad.h"

namespace game {

namespace {
using engine::FieldReader;

// Lets a field name an object where the component wants its transform; a missing object gives null
// rather than a dereference.
engine::Transform* TransformRef(FieldReader& f, const std::string& name) {
    engine::GameObject* o = f.Object(name);
    return o ? &o->transform() : nullptr;
}

// Tells an absent field from a wrong one: absent quietly gives the fallback, while a name that
// matches no purchase is reported first and then gives the fallback too.
PurchaseId ReadPurchaseId(FieldReader& f, const std::string& name, PurchaseId fallback) {
    if (!f.Has(name)) return fallback;
    const std::string text = f.String(name);
    auto id = PurchaseIdFromName(text);
    if (!id) {
        f.Problem(name, "\"" + text + "\" is no PurchaseId");
        return fallback;
    }
    return *id;
}

// Fills the parts common to the shop's cards; each card type's reader calls this before setting
// its own parts.
void ReadPurchaseView(PurchaseView& v, FieldReader& f) {
    PurchaseView::Parts p;
    p.purchaseId = ReadPurchaseId(f, "purchaseId", PurchaseId::NONE);
    // NONE is passed as the fallback above, so this catches an absent field as well as an authored
    // NONE. A misspelt name is reported twice, once as an unknown purchase and once here.
    if (p.purchaseId == PurchaseId::NONE) f.Problem("purchaseId", "a card needs a purchase");
    p.actionButton = f.ComponentRef<engine::Button>("actionButton");
    p.priceText = f.ComponentRef<engine::Text>("priceText");
    p.loadingWheel = TransformRef(f, "loadingWheel");
    p.canvasGroup = f.ComponentRef<engine::CanvasGroup>("canvasGroup");
    v.SetBaseParts(p);
}
}  // namespace

// Sets what dialogs have in common, and is also used by the desktop dialogs' readers. The body is
// optional: without it SetBodyTransform is not called, and the dialog keeps whatever it had.
void ReadDialogParts(Dialog& d, engine::FieldReader& f) {
    d.SetCloseArea(f.ComponentRef<engine::Button>("closeArea"));
    if (engine::GameObject* body = f.Object("body")) d.SetBodyTransform(&body->transform());
}

void RegisterDialogsComponents(engine::ComponentRegistry& r) {
    r.Register<SettingsDialog>("SettingsDialog", [](SettingsDialog& d, FieldReader& f) {
        ReadDialogParts(d, f);
        SettingsDialog::Parts p;
        p.closeButton = f.ComponentRef<engine::Button>("closeButton");
        p.nextLanguageButton = f.ComponentRef<engine::Button>("nextLanguageButton");
        p.prevLanguageButton = f.ComponentRef<engine::Button>("prevLanguageButton");
        p.gdprButton = f.ComponentRef<engine::Button>("gdprButton");
        p.deleteAccauntButton = f.ComponentRef<engine::Button>("deleteAccauntButton");
        auto social = f.ComponentRefs<engine::Button>("socialButtons");
        if (social.size() > p.socialButtons.size()) f.Problem("socialButtons", "at most four buttons");
        // The target is a fixed-size array, so the loop stops at the shorter of the two lengths.
        // With two authored buttons the other places keep their initial value; with five, the
        // fifth is reported above and dropped.
        for (std::size_t i = 0; i < social.size() && i < p.socialButtons.size(); ++i) p.socialButtons[i] = social[i];
        p.eMailButton = f.ComponentRef<engine::Button>("eMailButton");
        p.graphicToggle = f.ComponentRef<engine::Toggle>("graphicToggle");
        p.soundToggle = f.ComponentRef<engine::Toggle>("soundToggle");
        p.vibrationToggle = f.ComponentRef<engine::Toggle>("vibrationToggle");
        p.languageText = f.ComponentRef<engine::Text>("languageText");
        p.vibroStatusText = f.ComponentRef<engine::Text>("vibroStatusText");
        p.soundStatusText = f.ComponentRef<engine::Text>("soundStatusText");
        p.graphicStatusText = f.ComponentRef<engine::Text>("graphicStatusText");
        auto sliders = f.ComponentRefs<engine::Slider>("volumeSliders");
        if (sliders.size() > 3) f.Problem("volumeSliders", "effects, interface and music: three sliders");
        // Sliders are told apart by position alone: effects first, then interface, then music.
        // Reordering the authored list would swap what they control, and entries past the third
        // are not stored.
        for (std::size_t i = 0; i < sliders.size() && i < 3; ++i) p.volumeSliders[i] = sliders[i];
        d.SetParts(p);
    });
    r.Register<RateUsDialog>("RateUsDialog", [](RateUsDialog& d, FieldReader& f) {
        ReadDialogParts(d, f);
        RateUsDialog::Parts p;
        p.starsLight = TransformRef(f, "starsLight");
        p.truckHeadlights = f.ComponentRef<engine::Image>("truckHeadlights");
        p.rateLight = TransformRef(f, "rateLight");
        p.rateButton = f.ComponentRef<engine::Button>("rateButton");
        p.notNowButton = f.ComponentRef<engine::Button>("notNowButton");
        d.SetParts(p);
    });
    // Registered without a reader, as it takes no authored fields.
    r.Register<RateUsShower>("RateUsShower");
    r.Register<LevelUpDialog>("LevelUpDialog", [](LevelUpDialog& d, FieldReader& f) {
        ReadDialogParts(d, f);
        d.SetLevelText(f.ComponentRef<engine::Text>("lvlValueText"));
    });
    r.Register<NewTruckDialog>("NewTruckDialog", [](NewTruckDialog& d, FieldReader& f) {
        ReadDialogParts(d, f);
        NewTruckDialog::Parts p;
        p.okButton = f.ComponentRef<engine::Button>("okButton");
        // Read as raw data because the entries are plain strings, not references. An absent field
        // leaves the list empty without a report, while a value that is not a list is reported.
        if (const auto* sprites = f.Raw("truckSprites")) {
            if (!sprites->is_array())
                f.Problem("truckSprites", "expected a list of sprite names");
            else
                for (const auto& s : *sprites) {
                    // Entries are checked one by one, and a wrong one is left out: a list of "a",
                    // 5 and "b" reports the number and keeps "a" and "b", so "b" moves from index
                    // 2 to index 1.
                    if (s.is_string())
                        p.truckSprites.push_back(s.get<std::string>());
                    else
                        f.Problem("truckSprites", "expected a list of sprite names");
                }
        }
        p.newTruckImage = f.ComponentRef<engine::Image>("newTruckImage");
        p.oldTruckImage = f.ComponentRef<engine::Image>("oldTruckImage");
        // The transforms come from the images' own objects, so they need no authored fields and
        // cannot point at a different object. A missing image leaves its transform unset.
        if (p.newTruckImage) p.newTruckTransform = p.newTruckImage->gameObject().GetComponent<engine::RectTransform>();
        if (p.oldTruckImage) p.oldTruckTransform = p.oldTruckImage->gameObject().GetComponent<engine::RectTransform>();
        d.SetParts(std::move(p));
    });
    r.Register<GetBoostDialog>("GetBoostDialog", [](GetBoostDialog& d, FieldReader& f) {
        ReadDialogParts(d, f);
        // The braces fill the parts by position, so the order here must match the order of the
        // members: button, image, description.
        d.SetParts({f.ComponentRef<engine::Button>("getButton"), f.ComponentRef<engine::Image>("boostImage"),
                    f.ComponentRef<engine::Text>("boostDescription")});
        std::map<PurchaseId, std::string> icons;
        for (FieldReader& item : f.Items("icons")) {
            // The purchase is the map key, so when two entries name the same one, the later icon
            // replaces the earlier. An entry without a purchase is filed under NONE.
            icons[ReadPurchaseId(item, "purchase", PurchaseId::NONE)] = item.String("icon");
            item.Finish();
        }
        d.SetIcons(std::move(icons));
    });
    r.Register<CollectingBonusDialog>("CollectingBonusDialog", [](CollectingBonusDialog& d, FieldReader& f) {
        ReadDialogParts(d, f);
        CollectingBonusDialog::Parts p;
        p.takeBtn = f.ComponentRef<engine::Button>("takeBtn");
        p.takeX2Btn = f.ComponentRef<engine::Button>("takeX2Btn");
        // The fallback is the value the Parts struct starts with, so an absent field keeps the
        // dialog's built-in purchase. The same holds for the x2 one.
        p.bonusPurchaseData = ReadPurchaseId(f, "bonusPurchaseData", p.bonusPurchaseData);
        p.x2BonusPurchaseData = ReadPurchaseId(f, "x2BonusPurchaseData", p.x2BonusPurchaseData);
        p.amountText = f.ComponentRef<engine::Text>("amountText");
        p.messageText = f.ComponentRef<engine::Text>("messageText");
        p.fallbackMoney = f.Double("fallbackMoney", 0.0);
        d.SetParts(p);
    });

    // The premium shop; its page clips to the viewport.
    r.Register<engine::RectMask>("RectMask");
    r.Register<PremShopDialog>("PremShopDialog", [](PremShopDialog& d, FieldReader& f) {
        ReadDialogParts(d, f);
        // The list is typed by the common base class, so one shop page can mix common, progress
        // and skin cards in a single authored order.
        d.SetPurchaseViews(f.ComponentRefs<PurchaseView>("purchaseViews"));
    });
    r.Register<CommonPurchaseView>("CommonPurchaseView", [](CommonPurchaseView& v, FieldReader& f) {
        // The shared card parts go in through SetBaseParts and the card's own through SetParts, so
        // neither call overwrites the other's.
        ReadPurchaseView(v, f);
        v.SetParts(f.ComponentRef<engine::Text>("amountText"), f.ComponentRef<TimeLimitTimer>("limitTimer"));
    });
    r.Register<ProgressPurchaseView>("ProgressPurchaseView", [](ProgressPurchaseView& v, FieldReader& f) {
        ReadPurchaseView(v, f);
        v.SetParts(f.ComponentRef<engine::Slider>("slider"), f.ComponentRef<engine::Text>("sliderText"));
    });
    r.Register<SkinPurchaseView>("SkinPurchaseView", [](SkinPurchaseView& v, FieldReader& f) {
        ReadPurchaseView(v, f);
        v.SetParts(f.ComponentRef<engine::Image>("currencyImage"));
    });
    r.Register<TimeLimitTimer>("TimeLimitTimer", [](TimeLimitTimer& t, FieldReader& f) {
        t.SetParts(f.ComponentRef<engine::Image>("background"), f.ComponentRef<engine::Text>("timeLeftText"),
                   f.ComponentRef<engine::CanvasGroup>("canvasGroup"));
    });
    r.Register<NavigationBar>("NavigationBar", [](NavigationBar& b, FieldReader& f) {
        b.SetParts(f.ComponentRef<engine::ScrollRect>("scrollRect"), f.ComponentRef<engine::RectTransform>("content"),
                   f.ComponentRefs<NavigationBarTab>("tabs"));
    });
    r.Register<NavigationBarTab>("NavigationBarTab", [](NavigationBarTab& t, FieldReader& f) {
        NavigationBarTab::Parts p;
        // An absent field means the GOLD section. A name that does not parse is reported instead,
        // and the tab then keeps the section its Parts struct starts with.
        const std::string section = f.String("openingSection", "GOLD");
        if (auto s = ParseSectionType(section))
            p.openingSection = *s;
        else
            f.Problem("openingSection", "\"" + section + "\" is no SectionType");
        // Taken from the tab's own object, unlike the anchor below, which is an authored reference
        // to a separate transform.
        p.transform = t.gameObject().GetComponent<engine::RectTransform>();
        p.bgImage = f.ComponentRef<engine::Image>("bgImage");
        p.button = f.ComponentRef<engine::Button>("button");
        p.text = f.ComponentRef<engine::Text>("text");
        // All four colours default to white, so a tab with none of them authored looks the same
        // whether active or not.
        p.activeColor = f.ColorValue("activeColor", engine::Color::White());
        p.defaultColor = f.ColorValue("defaultColor", engine::Color::White());
        p.activeTextColor = f.ColorValue("activeTextColor", engine::Color::White());
        p.defaultTextColor = f.ColorValue("defaultTextColor", engine::Color::White());
        p.anchor = f.ComponentRef<engine::RectTransform>("anchor");
        t.SetParts(p);
    });

    // The debug panel.
    r.Register<DebugPanelLoader>("DebugPanelLoader",
                                 [](DebugPanelLoader& l, FieldReader& f) { l.SetPanel(AssetReference(f.String("panel"))); });
    r.Register<DebugOptionList>("DebugOptionList", [](DebugOptionList& l, FieldReader& f) {
        // Either button may be missing: the list connects only the ones it has and can still be
        // set from code.
        l.SetParts(f.ComponentRef<engine::Text>("caption"), f.ComponentRef<engine::Button>("previous"),
                   f.ComponentRef<engine::Button>("next"));
    });
    r.Register<DebugTextField>("DebugTextField", [](DebugTextField& t, FieldReader& f) {
        // The label goes in before the text, because SetText redraws at once and would otherwise
        // have no label to write to. An empty text shows as "..." and one longer than 24
        // characters is cut.
        t.SetLabel(f.ComponentRef<engine::Text>("label"));
        t.SetText(f.String("text"));
    });
    r.Register<UITouchPad>("UITouchPad",
                           [](UITouchPad& t, FieldReader& f) { t.SetDelayedDragDelay(f.Float("delayedDragDelay", 0.5f)); });
    r.Register<DebugPanel>("DebugPanel", [](DebugPanel& d, FieldReader& f) {
        DebugPanel::Parts p;
        p.frame = f.Object("frame");
        p.switchPanel = f.Object("switchPanel");
        // Pages are a list of objects that each hold two references, so the nested data is walked
        // by hand. An absent field, or one that is not a list, gives a panel without pages and no
        // report.
        if (const auto* panels = f.Raw("panels"); panels && panels->is_array())
            for (const auto& part : *panels) {
                DebugPanel::DebugPanelPart dp;
                // Each level is checked before it is read, and the object found is checked before
                // its Button is asked for. A broken reference therefore ends as a null button,
                // which the test below reports.
                if (part.contains("Button") && part["Button"].contains("ref"))
                    if (auto* o = f.Lookup()(part["Button"]["ref"].get<std::string>()))
                        dp.Button = o->GetComponent<engine::Button>();
                if (part.contains("Panel") && part["Panel"].contains("ref"))
                    dp.Panel = f.Lookup()(part["Panel"]["ref"].get<std::string>());
                if (!dp.Button || !dp.Panel) f.Problem("panels", "each page needs a Button and a Panel reference");
                // An incomplete page is added as well, so the pages after it keep their authored
                // index, the number by which pages are chosen.
                p.panels.push_back(dp);
            }
        p.openBtn = f.ComponentRef<engine::Button>("openBtn");
        p.closeBtn = f.ComponentRef<engine::Button>("closeBtn");
        p.clearDbBtn = f.ComponentRef<engine::Button>("clearDbBtn");
        p.reportBtn = f.ComponentRef<engine::Button>("reportBtn");
        p.body = f.Object("body");
        p.console = f.ComponentRef<engine::Text>("console");
        p.resourceType = f.ComponentRef<DebugOptionList>("resourceType");
        p.resetBtn = f.ComponentRef<engine::Button>("resetBtn");
        // Pairs each button's field name with the amount it stands for, so btn_1K carries 1000. A
        // new amount needs only a new row here and a matching authored field. The last row is the
        // largest value a signed 64-bit integer can hold, so adding it to a positive balance of
        // the same type would not fit.
        const std::pair<const char*, std::int64_t> amounts[] = {{"btn_1K", 1'000},
                                                                {"btn_100K", 100'000},
                                                                {"btn_1M", 1'000'000},
                                                                {"btn_100M", 100'000'000},
                                                                {"btn_1B", 1'000'000'000},
                                                                {"btn_100B", 100'000'000'000},
                                                                {"btn_1T", 1'000'000'000'000},
                                                                {"btn_100T", 100'000'000'000'000},
                                                                {"btn_longMax", INT64_MAX}};
        // Only buttons that exist are listed, each beside its own amount, so a missing one does
        // not shift the amounts of the rest.
        for (const auto& [name, amount] : amounts)
            if (auto* b = f.ComponentRef<engine::Button>(name)) p.amountButtons.emplace_back(b, amount);
        // Kept apart from the amount buttons because its amount is not fixed but typed into
        // inputField.
        p.btnInputField = f.ComponentRef<engine::Button>("btn_inputField");
        p.inputField = f.ComponentRef<DebugTextField>("inputField");
        p.upgradeType = f.ComponentRef<DebugOptionList>("upgradeType");
        p.btnGetUpgrade = f.ComponentRef<engine::Button>("btn_getUpgrade");
        p.btnResetUpgrade = f.ComponentRef<engine::Button>("btn_resetUpgrade");
        // This list and spawnerType further down are separate widgets with separate choices: one
        // serves opening spawners, the other their tuning.
        p.openSpawners = f.ComponentRef<DebugOptionList>("openSpawners");
        p.openAllSpawners = f.ComponentRef<engine::Button>("openAllSpawners");
        p.openCurrentSpawner = f.ComponentRef<engine::Button>("openCurrentSpawner");
        p.purchaseType = f.ComponentRef<DebugOptionList>("purchaseType");
        p.getPurchaseBtn = f.ComponentRef<engine::Button>("getPurchaseBtn");
        p.tutorSequenceType = f.ComponentRef<DebugOptionList>("tutorSequenceType");
        p.enableTutorBtn = f.ComponentRef<engine::Button>("enableTutorBtn");
        p.disableTutorBtn = f.ComponentRef<engine::Button>("disableTutorBtn");
        p.resetTutorBtn = f.ComponentRef<engine::Button>("resetTutorBtn");
        p.touchPad = f.ComponentRef<UITouchPad>("touchPad");
        p.baseViewButton = f.ComponentRef<engine::Button>("baseViewButton");
        p.thirdPersonView = f.ComponentRef<engine::Button>("thirdPersonView");
        p.spawnerType = f.ComponentRef<DebugOptionList>("spawnerType");
        // Both tuning values are typed text, and each has its own apply button, so one can be
        // applied without the other.
        p.spawnDelay = f.ComponentRef<DebugTextField>("spawnDelay");
        p.spawnerMaxObjectsAmount = f.ComponentRef<DebugTextField>("spawnerMaxObjectsAmount");
        p.spawnerApplyDelayButton = f.ComponentRef<engine::Button>("spawnerApplyDelayButton");
        p.spawnerApplyAmountButton = f.ComponentRef<engine::Button>("spawnerApplyAmountButton");
        p.interfaceType = f.ComponentRef<DebugOptionList>("interfaceType");
        p.enableInterfaceBtn = f.ComponentRef<engine::Button>("enableInterfaceBtn");
        p.disableInterfaceBtn = f.ComponentRef<engine::Button>("disableInterfaceBtn");
        p.enableAllInterfaceBtn = f.ComponentRef<engine::Button>("enableAllInterfaceBtn");
        p.disableAllInterfaceBtn = f.ComponentRef<engine::Button>("disableAllInterfaceBtn");
        // Moved because Parts holds two lists, the pages and the amount buttons. This must stay
        // the last step, since p is spent afterwards.
        d.SetParts(std::move(p));
    });
}

}  // namespace game
