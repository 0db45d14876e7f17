#pragma once
// GameTaskDataVisitLocation: progress is the visit count of one location; only the first visit
// is reported, later ones do not re-evaluate the task.
#include "tasks/GameTaskData.h"
#include "world/LocationType.h"

namespace game {

class GameLocation;

class GameTaskDataVisitLocation final : public GameTaskData {
public:
    LocationType _locationType = LocationType::NONE;

    const char* KindName() const override { return "VisitLocation"; }
    // The location's own readiness (a world without it never becomes ready).
    bool IsInitialized(const GameTaskActionsArgs& args) const override;
    double GetTaskProgress(const GameTaskActionsArgs& args) override;

protected:
    void AttachToSource(const GameTaskActionsArgs& args) override;

private:
    GameLocation* Location(const GameTaskActionsArgs& args) const;
};

}  // namespace game
