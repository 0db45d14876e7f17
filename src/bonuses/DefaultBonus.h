#pragma once
// DefaultBonus: a world object holding a handful of trash pieces at fixed slots. The truck collects
// them like any trash; when the last one is collected the bonus is complete: it opens the reward
// dialog when asked to and tells its owner (a spawn point or an NPC quest).
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "trash/TrashEventArgs.h"
#include "trash/TrashModelPair.h"

#include <optional>
#include <vector>

namespace game {

class IDialogController;
class ITrashPool;
class Trash;
struct TrashBonusConfig;

struct InternalTrashData {
    engine::Transform* Position = nullptr;  // the slot (authored)
    const game::TrashModelPair* TrashModelPair = nullptr;
    Trash* Instance = nullptr;            // from the trash pool while placed
    engine::ScopedConnection Connection;  // its CollectingStopped
};

class DefaultBonus : public engine::Component {
public:
    DefaultBonus();
    ~DefaultBonus() override;

    engine::Event<> BonusCollected;
    engine::Event<> TrashCollected;
    engine::Event<> TrashInitialized;

    // Authored: the slots, in order.
    void AddSlot(engine::Transform& slot);

    // By the container: the trash pool and the dialog service; announces the reward dialog.
    void Initialize(ITrashPool& trashPool, IDialogController* dialogController);
    void OnDestroy() override;

    // Places the items: `internalTrash` overrides the config's kinds when given.
    virtual void Setup(const TrashBonusConfig& config, const std::vector<const TrashModelPair*>* internalTrash,
                       bool needIssueReward);

    int InternalTrashAmount() const { return static_cast<int>(InternalTrash.size()); }
    int CollectedTrashCount() const;
    std::vector<Trash*> AvailableTrash() const;
    bool IsInitialized() const { return _isInitialized; }
    const TrashBonusConfig* Config() const { return _config; }
    ITrashPool* TrashPool() const { return _trashPool; }

    std::vector<InternalTrashData> InternalTrash;

protected:
    virtual void OnTrashCollectingStopped(const TrashCollectingStoppedEventArgs& e);
    virtual void OnGroupCollected();
    virtual void OnTrashSpawned(Trash& item);

private:
    engine::Routine PlaceItems();
    void ReturnItem(InternalTrashData& slot);

    const TrashBonusConfig* _config = nullptr;
    ITrashPool* _trashPool = nullptr;
    IDialogController* _dialogController = nullptr;
    std::vector<const TrashModelPair*> _internalTrashPairs;
    bool _needIssueReward = false;
    bool _isInitialized = false;
    engine::RoutineHandle _placing;
};

}  // namespace game
