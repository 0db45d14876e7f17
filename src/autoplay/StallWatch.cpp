/*
 * Measures the time since the player last gained something and reports when it grows too long.
 * Resource events, game events and a rising piece count all end in Progress(), which restarts the
 * clock at _lastProgress. Step() runs on each Update, looks at the storage once per LookInterval
 * and opens a stall, flagged by _inStall, that only Progress() closes.
 */
#include "autoplay/StallWatch.h"

#include "bonuses/QuestEvents.h"
#include "core/utils/GameEvents.h"
#include "economy/EconomyEvents.h"
#include "economy/GameResourcesType.h"
#include "economy/IPlayerResourceService.h"
#include "economy/ResourceAmountChangedEventArgs.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "tasks/TaskEvents.h"
#include "truck/PlayerInstanceController.h"
#include "truck/TrashStorage.h"
#include "ui/ShopEvents.h"
#include "world/LocationEvents.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

template <typename E>
void StallWatch::ProgressOn() {
    _events.push_back(GameEvents::Of<E>().Connect([this](const E&) { Progress(); }));
}

StallWatch::StallWatch(engine::World& world, PlayerInstanceController& player) : _world(world), _player(player) {
    _lastProgress = world.GetTime().unscaledTime;
    // The starting count keeps pieces already in the storage from passing as progress on the first
    // look.
    _lastPieces = player.GetTrashStorage().PiecesCount();
    _appended = player.PlayerResourceService().ResourceAppended.Subscribe([this](ResourceAmountChangedEventArgs e) {
        if (e.Type == GameResourcesType::MONEY || e.Type == GameResourcesType::EXP) Progress();
    });
    ProgressOn<TruckUpgradeBought>();
    ProgressOn<LocationOpened>();
    ProgressOn<SpawnerOpened>();
    ProgressOn<ShopPurchaseBought>();
    ProgressOn<TaskGoalReached>();
    ProgressOn<QuestCompleted>();
    _hook = world.ConnectHook(engine::LoopPhase::Update, [this] { Step(); });
}

// The handler captures this and is held by a plain token, so it is removed by hand; _player must
// still be alive here.
StallWatch::~StallWatch() { _player.PlayerResourceService().ResourceAppended.Unsubscribe(_appended); }

void StallWatch::AddDescriber(std::string name, Describer describe) {
    _describers.emplace_back(std::move(name), std::move(describe));
}

void StallWatch::Progress() {
    const double now = _world.GetTime().unscaledTime;
    // Runs before _lastProgress moves, since the log and _longest both need the old value.
    if (_inStall) {
        engine::Log::Info("[Autoplay] The stall ended after {:.0f} game seconds", now - _lastProgress);
        _inStall = false;
    }
    _longest = std::max(_longest, now - _lastProgress);
    _lastProgress = now;
}

void StallWatch::Step() {
    // Unscaled: a window that pauses play and is never closed is a stall too.
    const double now = _world.GetTime().unscaledTime;
    if (now < _nextLook) return;
    _nextLook = now + LookInterval;
    const int pieces = _player.GetTrashStorage().PiecesCount();
    if (pieces > _lastPieces) Progress();
    // Stored even when the count fell: after 10 pieces drop to 0, a rise to 1 counts as progress.
    _lastPieces = pieces;
    // With the last progress at 100, the stall opens at the first look from 280 on; _inStall then
    // keeps later looks from reporting it again.
    if (_inStall || now - _lastProgress < StallAfter) return;
    _inStall = true;
    ++_stalls;
    std::string seen;
    for (const auto& [name, describe] : _describers) seen += fmt::format("\n  {}: {}", name, describe());
    engine::Log::Warning("[Autoplay] Stalled: no progress for {:.0f} game seconds (game second {:.0f}){}", now - _lastProgress,
                         _world.GetTime().time, seen);
}

std::string StallWatch::Summary() const {
    // _longest moves only in Progress(), so the stretch still running is compared too: 40 recorded
    // and 90 running gives 90.
    const double current = _world.GetTime().unscaledTime - _lastProgress;
    return fmt::format("stalls={} longest without progress={:.0f} s", _stalls, std::max(_longest, current));
}

}  // namespace game
