#pragma once
// BotBrainFindTrashState: parks the bot at home and looks every half second for a spawner unit no
// other bot has claimed with an item waiting; claims it and drives there.
#include "bots/BotBrainState.h"
#include "engine/time/Routine.h"

#include <vector>

namespace game {

class CompositeSpawner;
class CompositeSpawnerUnit;

class BotBrainFindTrashState final : public BotBrainState {
public:
    using BotBrainState::BotBrainState;

    void Enter() override;
    void Exit(std::function<void()> onComplete) override;
    const char* Name() const override { return "BotBrainFindTrashState"; }

    const std::vector<CompositeSpawnerUnit*>& SpawnerUnits() const { return _spawnerUnits; }

private:
    engine::Routine Run();
    engine::Routine DependencyUpdate();
    engine::Routine Search();
    Trash* FirstWaitingItem(const CompositeSpawnerUnit& unit) const;
    bool Reachable(engine::Vec3 target) const;

    std::vector<CompositeSpawner*> _spawners;
    std::vector<CompositeSpawnerUnit*> _spawnerUnits;
    bool _isDependenciesReceived = false;
    int _updatedForLevel = -1;
    float _rememberedStoppingDistance = 0;
    engine::RoutineHandle _routine;
};

}  // namespace game
