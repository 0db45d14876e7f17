/*
 * Adds one to a saved counter for each sale event and reports the new total; reading the progress
 * only reads that counter back.
 */
#include "tasks/GameTaskDataTrashSelling.h"

#include "core/save/IDataProvider.h"
#include "economy/IPlayerResourceService.h"

namespace game {

std::string GameTaskDataTrashSelling::ProgressKey() const { return std::string(KeyPrefix) + "." + std::string(ToString(Type)); }

double GameTaskDataTrashSelling::GetTaskProgress(const GameTaskActionsArgs& args) {
    return args.DataProvider ? static_cast<double>(args.DataProvider->GetLong(ProgressKey())) : 0;
}

void GameTaskDataTrashSelling::AttachToSource(const GameTaskActionsArgs& args) {
    // Both are needed, one to hear of sales and one to count them; without either, nothing is
    // connected.
    if (!args.Resources || !args.DataProvider) return;
    IDataProvider* data = args.DataProvider;
    _sourceConnections.push_back(args.Resources->ResourceAppended.Connect([this, data](const ResourceAmountChangedEventArgs& e) {
        // Both the resource and its supplier must match. A sale counts as 1 whatever sum it
        // brings.
        if (e.Type != GameResourcesType::MONEY || e.SupplierType != ResourceSupplierType::EXCHANGER_TRASH_SELL) return;
        Report(static_cast<double>(data->AppendLong(ProgressKey(), 1)));
    }));
}

}  // namespace game
