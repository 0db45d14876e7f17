#pragma once
// GameTaskData: one authored task: its type, goals with their rewards, order and icon, and the
// kind-specific way of reading its progress from the service that owns the number.
#include "economy/RewardType.h"
#include "engine/base/Event.h"
#include "tasks/GameTaskActionsArgs.h"
#include "tasks/GameTaskType.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class GameTaskData {
public:
    struct Reward {
        game::RewardType RewardType = RewardType::NONE;
        double RewardAmount = 0;
        std::string Icon;  // sprite name in the UI atlas
    };
    struct Goal {
        double Value = 0;  // the progress to reach
        std::vector<Reward> Rewards;
        bool operator<(const Goal& other) const { return Value < other.Value; }
    };
    using Handler = std::function<void(double)>;

    virtual ~GameTaskData() = default;

    GameTaskType Type = GameTaskType::NONE;
    std::vector<Goal> Goals;  // any order; tasks sort them
    int SortingOrder = 0;     // smaller is shown first
    std::string Icon;
    bool IsForceTask = false;
    std::string Title;  // the English header until the texts are translated

    std::string LocalizationKey() const { return std::string(ToString(Type)); }
    // The kind's name in the authored file ("CollectTrash").
    virtual const char* KindName() const = 0;

    virtual bool IsInitialized(const GameTaskActionsArgs&) const { return true; }
    virtual double GetTaskProgress(const GameTaskActionsArgs& args) = 0;
    // The handler is told (with the kind's reported value) whenever the progress may have moved.
    engine::EventToken SubscribeOnTaskTarget(const GameTaskActionsArgs& args, Handler handler);
    void UnsubscribeOnTaskTarget(const GameTaskActionsArgs& args, engine::EventToken token);

protected:
    // Connects to the owning service once, when the first subscriber arrives.
    virtual void AttachToSource(const GameTaskActionsArgs& args) = 0;
    void Report(double value) { _externalHandler.Invoke(value); }

    std::vector<engine::ScopedConnection> _sourceConnections;
    const GameTaskActionsArgs* _args = nullptr;

private:
    engine::Event<double> _externalHandler;
    bool _attached = false;
};

}  // namespace game
