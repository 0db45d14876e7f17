#pragma once
// HudItemsVisibilityController: fades single HUD items (or all of them) in and out and switches
// their interactability, for the tutorial and the debug panel.
#include "engine/scene/Component.h"
#include "hud/ItemType.h"

#include <vector>

namespace engine {
class CanvasGroup;
}

namespace game {

struct HudItem {
    game::ItemType ItemType = game::ItemType::None;
    engine::CanvasGroup* CanvasGroup = nullptr;
};

class HudItemsVisibilityController final : public engine::Component {
public:
    static constexpr float AppearingDuration = 0.5f;

    void AddItem(HudItem item) { _hudItems.push_back(item); }
    const std::vector<HudItem>& Items() const { return _hudItems; }

    // Errors: std::out_of_range "No HUD item of type {n}" when the list has no item of that type.
    void ShowItem(ItemType type, float duration = AppearingDuration);
    void HideItem(ItemType type, float duration = AppearingDuration);
    void SetInteractable(ItemType type, bool interactable);
    void ShowAll(float duration = AppearingDuration);
    void HideAll(float duration = AppearingDuration);

private:
    HudItem& Find(ItemType type);
    static void Fade(HudItem& item, bool show, float duration);

    std::vector<HudItem> _hudItems;
};

}  // namespace game
