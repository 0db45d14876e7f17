#pragma once
// BonusSpawner: a spot in the world where a bonus appears; keeps the bonus object for its next
// appearance and remembers a one-time bonus's completion in the save.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

#include <functional>
#include <string>

namespace game {

class BonusObjectsPool;
class DefaultBonus;
class IDataProvider;
struct TrashBonusConfig;

class BonusSpawner : public engine::Component {
public:
    static constexpr const char* WasCompletedPrefix = "BonusSpawner.WasCompleted_";

    engine::Event<BonusSpawner&> BonusCollected;

    // Authored: the bonus shown here.
    void SetBonusConfig(const TrashBonusConfig* config) { BonusConfig = config; }

    void Initialize(BonusObjectsPool& pool, IDataProvider& dataProvider);
    bool IsInitialized() const { return _pool != nullptr && _dataProvider != nullptr; }

    // Makes the bonus appear here; `callback` runs once it stands (not at all when it cannot).
    void InstantiateBonus(std::function<void()> callback);
    void DeactivateBonus();
    // False only for a one-time bonus already completed.
    bool CanSpawn() const;
    bool IsPositionFree() const { return _isFree; }
    bool IsActive() const { return _isActive; }
    std::string CompletionKey() const;

    const TrashBonusConfig* BonusConfig = nullptr;
    DefaultBonus* Instance = nullptr;

protected:
    virtual void OnInstantiated() {}

private:
    engine::Routine Instantiate(std::function<void()> callback);
    void OnBonusCollected();

    BonusObjectsPool* _pool = nullptr;
    IDataProvider* _dataProvider = nullptr;
    bool _isFree = true;
    bool _isActive = false;
    engine::ScopedConnection _bonusConnection;
    engine::RoutineHandle _spawning;
};

}  // namespace game
