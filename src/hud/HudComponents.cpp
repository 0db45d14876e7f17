/*
 * Registers the HUD's component types with the engine's component registry, each under the name
 * that authored layouts use. Next to most names stands a small reader that takes the authored
 * fields from a FieldReader and hands them to the component's setters. Readers deal only in
 * widgets, colours and options; services arrive separately, through the injectors that
 * HudInstaller binds. Unknown resource, notification, item and purchase names are reported through
 * Problem instead of being thrown, so one bad name does not stop the rest of the reader.
 */
#include "hud/HudComponents.h"

#include "hud/BonusIndicatorsController.h"
#include "hud/BoostIndicator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/BonusIndicatorsController.h"
#include "hud/BoostIndicator.h"
#include "hud/CheapUpgradeController.h"
#include "hud/HudInstaller.h"
#include "hud/HudItemsVisibilityController.h"
#include "hud/LevelUpDialogShower.h"
#include "hud/Map.h"
#include "hud/NotificationHandler.h"
#include "hud/ScaleTouchButton.h"
#include "hud/SpawnerCondition.h"
#include "hud/TrashBarView.h"
#include "hud/TrashExpView.h"
#include "hud/UIExperienceBar.h"
#include "hud/UIHealthBar.h"
#include "hud/UIPointer.h"
#include "hud/UIResourceCounterView.h"
#include "hud/UIStorageBar.h"
#include "hud/UiPointerController.h"
#include "hud/UnitTimerPopUp.h"

#include <nlohmann/json.hpp>

