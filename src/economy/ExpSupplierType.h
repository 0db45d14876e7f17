#pragma once
// ExpSupplierType: where experience came from. Boosts share TaskReward's value on purpose:
// purchases grant experience as task rewards.
namespace game {

enum class ExpSupplierType {
    None = 0,
    TrashCollecting = 1,
    Debug = 2,
    TaskReward = 3,
    Boosts = 3,
};

}  // namespace game
