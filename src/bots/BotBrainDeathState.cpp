/*
 * Plays a bot's death as a routine: an explosion at the body, release of what the bot had claimed
 * or targeted, a shrink to nothing, then the OnBotDie callback. Exit undoes the visible part, so
 * the body can be shown again at full size.
 */
#include "bots/BotBrainDeathState.h"

#include "bots/BotClaimedUnits.h"
#include "bots/BotsConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tweens/TransformTweens.h"
#include "truck/MovementCoreAgent.h"
#include "truck/TrashCollector.h"

#include <memory>

namespace game {

void BotBrainDeathState::Enter() {
    // Ends a death still running from an earlier Enter, which could otherwise report the bot dead
    // twice.
    Buffer.RoutineRunner->StopRoutine(_routine);
    _routine = Buffer.RoutineRunner->StartRoutine(DeathRoutine());
}

engine::Routine BotBrainDeathState::DeathRoutine() {
    engine::Transform& body =
        Buffer.MovementCoreAgent ? Buffer.MovementCoreAgent->Transform() : Buffer.RoutineRunner->transform();
    engine::World& world = Buffer.RoutineRunner->GetWorld();
    if (Buffer.ExplosionEffect) {
        engine::GameObject& effect = world.Instantiate("BotExplosion", Buffer.ExplosionEffect);
        effect.transform().SetPosition(body.Position());
    }
    // A dead bot's claim would keep that unit from every other bot for the rest of the run.
    if (Buffer.ClaimedUnits) Buffer.ClaimedUnits->Release(Buffer.TargetUnit);
    Buffer.TargetUnit = nullptr;
    Buffer.TargetTrash = nullptr;
    if (Buffer.Collector) Buffer.Collector->Reset();
    // Shared by the tween's callback and the waiting routine, so it stays valid whichever of them
    // ends first.
    auto finished = std::make_shared<bool>(false);
    _tween = engine::DOScale(body, 0.0f, BotsTuning::Of(world).Brain.ShrinkDuration).OnComplete([finished] { *finished = true; });
    engine::WaitUntil shrunk([finished] { return *finished; });
    co_await shrunk;
    if (Buffer.OnBotDie) Buffer.OnBotDie();
}

void BotBrainDeathState::Exit(std::function<void()> onComplete) {
    // Stopped before its last step, the routine never calls OnBotDie.
    Buffer.RoutineRunner->StopRoutine(_routine);
    // Killed before the scale is restored, or a running shrink would overwrite it.
    _tween.Kill();
    engine::Transform& body =
        Buffer.MovementCoreAgent ? Buffer.MovementCoreAgent->Transform() : Buffer.RoutineRunner->transform();
    body.SetLocalScale({1, 1, 1});
    if (onComplete) onComplete();
}

}  // namespace game
