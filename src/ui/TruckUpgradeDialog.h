#pragma once
// TruckUpgradeDialog: the dialog where money buys the truck's upgrades: one row per characteristic
// the upgrade table offers, with level, current and next value and the price.
#include "ui/TruckUpgradeDialogItem.h"
#include "ui/TruckUpgradeDialogSkinPanel.h"
#include "uikit/Dialog.h"

#include <functional>
#include <vector>

namespace engine {
class ScrollRect;
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class Localization;

class IDialogController;
class IPlayerResourceService;
class ITruckCharacteristicManager;
class TruckUpgradesData;

class TruckUpgradeDialog final : public Dialog {
public:
    static constexpr float ItemHeight = 170.0f;  // canvas units

    // Authored parts.
    void SetItemsParent(engine::RectTransform* parent) { _itemsParent = parent; }
    // The scroll view around the rows (the viewport masks them to the panel); optional.
    void SetScrollRect(engine::ScrollRect* scroll) { _scrollRect = scroll; }
    void SetCloseButton(engine::Button* button) { _closeButton = button; }
    void SetTopScrollIndent(float indent) { _topScrollIndent = indent; }
    void SetSkinPanel(TruckUpgradeDialogSkinPanel* panel) { _skinPanel = panel; }
    // Played on the close click (CLICK at 0.1) and on buying (CASH_REGISTER at 0.8); optional.
    void SetSounds(std::function<void()> click, std::function<void()> buy) {
        _playClick = std::move(click);
        _playBuy = std::move(buy);
    }

    // Builds the rows; the dialog controller (optional) keeps NEW_TRUCK loaded while this is open
    // and shows it when the skin panel (given the model progress) reports a new model.
    void Initialize(IPlayerResourceService& resources, ITruckCharacteristicManager& characteristics,
                    const TruckUpgradesData& upgrades, IDialogController* dialogs = nullptr,
                    const TruckUpgradeDialogSkinPanel::Progress* skinProgress = nullptr);
    void Close() override;

    const std::vector<TruckUpgradeDialogItem*>& Items() const { return _items; }
    TruckUpgradeDialogItem* Item(TruckCharacteristicType type) const;
    // Scrolls the list so that row is in full view near the top of the viewport (the tutorial
    // talks about one row; its bubble sits low on the screen). False without that row.
    bool ScrollTo(TruckCharacteristicType type);
    engine::ScrollRect* Scroll() const { return _scrollRect; }

    // The term tables for the rows' texts (null: English).
    void SetLocalization(Localization* localization) { _localization = localization; }

private:
    void OnSliderFilled();

    engine::RectTransform* _itemsParent = nullptr;
    engine::ScrollRect* _scrollRect = nullptr;
    engine::Button* _closeButton = nullptr;
    float _topScrollIndent = 20.0f;
    std::function<void()> _playClick, _playBuy;
    Localization* _localization = nullptr;
    std::vector<TruckUpgradeDialogItem*> _items;
    IDialogController* _dialogs = nullptr;
    TruckUpgradeDialogSkinPanel* _skinPanel = nullptr;
    engine::ScopedConnection _closeClick, _sliderFilled;
    bool _initialized = false;
    bool _newTruckCaller = false;  // registered as a caller of the new-truck dialog
};

}  // namespace game
