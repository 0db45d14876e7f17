/*
 * Creates the widgets of one upgrade row and keeps them in step with the row's model. Setup makes
 * the model and subscribes to money changes, truck upgrades and the buy click; each of these ends
 * in UpdateItem, which has the model re-read its data and then copies its texts and flags into the
 * widgets. Prices and spending are left to the model. Widgets and localization must be handed over
 * before Setup, and widget pointers are checked before use, so a row may lack some of them.
 */
#include "ui/TruckUpgradeDialogItem.h"

#include "core/components/LocalizedText.h"
#include "core/utils/Localization.h"
#include "economy/IPlayerResourceService.h"
#include "economy/ITruckCharacteristicManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
engine::RectTransform& Rect(engine::GameObject& o, engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 size,
                            engine::Vec2 pos) {
    // Reuses a rect the object already has and adds one only when it is missing.
    auto* r = o.GetComponent<engine::RectTransform>();
    if (!r) r = &o.AddComponent<engine::RectTransform>();
    r->SetAnchors(anchorMin, anchorMax);
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(pos);
    return *r;
}
engine::Text& Label(engine::GameObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 pos,
                    float fontSize, engine::TextAnchor align) {
    auto& o = parent.GetWorld().CreateObject(name, &parent.transform());
    // The same anchor serves as minimum and maximum, which pins the label to one point of its
    // parent instead of stretching it.
    Rect(o, anchor, anchor, size, pos);
    auto& t = o.AddComponent<engine::Text>();
    t.SetFontSize(fontSize);
    t.SetAlignment(align);
    return t;
}
}  // namespace

// Plain English names, used for the row's description when no localization is set and by the
// dialog to name the row's object. A type without a case here gets no text.
std::string TruckUpgradeDialogItem::DescriptionOf(TruckCharacteristicType type) {
    switch (type) {
        case TruckCharacteristicType::COLLECTING_PER_SECOND:
            return "Collecting speed";
        case TruckCharacteristicType::COLLECTING_RADIUS_MULTIPLIER:
            return "Collecting radius";
        case TruckCharacteristicType::COUNT_OF_PARALLEL_COLLECTING:
            return "Pieces at once";
        case TruckCharacteristicType::HEALTH:
            return "Health";
        case TruckCharacteristicType::MAX_SPEED:
            return "Speed";
        case TruckCharacteristicType::STORAGE_VOLUME:
            return "Storage";
        case TruckCharacteristicType::DAMAGE_RESISTANCE:
            return "Armour";
        case TruckCharacteristicType::COLLECTING_TIME:
            return "Collecting time";
        default:
            return "";
    }
}

// Horizontal positions derive from the height, because the square icon at the left grows with it.
// For a height of 158 the icon is 134 units square at x = 85, and the description is placed at x =
// 328.
TruckUpgradeDialogItem::Widgets TruckUpgradeDialogItem::BuildRow(engine::GameObject& root, float height) {
    engine::World& world = root.GetWorld();
    Widgets w;
    auto& bg = root.AddComponent<engine::Image>();
    bg.SetColor(engine::Color::Hex(0x2b3140));
    bg.SetRoundedRectangle(16);
    auto& icon = world.CreateObject("Icon", &root.transform());
    Rect(icon, {0, 0.5f}, {0, 0.5f}, {height - 24, height - 24}, {height * 0.5f + 6, 0});
    w.Icon = &icon.AddComponent<engine::Image>();
    w.Icon->SetColor(engine::Color::Hex(0x4f8fe0));
    // A child of the icon with the icon's own size, so the level number stays centred on it.
    w.Level = &Label(icon, "Level", {0.5f, 0.5f}, {height - 24, height - 24}, {0, 0}, 40, engine::TextAnchor::MiddleCenter);
    w.Description = &Label(root, "Description", {0, 1}, {300, 44}, {height + 170, -30}, 30, engine::TextAnchor::MiddleLeft);
    w.CurrentValue = &Label(root, "CurrentValue", {0, 0}, {120, 44}, {height + 80, 34}, 32, engine::TextAnchor::MiddleLeft);
    auto& arrow = world.CreateObject("Arrow", &root.transform());
    Rect(arrow, {0, 0}, {0, 0}, {36, 28}, {height + 170, 34});
    auto& arrowImage = arrow.AddComponent<engine::Image>();
    arrowImage.SetSprite("arrow");
    arrowImage.SetColor(engine::Color::Hex(0x7ddc6e));
    w.Arrow = &arrow;
    w.NextValue = &Label(root, "NextValue", {0, 0}, {120, 44}, {height + 260, 34}, 32, engine::TextAnchor::MiddleLeft);
    w.NextValue->SetColor(engine::Color::Hex(0x7ddc6e));
    auto& buy = world.CreateObject("BuyButton", &root.transform());
    Rect(buy, {1, 0.5f}, {1, 0.5f}, {200, height - 40}, {-120, 0});
    w.BuyImage = &buy.AddComponent<engine::Image>();
    w.BuyImage->SetRoundedRectangle(20);
    w.Buy = &buy.AddComponent<engine::Button>();
    w.Buy->SetTargetGraphic(w.BuyImage);
    auto& money = world.CreateObject("MoneyIcon", &buy.transform());
    Rect(money, {0, 0.5f}, {0, 0.5f}, {36, 36}, {30, 0});
    auto& coin = money.AddComponent<engine::Image>();
    coin.SetColor(engine::Color::Hex(0xffd23f));
    coin.SetRoundedRectangle(18);
    w.MoneyIcon = &money;
    // Shifted 16 units to the right to leave room for the money icon at the button's left side.
    w.Price = &Label(buy, "Price", {0.5f, 0.5f}, {140, 50}, {16, 0}, 34, engine::TextAnchor::MiddleCenter);
    return w;
}

