/*
 * Sums the storage's lifetime totals over a set of trash kinds. The set is resolved from the
 * authored list on first use and cached, and both the count and the Replenished handler go through
 * it.
 */
#include "tasks/GameTaskDataCollectTrash.h"

#include "trash/TrashConfig.h"
#include "truck/TrashStorage.h"

#include <algorithm>

namespace game {

const std::vector<TrashType>& GameTaskDataCollectTrash::SelectedTypes() {
    // Changes to the list or the mode after the first call have no effect.
    if (!_selected) {
        if (_isIncludingList) {
            _selected = _userTrashTypes;
        } else {
            // Excluding mode starts from AllTrashTypes and drops the listed kinds, so an empty
            // list selects all of them.
            _selected.emplace();
            for (TrashType t : AllTrashTypes)
                if (std::find(_userTrashTypes.begin(), _userTrashTypes.end(), t) == _userTrashTypes.end())
                    _selected->push_back(t);
        }
    }
    return *_selected;
}

double GameTaskDataCollectTrash::GetTaskProgress(const GameTaskActionsArgs& args) {
    if (!args.Storage) return 0;
    double sum = 0;
    for (TrashType t : SelectedTypes()) sum += static_cast<double>(args.Storage->GetCollectedTrashTotalAmount(t));
    return sum;
}

void GameTaskDataCollectTrash::AttachToSource(const GameTaskActionsArgs& args) {
    if (!args.Storage) return;
    _sourceConnections.push_back(args.Storage->Replenished.Connect([this](const TrashStorageReplenishedEventArgs& e) {
        if (!e.TrashConfig) return;
        const auto& selected = SelectedTypes();
        if (std::find(selected.begin(), selected.end(), e.TrashConfig->Type) != selected.end())
            Report(static_cast<double>(e.TotalCollectedAmount));
    }));
}

}  // namespace game
