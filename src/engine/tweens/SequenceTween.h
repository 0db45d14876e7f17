#pragma once
// SequenceTween: a timeline of nested tweens and callbacks played as one tween (built through Sequence).
#include "engine/tweens/Tween.h"
#include "engine/tweens/TweenHandle.h"

#include <functional>
#include <vector>

namespace engine {

class SequenceTween final : public TweenBase {
public:
    struct Item {
        double start = 0;
        TweenBase* tween = nullptr;      // nested tween (owned by the manager), or
        std::function<void()> callback;  // a callback at `start`
        TweenId id;
        bool done = false;  // tween reached its end / callback fired, in the current loop
    };

    // Places a tween or callback at `start`, after items that start at the same time.
    void Place(double start, TweenBase* tween, TweenId id, std::function<void()> callback = {});
    // Moves every item later by `seconds` (prepending).
    void Shift(double seconds);
    // Length of one loop: the end of the last item (or interval).
    double InnerDuration() const { return _inner; }
    void ExtendTo(double end);
    double LastStart() const { return _lastStart; }
    void SetLastStart(double s) { _lastStart = s; }
    bool Locked() const { return started; }
    const std::vector<Item>& Items() const { return _items; }

    // Set by the manager before the sequence renders; used to run nested callbacks guarded.
    TweenManager* manager = nullptr;

protected:
    void Startup() override;
    void Render(float eased, int loopIndex) override;
    bool NeedsLoopBoundaries() const override { return true; }
    void BeginLoop(int loopIndex, TweenManager& manager) override;
    bool ClampsEase() const override { return true; }

private:
    void Forward(double to);
    void ForwardTo(double to);
    void Backward(double to);
    bool Usable(const Item& item) const;

    std::vector<Item> _items;
    double _inner = 0;
    double _lastStart = 0;
    double _cursor = 0;
};

}  // namespace engine
