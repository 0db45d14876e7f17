#pragma once
// AbstractTrashState: one state of a trash piece; by default it ignores collecting calls.
#include <functional>

namespace game {

class ITrashCollector;
struct TrashItems;

// The identity callers test (Trash::CurrentState).
enum class TrashStateKind : int {
    AwaitingSetupTrashState = 0,
    AwaitingCollectTrashState = 1,
    CollectingTrashState = 2,
};

class AbstractTrashState {
public:
    explicit AbstractTrashState(TrashItems& items) : _items(items) {}
    virtual ~AbstractTrashState() = default;
    virtual TrashStateKind Kind() const = 0;

    virtual void Enter() {}
    virtual void Exit(const std::function<void()>& onComplete) { onComplete(); }
    virtual void StartCollecting(ITrashCollector&) {}
    virtual void InterruptCollecting() {}

protected:
    TrashItems& _items;
};

}  // namespace game
