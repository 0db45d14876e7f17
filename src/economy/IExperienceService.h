/*
 * Lets callers grant experience, read the level and listen for changes without knowing how totals
 * are stored. The events are public members of the base, so an implementation raises them and
 * subscribers need only this interface.
 */
#pragma once
// IExperienceService: the player's total experience, the level derived from it, and its events.
#include "economy/ExperienceAppendedData.h"
#include "economy/ModifiersHandler.h"
#include "engine/base/Event.h"

#include <cstdint>

namespace game {

class IExperienceService {
public:
    virtual ~IExperienceService() = default;

    engine::Event<> LevelChanged;
    engine::Event<ExperienceAppendedData> ExperienceAppended;
    engine::Event<bool> ViewsUpdate;  // isBounceEffectNeed

    virtual int CurrentLevel() = 0;
    virtual ModifiersHandler& Modifiers() = 0;
    virtual std::int64_t GetExperienceForSpecificLevel(int level) const = 0;
    virtual std::int64_t GetReceivedExperienceForNextLevel() = 0;
    virtual std::int64_t GetTotalExperienceForLevel(int level) const = 0;
    virtual void ResetExperience() = 0;
    // With isNeedUpdateView false, ExperienceService raises ExperienceAppended at once but leaves
    // LevelChanged and ViewsUpdate until UpdateViews is called.
    virtual void AppendExperience(ExperienceAppendedData data, bool isNeedUpdateView) = 0;
    virtual void UpdateViews(bool isBounceEffectNeed) = 0;
};

}  // namespace game
