#pragma once
// A sequence: a timeline of tweens, intervals and callbacks that plays as one tween.
//
//   Sequence s = Tweens::CreateSequence();
//   s.Append(Tweens::Move(lid, {0, 1, 0}, 0.3f))      // 0.0 - 0.3
//    .Join(Tweens::Rotate(lid, {0, 0, 20}, 0.3f))     // 0.0 - 0.3, with the move
//    .AppendInterval(0.5f)                            // 0.3 - 0.8: nothing
//    .AppendCallback([&] { PlaySound(); })            // at 0.8
//    .Append(Tweens::Move(lid, {0, 0, 0}, 0.3f))      // 0.8 - 1.1
//    .SetLoops(2, LoopType::Yoyo);
//
// Tweens added to a sequence start (capture their start values) when the sequence first reaches
// them, so each can start where the one before left off. Played forward, the tweens at one time
// run in the order they were added; played backward (PlayBackwards, yo-yo loops, Rewind) they run
// backward in reverse order, so Rewind and Restart restore every started tween's start values.
// Callbacks run whenever the playing timeline passes their time, in either direction; Rewind,
// Restart, Goto and the silent jump back at the start of a restart loop run none. Sequences nest:
// a sequence can be appended to another.
//
// Build a sequence before it starts: once it has had its first update, adding to it is refused
// (with a warning in the log). A tween that has already started, is nested elsewhere or was killed
// cannot be added either.

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public internal::TweenApi<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenApi(id) {}
    // Any sequence is also a tween, for Append and for fields of type Tween.
    operator Tween() const { return Tween(_id); }  // NOLINT(google-explicit-constructor)

    // Adds the tween at the end of the timeline (after the tween's own delay).
    Sequence& Append(const Tween& tween);
    // Moves everything later by the tween's length and adds it at the start.
    Sequence& Prepend(const Tween& tween);
    // Adds the tween at the time of the last thing appended, joined or inserted.
    Sequence& Join(const Tween& tween);
    // Adds the tween at this time (seconds from the start); the timeline grows as needed.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& PrependCallback(TweenCallback callback);
    Sequence& InsertCallback(float at, TweenCallback callback);
};

}  // namespace engine
