#pragma once
// QuestBuilder: the quests of one location: random ones on a timer while fewer than the maximum
// are active, and the prepared ones the tutorial asks for by id.
#include "bonuses/ItemPosition.h"
#include "bonuses/NpcQuestId.h"
#include "bonuses/PreparedQuestData.h"
#include "core/utils/AssetReference.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <deque>
#include <functional>
#include <vector>

namespace game {

class BonusObjectsPool;
class GameLocation;
class NpcQuest;
struct NpcQuestConfig;

class QuestBuilder final : public engine::Component {
public:
    engine::Event<NpcQuest&> QuestSpawned;

    // Authored.
    void SetSpawnTimings(std::vector<float> timings) { _spawnTimings = std::move(timings); }
    void SetMaxQuestsAmount(int amount) { _maxQuestsAmount = amount; }
    void SetPlacementLocation(GameLocation* location) { _placementLocation = location; }
    void SetQuestReference(ComponentReference<NpcQuest> reference) { _questReference = std::move(reference); }
    void AddPreparedQuest(PreparedQuestData data) { _preparedQuests.push_back(data); }
    void AddNpcPosition(engine::Transform& t) { _npcPositions.push_back({&t, false}); }
    void AddBonusPosition(engine::Transform& t) { _bonusPositions.push_back({&t, false}); }
    void AddQuestConfig(const NpcQuestConfig& config) { _questConfigs.push_back(&config); }

    // By the container: the pool of quest objects; spawning starts once the quest template loaded.
    void Initialize(BonusObjectsPool& pool);
    bool IsInitialized() const { return _isInitialized; }

    // One quest: RandomQuest from the random configs and spots, any other id from the prepared
    // quests; throws "Quest ID is None" for None. Waits until the builder is initialized.
    void InstantiateQuestById(NpcQuestId id, std::function<void()> onCompletedCallback);
    void StartSpawn();
    void StopSpawn();

    const std::vector<NpcQuest*>& ActiveQuests() const { return _activeQuests; }
    GameLocation* PlacementLocation() const { return _placementLocation; }
    const std::vector<float>& SpawnTimings() const { return _spawnTimings; }
    int MaxQuestsAmount() const { return _maxQuestsAmount; }
    int SpawnAmount() const { return _spawnAmount; }
    bool IsSpawning() const { return _spawnRoutine.IsRunning(); }
    int QuestsCompleted() const { return _questsCompleted; }
    const std::deque<ItemPosition>& NpcPositions() const { return _npcPositions; }
    const std::deque<ItemPosition>& BonusPositions() const { return _bonusPositions; }

private:
    engine::Routine InitializeRoutine();
    engine::Routine SpawnRoutine();
    engine::Routine CreateQuest(NpcQuestId id, std::function<void()> onCompletedCallback);
    void MakeQuest(NpcQuestId id, std::function<void()> onCompletedCallback);
    void OnQuestCompleted(NpcQuest& quest);

    std::vector<float> _spawnTimings{60, 120, 300, 520};
    int _maxQuestsAmount = 2;
    GameLocation* _placementLocation = nullptr;
    ComponentReference<NpcQuest> _questReference;
    std::deque<PreparedQuestData> _preparedQuests;  // deques: quests keep pointers to the spots
    std::deque<ItemPosition> _npcPositions;
    std::deque<ItemPosition> _bonusPositions;
    std::vector<const NpcQuestConfig*> _questConfigs;

    BonusObjectsPool* _questPool = nullptr;
    bool _isInitialized = false;
    bool _isSpawnerDisabled = false;
    int _spawnAmount = 0;
    int _questsCompleted = 0;
    std::vector<NpcQuest*> _activeQuests;
    std::vector<std::pair<NpcQuest*, engine::ScopedConnection>> _completedConnections;
    engine::RoutineHandle _spawnRoutine;
};

}  // namespace game
