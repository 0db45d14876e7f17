/*
 * Drives the bot to the item chosen by the search and decides what follows. The item's collecting
 * event leads to collecting or back to searching, depending on whose collector started, and a full
 * hold leads to the exchanger. Update covers the cases without an event: a vanished item or a
 * drive that takes too long.
 */
#include "bots/BotBrainGoToTrashState.h"

#include "bots/BotBrainCollectingState.h"
#include "bots/BotBrainFindTrashState.h"
#include "bots/BotBrainFullStorageState.h"
#include "bots/BotFakeTrashStorage.h"
#include "bots/BotsConfig.h"
#include "bots/TruckBotBrain.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "trash/Trash.h"
#include "truck/TrashCollector.h"

namespace game {

void BotBrainGoToTrashState::Enter() {
    // A full hold is handled before the base Enter, so no death subscription is made for a state
    // left at once.
    if (Buffer.Storage->FreeVolume() <= 0) {
        Buffer.StateSwitcher->SwitchState<BotBrainFullStorageState>();
        return;
    }
    BotBrainState::Enter();
    _enteredAt = Buffer.RoutineRunner->GetWorld().GetTime().time;
    if (!Buffer.TargetTrash) {
        Buffer.StateSwitcher->SwitchState<BotBrainFindTrashState>();
        return;
    }
    _collectingStarted = Buffer.TargetTrash->CollectingStarted.Connect(
        [this](const TrashCollectingStartedEventArgs& e) { TrashOnCollectingStarted(e); });
    // The hold can also fill up on the way, from items other than the target.
    _storageIsFull = Buffer.Storage->StorageIsFull.Connect([this] {
        _storageIsFull.Disconnect();
        Buffer.StateSwitcher->SwitchState<BotBrainFullStorageState>();
    });
    Buffer.NavMeshAgent->SetDestination(Buffer.TargetTrash->Transform().Position());
}

void BotBrainGoToTrashState::TrashOnCollectingStarted(const TrashCollectingStartedEventArgs& e) {
    _collectingStarted.Disconnect();
    // The cast turns the bot's collector into the interface pointer the event carries, so both
    // sides compare as the same type.
    if (e.Collector == static_cast<ITrashCollector*>(Buffer.Collector))
        Buffer.StateSwitcher->SwitchState<BotBrainCollectingState>();
    else
        Buffer.StateSwitcher->SwitchState<BotBrainFindTrashState>();
}

void BotBrainGoToTrashState::Update() {
    // The item went away without a collection we saw (returned to its pool, set up elsewhere), or
    // the way to it is blocked: look for another.
    Trash* item = Buffer.TargetTrash;
    bool gone = !item || item->CurrentState() == TrashStateKind::AwaitingSetupTrashState;
    double now = Buffer.RoutineRunner->GetWorld().GetTime().time;
    // Time counts from entry, not from the last progress: entered at 100 with a limit of 20, the
    // bot gives up just after 120.
    if (gone || now - _enteredAt > BotsTuning::Of(Buffer.RoutineRunner->GetWorld()).Brain.GiveUpAfter)
        Buffer.StateSwitcher->SwitchState<BotBrainFindTrashState>();
}

void BotBrainGoToTrashState::DropSubscriptions() {
    _collectingStarted.Disconnect();
    _storageIsFull.Disconnect();
}

void BotBrainGoToTrashState::Exit(std::function<void()> onComplete) {
    DropSubscriptions();
    // Drops the rest of the route, so the agent does not keep driving to the old item.
    Buffer.NavMeshAgent->ResetPath();
    BotBrainState::Exit(std::move(onComplete));
}

void BotBrainGoToTrashState::ForceStop() {
    // Only the item and storage subscriptions: shown again, the bot enters afresh.
    DropSubscriptions();
    // The base Exit is not called here, so its death subscription has to be dropped separately.
    // The agent's path is left as it is.
    _died.Disconnect();
}

}  // namespace game
