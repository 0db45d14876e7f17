#include "engine/tweens/SequenceTween.h"

#include "engine/scene/World.h"
#include "engine/tweens/TweenManager.h"

#include <algorithm>

namespace engine {

void SequenceTween::Place(double start, TweenBase* tween, TweenId id, std::function<void()> callback) {
    if (start < 0) start = 0;
    Item item;
    item.start = start;
    item.tween = tween;
    item.id = id;
    item.callback = std::move(callback);
    auto at = std::upper_bound(_items.begin(), _items.end(), start, [](double s, const Item& i) { return s < i.start; });
    _items.insert(at, std::move(item));
    ExtendTo(start + (tween ? tween->FullDuration() : 0.0));
}

void SequenceTween::Shift(double seconds) {
    for (Item& i : _items) i.start += seconds;
    _lastStart += seconds;
    _inner += seconds;
    duration = static_cast<float>(_inner);
}

void SequenceTween::ExtendTo(double end) {
    _inner = std::max(_inner, end);
    duration = static_cast<float>(_inner);
}

bool SequenceTween::Usable(const Item& item) const {
    if (!item.tween) return true;
    if (item.tween->killed) return false;
    return item.tween->OwnerAlive(manager->GetWorld());
}

void SequenceTween::Startup() {
    _cursor = 0;
    for (Item& i : _items) i.done = false;
}

void SequenceTween::Render(float eased, int /*loopIndex*/) {
    const double to = std::clamp(static_cast<double>(eased) * _inner, 0.0, _inner);
    if (to >= _cursor)
        Forward(to);
    else
        Backward(to);
    _cursor = to;
}

void SequenceTween::Forward(double to) {
    // A long step is cut at every item start and end inside it, so completions and callbacks
    // run in timeline order even when one frame spans several of them.
    for (;;) {
        double next = to;
        for (const Item& i : _items) {
            if (i.done) continue;
            if (i.start > _cursor + kTweenEpsilon) next = std::min(next, i.start);
            if (i.tween) {
                const double end = i.start + i.tween->FullDuration();
                if (end > _cursor + kTweenEpsilon) next = std::min(next, end);
            }
        }
        ForwardTo(next);
        _cursor = next;
        if (next >= to) return;
    }
}

void SequenceTween::ForwardTo(double to) {
    // Items in start order: earlier tweens settle before later ones on the same value take over.
    for (std::size_t k = 0; k < _items.size(); ++k) {
        Item& i = _items[k];
        if (i.done || i.start > to + kTweenEpsilon) continue;
        if (!Usable(i)) {
            i.done = true;
            continue;
        }
        if (!i.tween) {
            i.done = true;
            TweenManager::Call(i.callback, "sequence callback");
            continue;
        }
        TweenBase& t = *i.tween;
        const double local = std::min(to - i.start, t.FullDuration());
        if (t.GotoTime(std::max(0.0, local), *manager)) {
            i.done = true;
            TweenManager::Call(t.onComplete, "OnComplete");
        }
    }
}

void SequenceTween::Backward(double to) {
    // Yoyo legs: undo in reverse start order so the earliest tween's start value wins.
    for (std::size_t k = _items.size(); k-- > 0;) {
        Item& i = _items[k];
        if (!Usable(i)) continue;
        if (!i.tween) {
            // Callbacks fire again as the backward leg passes them.
            if (!i.done && i.start >= to - kTweenEpsilon && i.start <= _cursor + kTweenEpsilon) {
                i.done = true;
                TweenManager::Call(i.callback, "sequence callback");
            }
            continue;
        }
        TweenBase& t = *i.tween;
        if (!t.started || i.start > _cursor) continue;
        const double end = i.start + t.FullDuration();
        if (end < to) continue;  // ended before the new time: stays at its end value
        const double local = to - i.start;
        if (local <= 0)
            t.RenderStart();
        else
            t.GotoTime(local, *manager);
    }
}

void SequenceTween::BeginLoop(int /*loopIndex*/, TweenManager& /*manager*/) {
    if (loopType == LoopType::Yoyo) {
        // The leg turns round where it is; only the once-per-leg marks start again.
        for (Item& i : _items) i.done = false;
        return;
    }
    // Restart (and incremental, which sequences play as restart): rewind everything to its start.
    for (std::size_t k = _items.size(); k-- > 0;) {
        Item& i = _items[k];
        i.done = false;
        if (i.tween && i.tween->started && Usable(i)) i.tween->RenderStart();
    }
    _cursor = 0;
}

}  // namespace engine
