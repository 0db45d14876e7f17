#pragma once
// AccessCondition: one lock on a spawner unit: a player level, or a lifetime number of
// collected pieces of one kind.
#include "trash/TrashModelPair.h"

#include <cstdint>

namespace game {

class IPlayerTrashStorage;
class IExperienceService;

class ISpawnerCondition {
public:
    enum class Type : std::int32_t { None = 0, CollectTrash = 1, GetLevel = 2 };
    virtual ~ISpawnerCondition() = default;
    virtual Type AccessConditionType() const = 0;
    virtual const TrashModelPair* NecessaryTrashModelPair() const = 0;
    virtual std::int64_t AccessNecessaryAmount() const = 0;
    virtual bool IsConditionMet(IPlayerTrashStorage& trashStorage, IExperienceService& expService) const = 0;
};

struct AccessCondition final : ISpawnerCondition {
    Type ConditionType = Type::None;
    const game::TrashModelPair* TrashModelPair = nullptr;  // for CollectTrash
    std::int32_t NecessaryAmount = 0;

    AccessCondition() = default;
    AccessCondition(Type type, const game::TrashModelPair* pair, std::int32_t amount)
        : ConditionType(type), TrashModelPair(pair), NecessaryAmount(amount) {}

    Type AccessConditionType() const override { return ConditionType; }
    const game::TrashModelPair* NecessaryTrashModelPair() const override { return TrashModelPair; }
    std::int64_t AccessNecessaryAmount() const override { return NecessaryAmount; }
    // Errors: "TrashModelPair is not assigned for condition", "ConditionType isn`t correct".
    bool IsConditionMet(IPlayerTrashStorage& trashStorage, IExperienceService& expService) const override;
};

}  // namespace game
