/*
 * Reads a spawner plan from a content node and answers whether a unit's locks are open. Read turns
 * each entry under units into a SpawnerUnitData with its conditions, resolving pair names through
 * the catalog and reporting unknown names on the node they came from. IsAllConditionsMet later
 * checks those conditions against the player's level and lifetime trash totals.
 */
#include "trash/CompositeSpawnerData.h"

#include "economy/IExperienceService.h"
#include "trash/IPlayerTrashStorage.h"
#include "trash/TrashCatalog.h"

#include <stdexcept>

namespace game {

bool AccessCondition::IsConditionMet(IPlayerTrashStorage& trashStorage, IExperienceService& expService) const {
    switch (ConditionType) {
        case Type::GetLevel:
            // Reaching the amount is enough: a condition of level 5 is met at level 5.
            return expService.CurrentLevel() >= NecessaryAmount;
        case Type::CollectTrash:
            if (!TrashModelPair || !TrashModelPair->Config)
                throw std::invalid_argument("TrashModelPair is not assigned for condition");
            return trashStorage.GetCollectedTrashTotalAmount(TrashModelPair->Config->Type) >= NecessaryAmount;
        // None ends here as well, so a condition left without a type throws instead of counting as
        // met.
        default:
            throw std::invalid_argument("ConditionType isn`t correct");
    }
}

// A unit without conditions is open from the start. The check stops at the first unmet condition,
// so a faulty one behind it does not throw until those before it are met.
bool SpawnerUnitData::IsAllConditionsMet(IPlayerTrashStorage& trashStorage, IExperienceService& expService) const {
    for (auto& c : Conditions)
        if (!c.IsConditionMet(trashStorage, expService)) return false;
    return true;
}

CompositeSpawnerData CompositeSpawnerData::Read(const ContentNode& node, const TrashCatalog& catalog) {
    CompositeSpawnerData data;
    const std::string typeName = node.Field("type").AsString();
    if (auto t = ParseSpawnerType(typeName))
        data.Type = *t;
    else
        node.Field("type").Problem("unknown spawner type '" + typeName + "'");
    // Yields null for an unknown name. The plan keeps the catalog's pointers, not copies, so the
    // pairs must outlive it.
    auto pairOf = [&](const ContentNode& n) -> const TrashModelPair* {
        const std::string name = n.AsString();
        const TrashModelPair* p = catalog.FindPair(name);
        if (!p) n.Problem("unknown trash pair '" + name + "'");
        return p;
    };
    node.AllowOnly({"type", "units"});
    for (const ContentNode& u : node.Field("units").Items(1)) {
        u.AllowOnly({"pair", "maxObjects", "spawnDelay", "emptyByDefault", "hasTimer", "conditions"});
        SpawnerUnitData unit;
        unit.TrashModelPair = pairOf(u.Field("pair"));
        // The upper bound passed here keeps the value well within 32 bits, so the cast loses
        // nothing.
        unit.MaxObjectsAmount = static_cast<std::int32_t>(u.Field("maxObjects").AsInt64(1, 1000));
        unit.SpawnDelay = static_cast<float>(u.Field("spawnDelay").AsDouble(0.1, 1e6));
        // Both flags may be left out and then count as false.
        unit.EmptyByDefault = u.Has("emptyByDefault") ? u.Field("emptyByDefault").AsBool() : false;
        unit.HasTimer = u.Has("hasTimer") ? u.Field("hasTimer").AsBool() : false;
        if (u.Has("conditions")) {
            for (const ContentNode& c : u.Field("conditions").Items()) {
                c.AllowOnly({"type", "pair", "amount"});
                // Starts as None and keeps that when the type name is unknown.
                AccessCondition cond;
                const std::string kind = c.Field("type").AsString();
                if (kind == "GetLevel")
                    cond.ConditionType = ISpawnerCondition::Type::GetLevel;
                else if (kind == "CollectTrash")
                    cond.ConditionType = ISpawnerCondition::Type::CollectTrash;
                else
                    c.Field("type").Problem("unknown condition type '" + kind + "'");
                // The pair is read for CollectTrash alone; a level condition may name one, but it
                // is ignored and the pointer stays null.
                if (cond.ConditionType == ISpawnerCondition::Type::CollectTrash) cond.TrashModelPair = pairOf(c.Field("pair"));
                cond.NecessaryAmount = static_cast<std::int32_t>(c.Field("amount").AsInt64(0, 1000000));
                unit.Conditions.push_back(cond);
            }
        }
        data.Units.push_back(std::move(unit));
    }
    return data;
}

}  // namespace game
