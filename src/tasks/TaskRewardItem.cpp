/*
 * Builds and fills the small icon-with-amount widgets that show a task's rewards. Callers get one
 * through Take, which reuses a hidden item or has Create build one, and then call Setup to give it
 * a reward and a size. Setup relies on the widget pointers that Create stores.
 */
#include "tasks/TaskRewardItem.h"

#include "core/utils/TextUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tasks/TaskWidgets.h"

namespace game {

using namespace task_widgets;

// Built once on first use and shared by all items. NORMAL comes first because Setup falls back to
// the front row.
const std::vector<TaskRewardItem::SizeValues>& TaskRewardItem::Sizes() {
    static const std::vector<SizeValues> sizes{
        {Size::NORMAL, {64, 64}, {150, 72}},
        {Size::SMALL, {44, 44}, {110, 56}},
        {Size::NORMAL_BOARD, {48, 48}, {120, 52}},
        {Size::SMALL_BOARD, {34, 34}, {88, 40}},
    };
    return sizes;
}

TaskRewardItem& TaskRewardItem::Create(engine::GameObject& parent) {
    auto& o = parent.GetWorld().CreateObject("TaskReward", &parent.transform());
    auto& item = o.AddComponent<TaskRewardItem>();
    item._transform = &Rect(o, {0, 0.5f}, {0, 0.5f}, {150, 72}, {0, 0}, {0, 0.5f});
    auto& icon = Child(o, "Icon", {0, 0.5f}, {64, 64}, {36, 0});
    item._iconTransform = icon.GetComponent<engine::RectTransform>();
    item._icon = &icon.AddComponent<engine::Image>();
    item._icon->SetPreserveAspect(true);
    item._icon->SetRaycastTarget(false);
    item._text =
        &Label(o, "Amount", {1, 0.5f}, {80, 48}, {-40, 0}, 30, engine::TextAnchor::MiddleLeft, engine::Color::Hex(0xffe17a));
    return item;
}

// The caller hides the items it no longer needs beforehand. A reused item keeps its own parent, so
// one list should serve one parent.
TaskRewardItem& TaskRewardItem::Take(std::vector<TaskRewardItem*>& items, engine::GameObject& parent) {
    for (auto* i : items)
        if (!i->gameObject().ActiveSelf()) {
            i->gameObject().SetActive(true);
            return *i;
        }
    TaskRewardItem& item = Create(parent);
    items.push_back(&item);
    return item;
}

void TaskRewardItem::Setup(const GameTaskData::Reward& reward, Size size) {
    _size = size;
    const SizeValues* values = &Sizes().front();
    for (const auto& v : Sizes())
        if (v.Size == size) {
            values = &v;
            break;
        }
    _icon->SetSprite(reward.Icon);
    _iconTransform->SetSizeDelta(values->IconRectSize);
    _iconTransform->SetAnchoredPosition({values->IconRectSize.x * 0.5f + 4, 0});
    _transform->SetSizeDelta(values->SelfRectSize);
    auto* textRect = _text->gameObject().GetComponent<engine::RectTransform>();
    // The 8 units are the margin of 4 before the icon and 4 after it. For NORMAL the text gets 150
    // - 64 - 8 = 78: the icon spans 4 to 68 and the text 72 to 150.
    const float textWidth = values->SelfRectSize.x - values->IconRectSize.x - 8;
    textRect->SetSizeDelta({textWidth, values->SelfRectSize.y});
    textRect->SetAnchoredPosition({-textWidth * 0.5f, 0});
    // The font follows the icon's height: 64 gives 39.68, 34 gives 21.08.
    _text->SetFontSize(values->IconRectSize.y * 0.62f);
    _text->SetText(TextUtils::ToShortString(reward.RewardAmount));
}

const std::string& TaskRewardItem::AmountText() const { return _text->GetText(); }

}  // namespace game
