/*
 * Sends a full bot to be emptied and lets it search again after a random pause. The storage's
 * unload event drives the sequence: whoever triggers the unload, the handler starts the pause and
 * its end switches to the search. Update is the fallback that unloads the bot itself when it has
 * stood near the exchanger long enough.
 */
#include "bots/BotBrainFullStorageState.h"

#include "bots/BotBrainFindTrashState.h"
#include "bots/BotFakeTrashStorage.h"
#include "bots/BotsConfig.h"
#include "bots/TruckBotBrain.h"
#include "engine/base/Log.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "world/ExchangerInteractiveObject.h"
#include "world/GameLocation.h"
#include "world/LocationController.h"

namespace game {

BotBrainFullStorageState::BotBrainFullStorageState(StatesDataBuffer& buffer) : BotBrainState(buffer) {
    GameLocation* home = buffer.LocationController ? buffer.LocationController->GetLocation(LocationType::POLYGON) : nullptr;
    auto exchangers =
        home ? home->GetInteractiveObjects<ExchangerInteractiveObject>() : std::vector<ExchangerInteractiveObject*>{};
    if (!exchangers.empty())
        _exchanger = exchangers.front();
    else
        engine::Log::Warning("[TruckBotBrain] The home location has no exchanger: full bots wait at home");
}

void BotBrainFullStorageState::Enter() {
    // Checked before anything is subscribed: a hold with room goes straight back to searching.
    if (Buffer.Storage->FreeVolume() > 0) {
        Buffer.StateSwitcher->SwitchState<BotBrainFindTrashState>();
        return;
    }
    BotBrainState::Enter();
    // Negative means the bot is not near the exchanger; a time from an earlier visit must not
    // count.
    _nearSince = -1;
    _unloaded = Buffer.Storage->StorageUnloaded.Connect([this] {
        // Handles one unload per entry. The dropped connection also tells Update that the unload
        // has happened.
        _unloaded.Disconnect();
        engine::World& world = Buffer.RoutineRunner->GetWorld();
        // The bound is exclusive, hence the + 1: a maximum of 3 gives 0, 1, 2 or 3 seconds.
        int seconds = world.Rng().Range(0, BotsTuning::Of(world).Brain.MaxWaitAfterUnload + 1);
        _routine = Buffer.RoutineRunner->StartRoutine(WaitThenSearch(seconds));
    });
    Buffer.NavMeshAgent->SetDestination(_exchanger ? _exchanger->ExchangeAreaCenter() : Buffer.DefaultPosition);
}

engine::Routine BotBrainFullStorageState::WaitThenSearch(int seconds) {
    co_await engine::WaitForSeconds(seconds);
    Buffer.StateSwitcher->SwitchState<BotBrainFindTrashState>();
}

void BotBrainFullStorageState::Update() {
    if (!_exchanger || !_unloaded.Connected()) return;
    engine::Vec3 d = _exchanger->ExchangeAreaCenter() - Buffer.NavMeshAgent->transform().Position();
    // Height is ignored, so only the distance along the ground counts.
    d.y = 0;
    double now = Buffer.RoutineRunner->GetWorld().GetTime().time;
    const BotsTuning::BrainTuning& brain = BotsTuning::Of(Buffer.RoutineRunner->GetWorld()).Brain;
    if (engine::Magnitude(d) > brain.UnloadFallbackDistance) {
        // Moving out of range restarts the count, so the stay must be unbroken.
        _nearSince = -1;
        return;
    }
    if (_nearSince < 0) _nearSince = now;
    // With a limit of 2 seconds, a bot near since 10.0 unloads at 12.0. Unload raises the event
    // connected in Enter, which starts the pause.
    if (now - _nearSince >= brain.UnloadFallbackAfter) Buffer.Storage->Unload(UnloadReason::SELLING);
}

void BotBrainFullStorageState::Exit(std::function<void()> onComplete) {
    _unloaded.Disconnect();
    Buffer.RoutineRunner->StopRoutine(_routine);
    BotBrainState::Exit(std::move(onComplete));
}

}  // namespace game
