/*
 * Keeps a sequence's parts sorted by start time and drives them from the sequence's own playhead.
 * The building calls first check that adding is allowed; tweens and callbacks then become owned
 * items, which Place sorts in while growing the duration. In play, ApplyAt turns eased fractions
 * into seconds and sends each part it visits to its local time, in timeline order or in reverse.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweeners.h"

namespace engine::internal {

SequenceCore::SequenceCore(TweenSystem& owner) : TweenCore(owner, 0) {
    // ApplyAt bends the whole timeline by this ease, so Linear keeps the parts at the times they
    // were given.
    ease = Ease::Linear;
}

void SequenceCore::ReleaseHandles() {
    TweenCore::ReleaseHandles();
    for (Item& item : _items)
        item.tween->ReleaseHandles();
}

bool SequenceCore::CanBuild() const {
    if (killed) return false;
    if (HasStarted() || valuesReady || parent) {
        Log::Warning("tween sequence: cannot add to a sequence that has started or is nested");
        return false;
    }
    return true;
}

bool SequenceCore::CanNest(const TweenCore& tween) const {
    if (!CanBuild() || tween.killed || &tween == this) return false;
    // The systems must match because Insert detaches the tween from this sequence's own system.
    if (tween.parent || tween.HasStarted() || &tween.system != &system) {
        Log::Warning("tween sequence: a tween already started or nested cannot be added");
        return false;
    }
    return true;
}

bool SequenceCore::Insert(double at, TweenCore& tween, bool isJoin) {
    if (!CanNest(tween)) return false;
    at = std::max(0.0, at);
    if (tween.endless()) tween.loops = 1;  // an endless part would never let the sequence end
    // The delay is folded into the start and then cleared: at 1 with a delay of 0.5, the item
    // starts at 1.5 while _lastInsert, unless joining, becomes 1.
    const double start = at + tween.delay;
    tween.delay = 0;
    tween.elapsedDelay = 0;
    std::unique_ptr<TweenCore> owned = system.Detach(tween);
    owned->parent = this;
    if (!isJoin) _lastInsert = at;
    Place(std::move(owned), start);
    return true;
}

bool SequenceCore::InsertCallback(double at, TweenCallback callback) {
    if (!CanBuild()) return false;
    at = std::max(0.0, at);
    auto owned = std::make_unique<CallbackTween>(system, std::move(callback));
    owned->parent = this;
    _lastInsert = at;
    Place(std::move(owned), at);
    return true;
}

bool SequenceCore::Prepend(TweenCore& tween) {
    if (!CanNest(tween)) return false;
    // Capped here too, because FullDuration is read for the shift before Insert runs.
    if (tween.endless()) tween.loops = 1;
    ShiftAll(tween.delay + tween.FullDuration());
    return Insert(0, tween);
}

bool SequenceCore::AppendInterval(float seconds) {
    if (!CanBuild()) return false;
    // The interval counts as the last thing added: with a duration of 0.3, adding 0.5 leaves
    // _lastInsert at 0.3 and the duration at 0.8.
    _lastInsert = duration;
    duration += std::max(0.0f, seconds);
    return true;
}

bool SequenceCore::PrependInterval(float seconds) {
    if (!CanBuild()) return false;
    ShiftAll(std::max(0.0f, seconds));
    _lastInsert = 0;
    return true;
}

void SequenceCore::Place(std::unique_ptr<TweenCore> tween, double start) {
    const double end = start + tween->FullDuration();
    duration = std::max(duration, static_cast<float>(end));
    // An equal start goes after those already there, so parts at one time keep the order they were
    // added in.
    auto at = std::upper_bound(_items.begin(), _items.end(), start,
                               [](double s, const Item& item) { return s < item.start; });
    _items.insert(at, Item{std::move(tween), start});
}

// Every start moves by the same amount, so the items stay sorted.
void SequenceCore::ShiftAll(double seconds) {
    for (Item& item : _items)
        item.start += seconds;
    duration += static_cast<float>(seconds);
    _lastInsert += seconds;
}

void SequenceCore::ApplyAt(int, float fromT, float toT, bool forward, bool fire) {
    // Compared after each part, since its Goto may run callbacks that kill or move this sequence;
    // the pass then stops.
    const uint32_t stamp = moveStamp;
    const double from = duration * static_cast<double>(Eased(fromT));
    const double to = duration * static_cast<double>(Eased(toT));
    // An ease that overshoots can move the playhead back while the fraction rises, so the eased
    // times decide the direction.
    if (to != from) forward = to > from;
    const MoveMode mode = fire ? MoveMode::Play() : MoveMode::Silent();
    auto place = [&](Item& item) {
        TweenCore& t = *item.tween;
        if (t.TargetGone()) return true;  // its target died: it shows nothing more
        // A part of length 0.3 starting at 0.8 gets 0.1 when the playhead is at 0.9, and is held
        // at 0.3 once it has passed.
        t.Goto(std::clamp(to - item.start, 0.0, t.FullDuration()), forward, mode);
        return !killed && moveStamp == stamp;
    };
    if (forward) {
        // In order, up to what the playhead has reached.
        for (size_t i = 0; i < _items.size() && _items[i].start <= to; ++i)
            if (!place(_items[i])) return;
    } else {
        // In reverse order, the parts already reached and started.
        for (size_t i = _items.size(); i-- > 0;) {
            Item& item = _items[i];
            // Going back from 1.0 to 0.2, a started part that begins at 0.8 is clamped to its time
            // 0. Reverse order gives the earliest part the last word on a shared target.
            if (item.start > from || !item.tween->valuesReady) continue;
            if (!place(item)) return;
        }
    }
}

}  // namespace engine::internal
