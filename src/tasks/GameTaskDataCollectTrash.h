#pragma once
// GameTaskDataCollectTrash: progress is the lifetime count of the selected trash kinds collected.
#include "tasks/GameTaskData.h"
#include "trash/TrashType.h"

#include <optional>
#include <vector>

namespace game {

class GameTaskDataCollectTrash final : public GameTaskData {
public:
    bool _isIncludingList = true;  // true: exactly the listed kinds; false: every kind but those
    std::vector<TrashType> _userTrashTypes;

    const char* KindName() const override { return "CollectTrash"; }
    double GetTaskProgress(const GameTaskActionsArgs& args) override;
    // Computed once, on first use.
    const std::vector<TrashType>& SelectedTypes();

protected:
    void AttachToSource(const GameTaskActionsArgs& args) override;

private:
    std::optional<std::vector<TrashType>> _selected;
};

}  // namespace game
