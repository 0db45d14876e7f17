/*
 * Lets task tests make progress by collecting pieces or earning money, without a scene or a truck
 * of their own. The rig wires storage to characteristics and puts the addresses of its own members
 * into args, so args may be used only while that same rig is alive and must not be taken from a
 * copy.
 */
#pragma once
// TasksTestSupport: the real economy services, storage and characteristics over an in-memory
// save, with task data built in code, for the task logic and view tests.
#include "support/EconomyTestSupport.h"
#include "support/PlayerGame.h"

#include "economy/TruckCharacteristicsManager.h"
#include "tasks/GameTaskDataGetResource.h"
#include "tasks/GameTaskDataTrashSelling.h"
#include "tasks/GameTasksContainer.h"
#include "tasks/GameTasksController.h"
#include "trash/TrashEventArgs.h"
#include "truck/TrashStorage.h"

#include <memory>

namespace tasks_test {

struct TaskRig : test_support::PlayerGame {
    game::TruckCharacteristicsManager characteristics{save, upgrades};
    game::TrashStorage storage{save, experience, resources};
    game::GameTaskActionsArgs args;

    TaskRig() {
        storage.SetCharacteristicsManager(characteristics);
        args.Resources = &resources;
        args.Experience = &experience;
        args.Storage = &storage;
        args.Characteristics = &characteristics;
        args.DataProvider = &save;
    }

    // Each piece is added through its own completed event with the same config, so Collect(type,
    // 3) makes three additions of one piece.
    void Collect(game::TrashType type, int pieces = 1) {
        const game::TrashConfig* c = catalog.FindConfigByType(type);
        for (int i = 0; i < pieces; ++i) {
            game::TrashCollectingStoppedEventArgs e;
            e.Reason = game::ReasonStoppingCollecting::COLLECTING_COMPLETED;
            e.TrashConfig = c;
            storage.ForceAddTrash(e);
        }
    }
    // Credits the money directly; the storage is not unloaded, and only the supplier type marks
    // the amount as sale income.
    void Sell(double money = 10) {
        resources.AppendResource(game::GameResourcesType::MONEY, money, game::ResourceSupplierType::EXCHANGER_TRASH_SELL, true);
    }
};

// Every goal gets its own single reward of the same size: goals {100, 200} with reward 20 give two
// goals paying 20 each.
template <typename T>
std::unique_ptr<T> Task(game::GameTaskType type, std::vector<double> goals, double reward = 10, int order = 0,
                        game::RewardType rewardType = game::RewardType::MONEY) {
    auto d = std::make_unique<T>();
    d->Type = type;
    d->SortingOrder = order;
    for (double g : goals) d->Goals.push_back({g, {{rewardType, reward, "coin"}}});
    return d;
}

}  // namespace tasks_test