namespace game {

namespace {
using engine::FieldReader;

// Shared by the three bars, whose layouts use the same "filling" and "text" fields. Each reader
// calls it first and then adds the fields of its own bar type.
void ReadBar(UIProgressBar& b, FieldReader& f) {
    b.SetParts(f.ComponentRef<engine::Image>("filling"), f.ComponentRef<engine::Text>("text"));
}

}  // namespace

// These registrations have to be in place before a layout naming the types is built, because
// BuildPrefab works from the registry it is given.
void RegisterHudComponents(engine::ComponentRegistry& r) {
    // The folder must be set before BuildHud runs, since Template joins it to the file name when
    // it opens each view file. A layout without the field gets "ui/hud".
    r.Register<HudInstaller>(
        "HudInstaller", [](HudInstaller& h, FieldReader& f) { h.SetFolder(f.String("folder", HudInstaller::DefaultFolder)); });
    r.Register<UIExperienceBar>("UIExperienceBar", [](UIExperienceBar& b, FieldReader& f) {
        ReadBar(b, f);
        b.SetLevelText(f.ComponentRef<engine::Text>("levelText"));
    });
    r.Register<UIHealthBar>("UIHealthBar", [](UIHealthBar& b, FieldReader& f) {
        ReadBar(b, f);
        b.SetIcon(f.ComponentRef<engine::Image>("icon"));
        // Sprites are passed by name and colours by value, each with a default, so a layout needs
        // to state only what differs.
        b.SetLook(f.String("heartSprite", "heart"), f.String("shieldSprite", "shield"),
                  f.ColorValue("healthFill", {0.91f, 0.22f, 0.31f, 1}), f.ColorValue("shieldFill", {0.3f, 0.6f, 0.95f, 1}));
    });
    r.Register<UIStorageBar>("UIStorageBar", [](UIStorageBar& b, FieldReader& f) {
        ReadBar(b, f);
        b.SetMaxVolumeText(f.ComponentRef<engine::Text>("maxVolumeText"));
        b.SetMainCoin(f.ComponentRef<engine::RectTransform>("mainCoin"));
        b.SetLook(f.ColorValue("defaultFilling", {0.36f, 0.8f, 0.35f, 1}), f.ColorValue("fullFilling", {0.95f, 0.35f, 0.25f, 1}));
        // Objects without a RectTransform are skipped without a report; the others are added in
        // the order the layout lists them.
        for (engine::GameObject* o : f.Objects("animationObjects"))
            if (auto* rt = o->GetComponent<engine::RectTransform>()) b.AddAnimationObject(*rt);
    });
    r.Register<UIResourceCounterView>("UIResourceCounterView", [](UIResourceCounterView& v, FieldReader& f) {
        v.SetText(f.ComponentRef<engine::Text>("text"));
        // The comparison is exact and case-sensitive: "GOLD" selects gold, while "gold" reaches
        // the last branch, is reported and leaves the component's resource type untouched. Leaving
        // the field out counts as MONEY.
        const std::string type = f.String("resource", "MONEY");
        if (type == "MONEY")
            v.SetCountingResourceType(GameResourcesType::MONEY);
        else if (type == "GOLD")
            v.SetCountingResourceType(GameResourcesType::GOLD);
        else if (type == "ADS_KEY")
            v.SetCountingResourceType(GameResourcesType::ADS_KEY);
        else
            f.Problem("resource", "expected MONEY, GOLD or ADS_KEY");
    });
    r.Register<HudItemsVisibilityController>("HudItemsVisibilityController", [](HudItemsVisibilityController& c, FieldReader& f) {
        // "items" is read raw because its keys are data: each key is an item type name and each
        // value refers to the scene object that shows it. A missing or non-object value leaves the
        // controller with no items from this reader.
        const nlohmann::json* items = f.Raw("items");
        if (!items || !items->is_object()) return;
        for (auto& [name, ref] : items->items()) {
            ItemType type;
            // The key must be spelled as in the controller's name table, for example
            // "GoldCounter". An unknown key is reported and skipped, and the loop goes on with the
            // next.
            if (!TryParseItemType(name.c_str(), type)) {
                f.Problem("items", "unknown item type \"" + name + "\"");
                continue;
            }
            // Three failures end in the same report below: a reference that is not a string, one
            // that finds no object, and an object without a CanvasGroup. The group is required
            // because the controller fades and blocks items through it.
            engine::GameObject* o = ref.is_string() ? f.Lookup()(ref.get<std::string>()) : nullptr;
            auto* group = o ? o->GetComponent<engine::CanvasGroup>() : nullptr;
            if (!group)
                f.Problem("items", "\"" + name + "\" needs an object with a CanvasGroup");
            else
                c.AddItem({type, group});
        }
    });
    r.Register<CheapUpgradeController>("CheapUpgradeController", [](CheapUpgradeController& c, FieldReader& f) {
        CheapUpgradeController::Widgets w;
        w.Background = f.ComponentRef<engine::Image>("background");
        w.Button = f.ComponentRef<engine::Button>("button");
        w.Icon = f.ComponentRef<engine::Image>("icon");
        w.Price = f.ComponentRef<engine::Text>("price");
        w.CurrentLevel = f.ComponentRef<engine::Text>("currentLevel");
        w.FutureLevel = f.ComponentRef<engine::Text>("futureLevel");
        c.SetWidgets(w);
        // The defaults equal the colours CheapUpgradeController starts with, so a layout that
        // omits both fields changes nothing in its look.
        c.SetLook(f.ColorValue("affordable", {0.36f, 0.8f, 0.35f, 1}), f.ColorValue("notAffordable", {0.55f, 0.55f, 0.58f, 1}));
    });
    r.Register<NotificationHandler>("NotificationHandler", [](NotificationHandler& n, FieldReader& f) {
        // The type chosen here also decides which services the badge gets: HudInstaller's injector
        // branches on Type(), so the type has to be set before that injector runs.
        const std::string type = f.String("type", "UpgradeTrack");
        if (type == "UpgradeTrack")
            n.SetNotificationType(NotificationType::UpgradeTrack);
        else if (type == "FreeItemPremShop")
            n.SetNotificationType(NotificationType::FreeItemPremShop);
        else
            f.Problem("type", "expected UpgradeTrack or FreeItemPremShop");
        // Runs after an unknown type too, so the badge widget is connected even when the type was
        // reported.
        n.SetBadge(f.ComponentRef<engine::CanvasGroup>("badge"));
    });
    // Registered without a reader: the layout has no fields to give it, and its services come from
    // its injector.
    r.Register<LevelUpDialogShower>("LevelUpDialogShower");
    r.Register<ScaleTouchButton>("ScaleTouchButton",
                                 [](ScaleTouchButton& s, FieldReader& f) { s.SetTouchedScale(f.Float("touchedScale", 0.97f)); });
    r.Register<UnitTimerPopUp>("UnitTimerPopUp", [](UnitTimerPopUp& p, FieldReader& f) {
        p.SetParts(f.ComponentRef<engine::Image>("circle"), f.ComponentRef<engine::Image>("icon"),
                   f.ComponentRef<engine::Text>("timer"));
    });
    r.Register<SpawnerCondition>("SpawnerCondition", [](SpawnerCondition& p, FieldReader& f) {
        // The parts are assigned by name because several share a type; three are Text and two are
        // Image, so a swapped pair would still compile.
        SpawnerCondition::Parts parts;
        parts.Content = f.ComponentRef<engine::CanvasGroup>("content");
        parts.ConditionImage = f.ComponentRef<engine::Image>("conditionImage");
        parts.ImageText = f.ComponentRef<engine::Text>("imageText");
        parts.Description = f.ComponentRef<engine::Text>("description");
        parts.SliderFill = f.ComponentRef<engine::Image>("sliderFill");
        parts.SliderText = f.ComponentRef<engine::Text>("sliderText");
        p.SetParts(parts);
        p.SetExperienceSprite(f.String("experienceSprite", "star"));
    });
    r.Register<TrashBarView>("TrashBarView", [](TrashBarView& v, FieldReader& f) {
        v.SetParts(f.ComponentRef<engine::Image>("filling"), f.ComponentRef<engine::Text>("progress"),
                   f.ComponentRef<engine::Text>("cost"));
        v.SetMarkers(f.Object("playerMarker"), f.Object("rivalMarker"));
        v.SetColors(f.ColorValue("defaultColor", {0.36f, 0.8f, 0.35f, 1}),
                    f.ColorValue("alternativeColor", {0.9f, 0.3f, 0.25f, 1}));
    });
    r.Register<TrashExpView>("TrashExpView",
                             [](TrashExpView& v, FieldReader& f) { v.SetText(f.ComponentRef<engine::Text>("text")); });
    r.Register<UIPointer>("UIPointer", [](UIPointer& p, FieldReader& f) {
        p.SetParts(f.ComponentRef<engine::RectTransform>("arrow"), f.ComponentRef<engine::CanvasGroup>("group"));
    });
    r.Register<UiPointerController>("UiPointerController", [](UiPointerController& c, FieldReader& f) {
        // The second vector is a size, not the opposite corner. With the defaults the space runs
        // from 0.06 to 0.06 + 0.88 = 0.94 across and from 0.14 to 0.14 + 0.7 = 0.84 along the
        // other axis.
        const engine::Vec2 min = f.Vector2("spaceMin", {0.06f, 0.14f}), size = f.Vector2("spaceSize", {0.88f, 0.7f});
        c.SetNormalizedSpaceRect({min.x, min.y, size.x, size.y});
    });
    r.Register<Map>("Map", [](Map& m, FieldReader& f) {
        m.SetParts(f.ComponentRef<engine::RectTransform>("wrapper"), f.ComponentRef<engine::RectTransform>("markersParent"),
                   f.ComponentRef<engine::Image>("background"));
        // Params() gives a reference, so the assignments below change the map's own parameters and
        // need no setter call afterwards.
        MapParams& p = m.Params();
        // Only the exact text "Map2D" selects the flat map; any other value means Map3D and is not
        // reported.
        p.Type = f.String("type", "Map3D") == "Map2D" ? MapType::Map2D : MapType::Map3D;
        p.Zoom = f.Float("zoom", 1.0f);
        p.BottomLeftWorldAnchor = f.Vector3("bottomLeft", {0, 0, 0});
        p.TopRightWorldAnchor = f.Vector3("topRight", {0, 0, 0});
        p.WorldUnitsPerMapUnit = f.Float("worldUnitsPerMapUnit", 1.0f);
    });
    r.Register<MapMarker>("MapMarker");
    r.Register<BonusIndicatorsController>("BonusIndicatorsController", [](BonusIndicatorsController& c, FieldReader& f) {
        std::map<PurchaseId, std::string> icons;
        // Each entry pairs a purchase name with an icon name. When two entries name the same
        // purchase, the later icon replaces the earlier one, because the map holds one icon per
        // id.
        for (FieldReader& item : f.Items("icons")) {
            const std::string name = item.String("purchase");
            if (auto id = PurchaseIdFromName(name))
                icons[*id] = item.String("icon");
            else
                item.Problem("purchase", "unknown purchase '" + name + "'");
            // Called for known and unknown purchases alike, as each entry has a reader of its own.
            item.Finish();
        }
        c.SetIcons(std::move(icons));
        c.SetStep(f.Float("step", 96.0f));
        c.SetHorizontal(f.Bool("horizontal", false));
    });
    r.Register<BoostIndicator>("BoostIndicator", [](BoostIndicator& i, FieldReader& f) {
        i.SetParts(f.ComponentRef<engine::Text>("timerText"), f.ComponentRef<engine::Image>("icon"));
    });
    // RectMask is an engine type that may already be in the registry, so it is added only when
    // absent.
    if (!r.Has("RectMask")) r.Register<engine::RectMask>("RectMask");
}

}  // namespace game
