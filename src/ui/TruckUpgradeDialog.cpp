/*
 * Builds one row for each upgrade entry flagged for this dialog, stacks the rows by hand under the
 * items parent and connects the close button and the skin panel. The items parent, close button,
 * skin panel, indent, buy sound and localization must be set before Initialize, which uses them
 * while building and does nothing on a second call. When the skin panel reports a filled slider,
 * the dialog asks for NEW_TRUCK and then closes itself.
 */
#include "ui/TruckUpgradeDialog.h"

#include "audio/AudioController.h"
#include "audio/SoundPlayer.h"
#include "core/utils/GameEvents.h"
#include "core/utils/Localization.h"
#include "economy/IPlayerResourceService.h"
#include "economy/TruckUpgradesData.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TruckModelController.h"
#include "uikit/DialogEvents.h"
#include "uikit/IDialogController.h"

#include <algorithm>
#include <stdexcept>

namespace game {

void TruckUpgradeDialog::Initialize(IPlayerResourceService& resources, ITruckCharacteristicManager& characteristics,
                                    const TruckUpgradesData& upgrades, IDialogController* dialogs,
                                    const TruckUpgradeDialogSkinPanel::Progress* skinProgress) {
    if (_initialized) return;
    _initialized = true;
    _dialogs = dialogs;
    GameEvents::Raise(DialogShown{DialogType::TRUCK_UPGRADE});
    engine::World& world = GetWorld();
    engine::Transform* parent = _itemsParent ? &_itemsParent->transform() : &transform();

    auto& indent = world.CreateObject("indent", parent);
    auto& indentRect = indent.AddComponent<engine::RectTransform>();
    indentRect.SetAnchors({0, 1}, {1, 1});
    indentRect.SetPivot({0.5f, 1});
    indentRect.SetSizeDelta({0, _topScrollIndent});
    if (_closeButton)
        _closeClick = _closeButton->onClick.Connect([this] {
            if (_playClick) _playClick();
            Close();
        });

    int row = 0;
    for (const TruckUpgradeData& entry : upgrades.GetAll()) {
        if (!entry.ShowInUpgradesDialog) continue;
        auto& o = world.CreateObject(std::string("Item_") + TruckUpgradeDialogItem::DescriptionOf(entry.Type), parent);
        auto& rect = o.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        // A row is 158 units high in a slot of 170, which leaves a gap of 12 before the next one.
        rect.SetSizeDelta({-24, ItemHeight - 12});
        // Offsets grow downwards as negative y: with an indent of 20, row 2 sits at -(20 + 2 *
        // 170) = -360. Skipped entries don't advance the row, so they leave no hole.
        rect.SetAnchoredPosition({0, -(_topScrollIndent + row * ItemHeight)});
        auto widgets = TruckUpgradeDialogItem::BuildRow(o, ItemHeight - 12);
        auto& item = o.AddComponent<TruckUpgradeDialogItem>();
        // Widgets and localization have to be in place before Setup, which fills the texts and
        // connects the buy button.
        item.SetWidgets(widgets);
        item.SetBuySound(_playBuy);
        item.SetLocalization(_localization);
        item.Setup(entry, characteristics, resources);
        _items.push_back(&item);
        ++row;
    }
    if (_itemsParent) {
        engine::Vec2 size = _itemsParent->SizeDelta();
        // The content height must match the hand-placed rows, because ScrollTo clamps against it:
        // an indent of 20 and 6 rows give 1040.
        _itemsParent->SetSizeDelta({size.x, _topScrollIndent + ItemHeight * static_cast<float>(_items.size())});
    }
    // Without both the panel and the progress nothing is connected here, and the dialog doesn't
    // open NEW_TRUCK by itself.
    if (_skinPanel && skinProgress) {
        _skinPanel->Initialize(*skinProgress, characteristics);
        _sliderFilled = _skinPanel->SliderFilled.Connect([this] { OnSliderFilled(); });
    }
    if (_dialogs) {
        try {
            _dialogs->AddCaller(this, DialogType::NEW_TRUCK, {});
            // Set only after AddCaller has returned without throwing, so that Close removes just a
            // registration that was really made.
            _newTruckCaller = true;
        } catch (const std::exception& ex) {
            // A dialog table without the new-truck dialog: the upgrades still work.
            engine::Log::Warning("[TruckUpgradeDialog] NEW_TRUCK: {}", ex.what());
        }
    }
}

void TruckUpgradeDialog::OnSliderFilled() {
    // The new-truck dialog waits in the queue and appears once this one is gone.
    try {
        if (_dialogs) _dialogs->OpenDialog(DialogType::NEW_TRUCK);
    } catch (const std::exception& ex) {
        // A dialog table without the new-truck dialog: this one still closes.
        engine::Log::Error("[TruckUpgradeDialog] {}", ex.what());
    }
    Close();
}

TruckUpgradeDialogItem* TruckUpgradeDialog::Item(TruckCharacteristicType type) const {
    for (auto* i : _items)
        if (i->Type() == type) return i;
    return nullptr;
}

// Works from the row's index in the item list, which equals its slot in the layout. Returns false
// and moves nothing when no row has that type or the items parent is not set.
bool TruckUpgradeDialog::ScrollTo(TruckCharacteristicType type) {
    int row = -1;
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i]->Type() == type) row = static_cast<int>(i);
    if (row < 0 || !_itemsParent) return false;
    auto* viewport = _scrollRect ? _scrollRect->Viewport() : _itemsParent->ParentRect();
    const float viewHeight = viewport ? viewport->Rect().height : 0.0f;
    const float contentHeight = _itemsParent->SizeDelta().y;
    // The indent cancels out, so the offset is row * 170 and the indent's space stays visible
    // above the row: row 3 starts at 530 and the list scrolls to 510.
    const float top = _topScrollIndent + static_cast<float>(row) * ItemHeight - _topScrollIndent;
    // Stops at the end of the list: content of 1040 in a view of 600 scrolls at most 440, so row 3
    // gets 440 instead of 510. A list shorter than the view stays at 0.
    const float y = std::clamp(top, 0.0f, std::max(0.0f, contentHeight - viewHeight));
    // Ends any scrolling still under way, which could otherwise carry the list off the row set
    // below.
    if (_scrollRect) _scrollRect->StopMovement();
    engine::Vec2 p = _itemsParent->AnchoredPosition();
    _itemsParent->SetAnchoredPosition({p.x, y});
    return true;
}

void TruckUpgradeDialog::Close() {
    // The close button and the filled slider can both lead here; the check keeps the caller from
    // being removed twice.
    if (IsClosed()) return;
    if (_dialogs && _newTruckCaller) _dialogs->RemoveCaller(this, DialogType::NEW_TRUCK);
    _closeClick = {};
    _sliderFilled = {};
    Dialog::Close();
}

}  // namespace game