void TruckUpgradeDialogItem::Setup(const TruckUpgradeData& data, ITruckCharacteristicManager& characteristics,
                                   IPlayerResourceService& resources) {
    // The model keeps references to the entry and both services, so all three must outlive this
    // row. It has to exist before the callbacks below are connected, since UpdateItem and
    // OnBuyClicked do nothing without it.
    _model = std::make_unique<TruckUpgradeItemModel>(data, characteristics, resources);
    if (_widgets.Description) {
        if (_localization) {
            // The characteristic's own name is its term.
            auto& label = LocalizedText::Of(*_widgets.Description);
            label.Initialize(_localization);
            label.SetTerm(std::string(ToString(data.Type)));
        } else {
            _widgets.Description->SetText(DescriptionOf(data.Type));
        }
    }
    // An entry without a bonus icon keeps the plain coloured tile made by BuildRow.
    if (_widgets.Icon && !data.IconBonus.empty()) _widgets.Icon->SetSprite(data.IconBonus);
    auto refresh = [this](const ResourceAmountChangedEventArgs& e) {
        // The price is paid in money, so changes of other resources can't alter what the row
        // shows.
        if (e.Type == GameResourcesType::MONEY) UpdateItem();
    };
    _appended = resources.ResourceAppended.Connect(refresh);
    _spent = resources.ResourceSpent.Connect(refresh);
    // A boost or another view may upgrade too; the row follows.
    _upgraded = characteristics.TruckUpgraded.Connect([this](TruckCharacteristicType) { UpdateItem(); });
    if (_widgets.Buy) _click = _widgets.Buy->onClick.Connect([this] { OnBuyClicked(); });
    // The events report only later changes, so the first fill has to be done here.
    UpdateItem();
}

void TruckUpgradeDialogItem::UpdateItem() {
    if (!_model) return;
    // The model must refresh first; everything below reads the texts and flags it has just
    // computed.
    _model->UpdateItem();
    // False at the maximum level, where the money icon, the arrow and the next value are hidden.
    const bool open = _model->ShowsNextValue();
    if (_widgets.MoneyIcon) _widgets.MoneyIcon->SetActive(open);
    if (_widgets.Arrow) _widgets.Arrow->SetActive(open);
    if (_widgets.NextValue) {
        _widgets.NextValue->gameObject().SetActive(open);
        _widgets.NextValue->SetText(_model->NextValueText());
    }
    // Differs from the flag above: an upgrade that is open but too expensive still shows its next
    // value and price, while the button turns grey and takes no clicks.
    const bool active = _model->IsInteractable();
    if (_widgets.Buy) _widgets.Buy->SetInteractable(active);
    if (_widgets.BuyImage) _widgets.BuyImage->SetColor(active ? ActiveButtonColor : InactiveButtonColor);
    if (_widgets.Price) {
        // Only the maximum label is translated here. A price, or the maximum label without
        // localization, comes from the model as it is.
        _widgets.Price->SetText(!_model->IsOpen() && _localization ? _localization->Translate("MAX") : _model->PriceText());
        _widgets.Price->SetColor(active ? ActivePriceColor : InactivePriceColor);
    }
    if (_widgets.Level) _widgets.Level->SetText(_model->LevelText());
    if (_widgets.CurrentValue) _widgets.CurrentValue->SetText(_model->CurrentValueText());
}

bool TruckUpgradeDialogItem::OnBuyClicked() {
    if (!_model) return false;
    if (_playBuySound) _playBuySound();
    bool bought = _model->Buy();
    // Refreshes directly, so the row is right even if the purchase failed and raised no event. A
    // repeated refresh only writes the same values again.
    UpdateItem();
    return bought;
}

// The callbacks capture this row, while the services that raise them can outlive it, so the
// connections are dropped here.
void TruckUpgradeDialogItem::OnDestroy() {
    _appended = {};
    _spent = {};
    _upgraded = {};
    _click = {};
}

}  // namespace game
