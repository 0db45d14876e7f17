#pragma once
// GameTaskDataLocationSpawners: progress is the number of spawner units open to the player in the
// listed locations (all locations when the list is empty), counted from the spawners themselves.
#include "tasks/GameTaskData.h"
#include "world/LocationType.h"

#include <vector>

namespace game {

class GameLocation;

class GameTaskDataLocationSpawners final : public GameTaskData {
public:
    std::vector<LocationType> _locations;

    const char* KindName() const override { return "LocationSpawners"; }
    // Ready once every listed location exists, is initialised and its spawners made their units,
    // so the first count already holds the units opened in earlier runs.
    bool IsInitialized(const GameTaskActionsArgs& args) const override;
    double GetTaskProgress(const GameTaskActionsArgs& args) override;

protected:
    void AttachToSource(const GameTaskActionsArgs& args) override;

private:
    std::vector<GameLocation*> Locations(const GameTaskActionsArgs& args) const;
};

}  // namespace game
