/*
 * Builds a tween timeline through a handle: a call checks that the sequence can still be edited
 * and that the tween may be taken in, then places the item at a time worked out from the
 * sequence's length or last start. If a check fails, nothing is placed and the same object is
 * returned, so a chain of calls carries on.
 */
#include "engine/tweens/Sequence.h"

#include "engine/base/Log.h"
#include "engine/tweens/SequenceTween.h"
#include "engine/tweens/TweenManager.h"

namespace engine {

SequenceTween* Sequence::Editable(const char* what) const {
    auto* seq = dynamic_cast<SequenceTween*>(Live());
    if (!seq) return nullptr;  // ended or empty handle: nothing to build
    if (seq->Locked()) {
        Log::Error("[Tweens] {} refused: the sequence has already started", what);
        return nullptr;
    }
    return seq;
}

TweenBase* Sequence::Adoptable(const TweenHandle& tween, const char* what) const {
    TweenBase* t = tween.Live();
    if (!t) return nullptr;
    // The id test keeps a sequence from being nested in itself.
    if (!t->IsFresh() || tween.Id() == _id) {
        Log::Error("[Tweens] {} refused: the tween has started or is already in a sequence", what);
        return nullptr;
    }
    if (t->IsEndless()) {
        Log::Warning("[Tweens] {}: an endless tween in a sequence plays one loop", what);
        // Set before PlaceTween, because placing extends the timeline by the tween's FullDuration.
        t->loops = 1;
    }
    return t;
}

void Sequence::PlaceTween(double start, TweenBase& tween, const TweenHandle& handle, bool setLast) {
    // The unchecked cast relies on the caller having passed Editable first.
    auto* seq = static_cast<SequenceTween*>(Live());
    seq->manager->Nest(_id, handle.Id());
    if (!seq->target) seq->target = tween.target;
    seq->Place(start, &tween, handle.Id());
    if (setLast) seq->SetLastStart(start);
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    // After a 2 s tween, an appended 1 s tween starts at 2 and the length becomes 3; a Join then
    // starts at 2 as well.
    if (auto* seq = Editable("Append"))
        if (auto* t = Adoptable(tween, "Append")) PlaceTween(seq->InnerDuration(), *t, tween, true);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (auto* seq = Editable("Join"))
        if (auto* t = Adoptable(tween, "Join")) PlaceTween(seq->LastStart(), *t, tween, false);
    return *this;
}

Sequence& Sequence::Insert(float seconds, const TweenHandle& tween) {
    if (Editable("Insert"))
        if (auto* t = Adoptable(tween, "Insert")) PlaceTween(seconds, *t, tween, true);
    return *this;
}

Sequence& Sequence::Prepend(const TweenHandle& tween) {
    if (auto* seq = Editable("Prepend"))
        if (auto* t = Adoptable(tween, "Prepend")) {
            // Shifting has to come first, or the new tween would be moved along with the old
            // items.
            seq->Shift(t->FullDuration());
            PlaceTween(0, *t, tween, true);
        }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Adds length but no item and leaves LastStart alone, so a Join after the gap still starts
    // beside the last tween.
    if (auto* seq = Editable("AppendInterval"))
        if (seconds > 0) seq->ExtendTo(seq->InnerDuration() + seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* seq = Editable("PrependInterval"))
        if (seconds > 0) seq->Shift(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    // A callback has no length and does not change LastStart; several added at the same time keep
    // their call order.
    if (auto* seq = Editable("AppendCallback")) seq->Place(seq->InnerDuration(), nullptr, {}, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (auto* seq = Editable("InsertCallback")) seq->Place(seconds, nullptr, {}, std::move(callback));
    return *this;
}

Sequence& Sequence::JoinCallback(std::function<void()> callback) {
    if (auto* seq = Editable("JoinCallback")) seq->Place(seq->LastStart(), nullptr, {}, std::move(callback));
    return *this;
}

}  // namespace engine
