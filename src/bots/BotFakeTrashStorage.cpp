/*
 * Keeps a bot's collected items as model pairs, one unit of volume each, and turns them back into
 * real trash when dropped. Adding and unloading raise the events the brain's states wait for. A
 * drop removes the newest pair first, then places a pooled piece at once or waits in a routine
 * until its model is ready. Either way the piece is closed to bots and goes back to the pool after
 * a completed collection.
 */
#include "bots/BotFakeTrashStorage.h"

#include "bots/BotsConfig.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/tweens/TransformTweens.h"
#include "trash/ITrashPool.h"
#include "trash/Trash.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace game {

namespace {
// Hands a dropped piece back to the pool once the player has collected it; other stops (the
// player drove off mid-collection) leave it lying for later.
void ReturnWhenCollected(Trash& trash, ITrashPool& pool, std::string modelRef) {
    // The handler needs its own token to unsubscribe, but the token exists only once Subscribe
    // returns. The shared holder is captured first and filled by the assignment.
    auto token = std::make_shared<engine::EventToken>(0);
    Trash* t = &trash;
    *token = trash.CollectingStopped.Subscribe([t, &pool, modelRef, token](const TrashCollectingStoppedEventArgs& e) {
        if (e.Reason != ReasonStoppingCollecting::COLLECTING_COMPLETED) return;
        t->CollectingStopped.Unsubscribe(*token);
        pool.ReturnTrash(modelRef, *t);
    });
}

// The pair is taken by value, so the routine owns its copy after the hold has dropped the
// original.
engine::Routine DropWhenReady(ITrashPool* pool, TrashModelPair pair, engine::Transform* bot, engine::Vec3 offset) {
    const std::string* ref = &pair.ModelRef;
    engine::WaitUntil ready([pool, ref] { return pool->PrepareAsset(*ref); });
    co_await ready;
    Trash& trash = pool->NewTrash(pair.ModelRef, nullptr);
    trash.RemoveCollectingLayer(CollectingLayer::BOT);
    trash.Setup(pair);
    ReturnWhenCollected(trash, *pool, pair.ModelRef);
    // Read after the wait, so the piece jumps from where the bot is now, not from where it was
    // rammed.
    engine::Vec3 from = bot->Position();
    trash.transform().SetPosition(from);
    engine::DOJump(trash.transform(), from + offset, 5.0f, 1, 0.5f);
}
}  // namespace

void BotFakeTrashStorage::Initialize(ITrashPool& trashPool, engine::Transform& truckTransform, engine::Component& runner,
                                     const engine::IClock& clock) {
    _trashPool = &trashPool;
    _truckTransform = &truckTransform;
    _runner = &runner;
    _clock = &clock;
    _trashInside.reserve(20);
}

TrashContent BotFakeTrashStorage::Unload(UnloadReason) {
    TrashContent content;
    for (const TrashModelPair& pair : _trashInside) {
        // A pair without a config has no kind to count under; it is left out of the result but
        // still leaves the hold.
        if (!pair.Config) continue;
        // Counts by config in order of first appearance: A, B, A gives (A, 2), (B, 1).
        auto it = std::find_if(content.begin(), content.end(), [&](const auto& entry) { return entry.first == pair.Config; });
        if (it == content.end())
            content.emplace_back(pair.Config, 1);
        else
            ++it->second;
    }
    // Emptied before the event, so listeners already see the free volume.
    _trashInside.clear();
    StorageUnloaded.Invoke();
    return content;
}

bool BotFakeTrashStorage::TryAddTrash(const TrashCollectingStoppedEventArgs& e) {
    if (e.Trash) _trashInside.push_back(e.Trash->TrashModelPair());
    Replenished.Invoke();
    // Checked after adding, and nothing is refused: with a volume of 3, the third item raises this
    // event, and so does each further one.
    if (FreeVolume() <= 0) StorageIsFull.Invoke();
    return true;
}

void BotFakeTrashStorage::ForceAddTrash(const TrashCollectingStoppedEventArgs&) {
    throw std::logic_error("The method or operation is not implemented.");
}

// Not a plain query: a true result starts a new drop interval, so asking without dropping uses up
// the next drop.
bool BotFakeTrashStorage::CanDrop() {
    if (_trashInside.empty() || !_clock || !_runner) return false;
    engine::DateTime now = _clock->UtcNow();
    if (now - _lastDropTime < engine::SecondsToDuration(BotsTuning::Of(_runner->GetWorld()).TruckBot.MinDropInterval))
        return false;
    _lastDropTime = now;
    return true;
}

Trash* BotFakeTrashStorage::DropTrash(const engine::Vec3& relativePosition) {
    if (!CanDrop() || !_trashPool || !_truckTransform) return nullptr;
    // Taken out before any wait, so a second drop can never hand out the same item.
    TrashModelPair pair = _trashInside.back();
    _trashInside.pop_back();
    // Counts pieces still waiting for their model too, so it can run ahead of the trash in the
    // world.
    ++_drops;
    engine::Vec3 from = _truckTransform->Position();
    // The null returned below after starting the wait therefore does not mean the item is still in
    // the hold.
    if (_trashPool->PrepareAsset(pair.ModelRef)) return PlaceDropped(pair, from, from + relativePosition);
    // The dropped piece outlives the bot: the wait runs on the bot, the piece belongs to the pool.
    if (_runner) _runner->StartRoutine(DropWhenReady(_trashPool, pair, _truckTransform, relativePosition));
    return nullptr;
}

// Mirrors the steps of DropWhenReady for a model that is ready; a change to how pieces are set up
// belongs in both.
Trash* BotFakeTrashStorage::PlaceDropped(const TrashModelPair& pair, const engine::Vec3& from, const engine::Vec3& to) {
    Trash& trash = _trashPool->NewTrash(pair.ModelRef, nullptr);
    trash.RemoveCollectingLayer(CollectingLayer::BOT);
    trash.Setup(pair);
    ReturnWhenCollected(trash, *_trashPool, pair.ModelRef);
    trash.transform().SetPosition(from);
    engine::DOJump(trash.transform(), to, 5.0f, 1, 0.5f);
    return &trash;
}

}  // namespace game
