#pragma once
// TaskRewardItem: one reward of a task (icon and amount) on the board or in a dialog item; items
// are kept and reused, an inactive one is taken before a new one is made.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "tasks/GameTaskData.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class TaskRewardItem final : public engine::Component {
public:
    enum class Size : int { NORMAL = 0, SMALL = 1, NORMAL_BOARD = 2, SMALL_BOARD = 3 };
    struct SizeValues {
        TaskRewardItem::Size Size = Size::NORMAL;
        engine::Vec2 IconRectSize;
        engine::Vec2 SelfRectSize;
    };
    // The looks of each size (canvas units).
    static const std::vector<SizeValues>& Sizes();

    // Builds the item's widgets under `root` (its own object).
    static TaskRewardItem& Create(engine::GameObject& parent);
    // The first inactive item of the list, or a new one under `parent`; shown either way.
    static TaskRewardItem& Take(std::vector<TaskRewardItem*>& items, engine::GameObject& parent);

    void Setup(const GameTaskData::Reward& reward, Size size);
    Size CurrentSize() const { return _size; }
    const std::string& AmountText() const;

private:
    engine::RectTransform* _transform = nullptr;
    engine::Image* _icon = nullptr;
    engine::RectTransform* _iconTransform = nullptr;
    engine::Text* _text = nullptr;
    Size _size = Size::NORMAL;
};

}  // namespace game
