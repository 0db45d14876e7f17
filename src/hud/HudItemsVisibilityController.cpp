/*
 * Shows, hides and blocks HUD items by type, and converts item types to and from their names. The
 * single-item calls go through Find, which throws for a type that has no usable item, while
 * ShowAll and HideAll skip such entries. Fade does the actual work for showing and hiding.
 */
#include "hud/HudItemsVisibilityController.h"

#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace game {

namespace {
// The position is the ItemType value, so both must keep the same order: index 3, "MoneyCounter",
// is the type with value 3.
const char* const kNames[] = {"None",
                              "ExperienceBar",
                              "HealthBar",
                              "MoneyCounter",
                              "GoldCounter",
                              "SettingsButton",
                              "TaskBoard",
                              "PremshopButton",
                              "StorageIndicator",
                              "TruckUpgradeButton",
                              "FastTruckUpgradeButton",
                              "BoostsPanel",
                              "TaskOpenButton"};
}  // namespace

// A value outside the table gives "None".
const char* ItemTypeName(ItemType type) {
    const int v = static_cast<int>(type);
    return v >= 0 && v < static_cast<int>(std::size(kNames)) ? kNames[v] : kNames[0];
}

// Needs an exact match, and leaves out unchanged when it returns false. "None" also parses.
bool TryParseItemType(const char* name, ItemType& out) {
    for (int i = 0; i < static_cast<int>(std::size(kNames)); ++i)
        if (std::strcmp(kNames[i], name) == 0) {
            out = static_cast<ItemType>(i);
            return true;
        }
    return false;
}

// The first entry of the type that has a CanvasGroup wins.
HudItem& HudItemsVisibilityController::Find(ItemType type) {
    for (HudItem& item : _hudItems)
        if (item.ItemType == type && item.CanvasGroup) return item;
    throw std::out_of_range("No HUD item of type " + std::to_string(static_cast<int>(type)));
}

void HudItemsVisibilityController::Fade(HudItem& item, bool show, float duration) {
    engine::CanvasGroup& group = *item.CanvasGroup;
    // Input switches at once, so an item being hidden stops reacting before its fade ends.
    group.SetInteractable(show);
    // Ends an earlier fade on this group, so two tweens never pull its alpha in opposite
    // directions.
    engine::TweenManager::Of(group.GetWorld()).Kill(&group);
    // Real time: the tutorial fades items in while a dialog holds play.
    engine::DOFade(group, show ? 1.0f : 0.0f, duration).SetUpdate(true);
}

void HudItemsVisibilityController::ShowItem(ItemType type, float duration) { Fade(Find(type), true, duration); }

void HudItemsVisibilityController::HideItem(ItemType type, float duration) { Fade(Find(type), false, duration); }

void HudItemsVisibilityController::SetInteractable(ItemType type, bool interactable) {
    Find(type).CanvasGroup->SetInteractable(interactable);
}

void HudItemsVisibilityController::ShowAll(float duration) {
    for (HudItem& item : _hudItems)
        if (item.CanvasGroup) Fade(item, true, duration);
}

void HudItemsVisibilityController::HideAll(float duration) {
    for (HudItem& item : _hudItems)
        if (item.CanvasGroup) Fade(item, false, duration);
}

}  // namespace game
