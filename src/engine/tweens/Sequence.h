#pragma once
// Sequence: builder handle of a tween timeline (append, join, insert, intervals, callbacks).
#include "engine/tweens/TweenHandle.h"

#include <functional>

namespace engine {

class SequenceTween;

// Build it before its first frame (a started sequence refuses new items with an error in the log).
// Nested tweens are played by the sequence: their own delay, loops (finite) and callbacks apply,
// they stop being tweens of their own (Kill(target) does not reach them; the sequence adopts the
// first nested tween's target unless one was set). A nested tween must not have started yet.
class Sequence : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControls(id) {}

    // After everything so far.
    Sequence& Append(const TweenHandle& tween);
    // Together with the last appended (or joined / inserted) item.
    Sequence& Join(const TweenHandle& tween);
    // At `seconds` from the sequence start (the timeline grows when needed).
    Sequence& Insert(float seconds, const TweenHandle& tween);
    // Before everything so far: shifts the timeline later.
    Sequence& Prepend(const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);
    Sequence& JoinCallback(std::function<void()> callback);

    operator TweenHandle() const { return TweenHandle(_id); }  // NOLINT(google-explicit-constructor)

private:
    SequenceTween* Editable(const char* what) const;
    TweenBase* Adoptable(const TweenHandle& tween, const char* what) const;
    void PlaceTween(double start, TweenBase& tween, const TweenHandle& handle, bool setLast);
};

}  // namespace engine
