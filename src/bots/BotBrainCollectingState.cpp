/*
 * Holds the bot at its target item until the item reports that collecting has stopped, then picks
 * the next state by the free volume left in the hold. The item's event drives the change, so this
 * state has no update of its own. Without a target it goes straight back to searching.
 */
#include "bots/BotBrainCollectingState.h"

#include "bots/BotBrainFindTrashState.h"
#include "bots/BotBrainFullStorageState.h"
#include "bots/BotFakeTrashStorage.h"
#include "bots/TruckBotBrain.h"
#include "engine/physics/NavMeshAgent.h"
#include "trash/Trash.h"

namespace game {

void BotBrainCollectingState::Enter() {
    BotBrainState::Enter();
    if (!Buffer.TargetTrash) {
        Buffer.StateSwitcher->SwitchState<BotBrainFindTrashState>();
        return;
    }
    _collectingStopped = Buffer.TargetTrash->CollectingStopped.Connect([this](const TrashCollectingStoppedEventArgs&) {
        // Dropped before the switch, so this item cannot trigger a second one.
        _collectingStopped.Disconnect();
        if (Buffer.Storage->FreeVolume() <= 0)
            Buffer.StateSwitcher->SwitchState<BotBrainFullStorageState>();
        else
            Buffer.StateSwitcher->SwitchState<BotBrainFindTrashState>();
    });
    Buffer.NavMeshAgent->SetDestination(Buffer.TargetTrash->Transform().Position());
}

void BotBrainCollectingState::Exit(std::function<void()> onComplete) {
    engine::NavMeshAgent& agent = *Buffer.NavMeshAgent;
    // Making the agent's own position its destination ends the drive to the item.
    agent.SetDestination(agent.transform().Position());
    _collectingStopped.Disconnect();
    BotBrainState::Exit(std::move(onComplete));
}

void BotBrainCollectingState::ForceStop() { _collectingStopped.Disconnect(); }

}  // namespace game
