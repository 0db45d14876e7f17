/*
 * Reads how many times MONEY was appended and reports on exchanger sales. After two sales and one
 * other MONEY append the count is 3, the other append having raised it without a report.
 */
#include "tasks/GameTaskDataTrashSelling.h"

#include "economy/IPlayerResourceService.h"

namespace game {

double GameTaskDataTrashSelling::GetTaskProgress(const GameTaskActionsArgs& args) {
    return args.Resources ? static_cast<double>(args.Resources->GetAppendsAmount(GameResourcesType::MONEY)) : 0;
}

void GameTaskDataTrashSelling::AttachToSource(const GameTaskActionsArgs& args) {
    if (!args.Resources) return;
    _sourceConnections.push_back(args.Resources->ResourceAppended.Connect([this](const ResourceAmountChangedEventArgs& e) {
        if (e.Type == GameResourcesType::MONEY && e.SupplierType == ResourceSupplierType::EXCHANGER_TRASH_SELL)
            Report(e.AppendsAmount);
    }));
}

}  // namespace game
