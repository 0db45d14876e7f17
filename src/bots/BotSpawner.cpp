/*
 * Keeps a population of bots under numbers from 0 to MaxBots - 1. A number is taken while its bot
 * is in _activeBots or waits in _pendingIds, and bots are made only for numbers found in neither.
 * Initialize has to come first, as it supplies what CreateBot needs; after that level-ups add
 * bots, and each death moves a number to the waiting list until its routine brings it back. The
 * hidden and frozen states apply to live bots and to those made later.
 */
#include "bots/BotSpawner.h"

#include "bots/BotsConfig.h"
#include "bots/TruckBot.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "truck/PlayerInstanceController.h"

#include <algorithm>

namespace game {

void BotSpawner::Initialize(LocationController& locationController, PlayerInstanceController& player, ITrashPool& trashPool,
                            IVibrationService* vibration) {
    if (_initialized) return;
    _initialized = true;
    _locationController = &locationController;
    _player = &player;
    _trashPool = &trashPool;
    _vibration = vibration;
    _levelChanged = player.ExperienceService().LevelChanged.Connect([this] { PlayerOnLevelChanged(); });
    if (_isActive) Spawn();
}

void BotSpawner::Spawn() {
    // With a limit of 3, level 2 asks for numbers 0 and 1, and level 7 for 0 to 2.
    int count = std::clamp(_player->ExperienceService().CurrentLevel(), 0, BotsTuning::Of(GetWorld()).Spawner.MaxBots);
    for (int id = 0; id < count; ++id)
        if (!IdInUse(id)) CreateBot(id);
}

bool BotSpawner::IdInUse(int id) const {
    if (std::find(_pendingIds.begin(), _pendingIds.end(), id) != _pendingIds.end()) return true;
    return std::any_of(_activeBots.begin(), _activeBots.end(), [id](TruckBot* b) { return b->Id() == id; });
}

int BotSpawner::FreeId() const {
    for (int id = 0, most = BotsTuning::Of(GetWorld()).Spawner.MaxBots; id < most; ++id)
        if (!IdInUse(id)) return id;
    return -1;
}

TruckBot* BotSpawner::CreateBot(int id) {
    if (!_template || !_locationController || !_trashPool) return nullptr;
    engine::GameObject* object = nullptr;
    // The pointer is set only if Instantiate returns, so a build that fails leaves it null for the
    // check below.
    engine::World::Guard("BotSpawner.CreateBot",
                         [&] { object = &GetWorld().Instantiate("TruckBot" + std::to_string(id), _template); });
    TruckBot* bot = object ? object->GetComponent<TruckBot>() : nullptr;
    if (!bot) {
        engine::Log::Error("[BotSpawner] The bot template has no TruckBot");
        if (object) GetWorld().Destroy(*object);
        return nullptr;
    }
    object->transform().SetPositionAndRotation(_defaultPosition, engine::QuatIdentity());
    // Hidden before its brain starts: a bot made while the tutorial hides them never shows.
    if (!_isActive) object->SetActive(false);
    bot->Initialize(*_locationController, _defaultPosition, id, _player, *_trashPool, _vibration, &_claimedUnits);
    // FreezeBots reaches only bots already listed, so one made during a freeze has to be stopped
    // here.
    if (_frozen) bot->Brain().StopMovement();
    _activeBots.push_back(bot);
    _botConnections.push_back(bot->Die.Connect([this](TruckBot& b) { BotOnDie(b); }));
    _botConnections.push_back(bot->Rammed.Connect([this](TruckBot&) { ++_rams; }));
    _botConnections.push_back(bot->LoadSold.Connect([this](TruckBot&) { ++_loadsSold; }));
    BotCreated.Invoke(*bot);
    return bot;
}

void BotSpawner::PlayerOnLevelChanged() {
    // Dead bots waiting to respawn count: their number comes back, never a fourth bot.
    int bots = static_cast<int>(_activeBots.size() + _pendingIds.size());
    // Two live bots and one waiting already fill a limit of 3, so further levels have nothing to
    // add.
    if (bots >= BotsTuning::Of(GetWorld()).Spawner.MaxBots) {
        _levelChanged.Disconnect();
        return;
    }
    int id = FreeId();
    if (id >= 0) CreateBot(id);
}

void BotSpawner::BotOnDie(TruckBot& bot) {
    ++_kills;
    std::erase(_activeBots, &bot);
    int id = bot.Id();
    // Reserved before the routine starts, so a level-up during the delay picks another number.
    _pendingIds.push_back(id);
    StartRoutine(Respawn(id));
}

engine::Routine BotSpawner::Respawn(int id) {
    co_await engine::WaitForSeconds(_respawnDelay);
    // The number has to leave the waiting list first, or IdInUse would find it and block the
    // respawn.
    std::erase(_pendingIds, id);
    if (!IdInUse(id)) CreateBot(id);
}

void BotSpawner::SetActive(bool active) {
    if (active == _isActive) return;
    _isActive = active;
    if (_activeBots.empty() && _initialized) Spawn();
    for (TruckBot* bot : _activeBots) bot->gameObject().SetActive(active);
}

void BotSpawner::FreezeBots() {
    if (_frozen) return;
    _frozen = true;
    for (TruckBot* bot : _activeBots) bot->Brain().StopMovement();
}

void BotSpawner::UnfreezeBots() {
    if (!_frozen) return;
    _frozen = false;
    for (TruckBot* bot : _activeBots) bot->Brain().ResumeMovement();
}

void BotSpawner::OnDestroy() {
    _levelChanged.Disconnect();
    _botConnections.clear();
}

}  // namespace game
