/*
 * Creates quests from pooled objects and takes them back when they end. Initialization loads the
 * quest template, then starts a timed loop that asks for random quests until the maximum is
 * active; requests by id made earlier wait for the same flag. Both paths meet in MakeQuest, which
 * picks a config and two spots, sets the quest up and listens for its completion. That completion
 * returns the object to the pool and restarts the loop if it had run out.
 */
#include "bonuses/QuestBuilder.h"

#include "bonuses/BonusObjectsPool.h"
#include "bonuses/Character.h"
#include "bonuses/NpcQuest.h"
#include "bonuses/NpcQuestConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <stdexcept>

namespace game {

void QuestBuilder::Initialize(BonusObjectsPool& pool) {
    if (_questPool) return;  // the installer and the scene injection both hand it over
    _questPool = &pool;
    StartRoutine(InitializeRoutine());
}

engine::Routine QuestBuilder::InitializeRoutine() {
    BonusObjectsPool* pool = _questPool;
    AssetReference reference = _questReference;
    if (!pool->IsPrepared(reference)) {
        pool->PrepareAsset(reference);
        engine::WaitUntil ready([pool, reference] { return pool->IsPrepared(reference); });
        co_await ready;
    }
    _isInitialized = true;
    // StopSpawn() may have come while the template was loading; the builder still becomes
    // initialized, so quests requested by id can be made, but the timer stays off.
    if (!_isSpawnerDisabled) StartSpawn();
}

void QuestBuilder::StartSpawn() {
    _isSpawnerDisabled = false;
    _spawnRoutine = StartRoutine(SpawnRoutine());
}

engine::Routine QuestBuilder::SpawnRoutine() {
    while (static_cast<int>(_activeQuests.size()) < _maxQuestsAmount && !_spawnTimings.empty()) {
        // The wait follows the number of spawn attempts so far, and the last timing repeats: with
        // 60, 120, 300, 520, a count of 0 waits 60 s, 2 waits 300 s, and 7 is clamped to index 3,
        // so 520 s. The count survives a restart of the routine.
        int index = std::clamp(_spawnAmount, 0, static_cast<int>(_spawnTimings.size()) - 1);
        engine::WaitForSeconds wait(_spawnTimings[index]);
        co_await wait;
        // Counts the attempt even if MakeQuest finds no free config or spot.
        ++_spawnAmount;
        InstantiateQuestById(NpcQuestId::RandomQuest, {});
    }
}

void QuestBuilder::StopSpawn() {
    _isSpawnerDisabled = true;
    StopRoutine(_spawnRoutine);
    // A stopped quest is released everywhere: it lets go of the player and leaves the active list
    // (back to the pool), so neither the player nor the maximum stays locked until a restart.
    std::vector<NpcQuest*> stopped;
    // The list is emptied and the completion handlers dropped before ForceStop(), so stopping a
    // quest neither counts as completing it nor restarts the spawner.
    stopped.swap(_activeQuests);
    _completedConnections.clear();
    for (NpcQuest* quest : stopped) {
        quest->ForceStop();
        quest->gameObject().SetActive(false);
        _questPool->Return(static_cast<const AssetReference&>(_questReference), quest->gameObject());
    }
}

void QuestBuilder::InstantiateQuestById(NpcQuestId id, std::function<void()> onCompletedCallback) {
    if (id == NpcQuestId::None) throw std::invalid_argument("Quest ID is None");
    if (_isInitialized)
        MakeQuest(id, std::move(onCompletedCallback));
    else
        StartRoutine(CreateQuest(id, std::move(onCompletedCallback)));
}

engine::Routine QuestBuilder::CreateQuest(NpcQuestId id, std::function<void()> onCompletedCallback) {
    engine::WaitUntil ready([this] { return _isInitialized; });
    co_await ready;
    MakeQuest(id, std::move(onCompletedCallback));
}

void QuestBuilder::MakeQuest(NpcQuestId id, std::function<void()> onCompletedCallback) {
    const NpcQuestConfig* config = nullptr;
    ItemPosition* npcSpot = nullptr;
    ItemPosition* bonusSpot = nullptr;
    engine::Random& rng = GetWorld().Rng();
    if (id == NpcQuestId::RandomQuest) {
        std::vector<const NpcQuestConfig*> configs;
        for (const NpcQuestConfig* c : _questConfigs) {
            // Compared by character, not by quest id: a config is passed over while an active
            // quest, random or prepared, uses the same character.
            bool taken = std::any_of(_activeQuests.begin(), _activeQuests.end(), [c](NpcQuest* q) {
                return q->Config() && q->Config()->GetCharacterId() == c->GetCharacterId();
            });
            if (!taken) configs.push_back(c);
        }
        std::vector<ItemPosition*> npcs;
        for (auto& p : _npcPositions)
            if (!p.IsOccupied) npcs.push_back(&p);
        if (configs.empty() || npcs.empty()) return;
        config = configs[rng.Range(0, static_cast<int>(configs.size()))];
        npcSpot = npcs[rng.Range(0, static_cast<int>(npcs.size()))];
        // Starts below zero so that even a spot at distance 0 qualifies; free spots 10, 40 and 25
        // away give the second, and of equal distances the first wins.
        float farthest = -1;
        for (auto& p : _bonusPositions) {
            if (p.IsOccupied) continue;
            float d = glm::length(p.Transform->Position() - npcSpot->Transform->Position());
            if (d > farthest) {
                farthest = d;
                bonusSpot = &p;
            }
        }
        if (!bonusSpot) return;
    } else {
        for (auto& prepared : _preparedQuests)
            if (prepared.QuestConfig && prepared.QuestConfig->QuestId == id) {
                config = prepared.QuestConfig;
                npcSpot = &prepared.NpcPosition;
                bonusSpot = &prepared.BonusSpawnPosition;
                break;
            }
        if (!config) {
            engine::Log::Warning("[QuestBuilder] No prepared quest {}", ToString(id));
            return;
        }
    }
    engine::GameObject* object = _questPool->Get(static_cast<const AssetReference&>(_questReference));
    NpcQuest* quest = object ? object->GetComponent<NpcQuest>() : nullptr;
    if (!quest) {
        engine::Log::Error("[QuestBuilder] The quest template gave no quest");
        return;
    }
    object->SetActive(true);
    object->transform().SetParent(&transform(), false);
    quest->Setup(*config, *npcSpot, *bonusSpot, _placementLocation, std::move(onCompletedCallback),
                 [this, quest] { QuestSpawned.Invoke(*quest); });
    _activeQuests.push_back(quest);
    _completedConnections.emplace_back(quest, quest->QuestCompleted.Connect([this](NpcQuest& q) { OnQuestCompleted(q); }));
}

void QuestBuilder::OnQuestCompleted(NpcQuest& quest) {
    ++_questsCompleted;
    std::erase_if(_completedConnections, [&quest](const auto& c) { return c.first == &quest; });
    quest.gameObject().SetActive(false);
    std::erase(_activeQuests, &quest);
    _questPool->Return(static_cast<const AssetReference&>(_questReference), quest.gameObject());
    // With a maximum of 2 and two active quests the loop has ended; one completion leaves 1, so a
    // new loop is needed. A routine still waiting is left alone, since a second one would spawn in
    // parallel.
    if (!_spawnRoutine.IsRunning() && !_isSpawnerDisabled) StartSpawn();
}

}  // namespace game
