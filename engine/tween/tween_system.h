#pragma once
// The world's tweens: makes them, advances them every frame and kills them by target or id.
//
// Responsibilities:
//   - owns every tween and sequence of its world (handles only refer to them);
//   - advances them in the AfterTasks phase (TweenUpdate::Fixed ones after each fixed step) by
//     the frame's scaled delta, or its real delta for tweens set to independent update, times
//     the tween's own time scale and the system's timeScale;
//   - frees killed tweens after the update pass, never while a callback may still be running.
//
// Reach it with world.System<TweenSystem>(), or use the shortcuts in tweens.h. See tween.h for
// when a tween starts, completes and runs its callbacks. Main thread only.

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world_system.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class World;
namespace internal {
class SequenceCore;
}

class TweenSystem final : public WorldSystem {
public:
    explicit TweenSystem(World& world);
    TweenSystem(const TweenSystem&) = delete;  // owns its tweens
    TweenSystem& operator=(const TweenSystem&) = delete;
    // Frees every tween without running callbacks (their targets are gone by then).
    ~TweenSystem() override;

    [[nodiscard]] World& world() const { return _world; }

    // ---- Making tweens ----
    // A tween of any value reached through a getter and a setter, from the value the getter
    // answers when the tween starts to `end`. T is float, Vec2, Vec3 or Color (write 1.0f, not 1).
    template <TweenValue T>
    Tween To(std::type_identity_t<TweenGetter<T>> getter,
             std::type_identity_t<TweenSetter<T>> setter, T end, float duration);
    // The same with a target: the getter and setter are never called once the target is gone.
    // This is the piece other modules build their shortcuts on (fades, anchored positions, ...).
    template <TweenValue T>
    Tween To(const Object& target, std::type_identity_t<TweenGetter<T>> getter,
             std::type_identity_t<TweenSetter<T>> setter, T end, float duration);
    // Euler angles (degrees) through a getter and setter, turning as the mode says.
    Tween ToAngles(const Object& target, TweenGetter<Vec3> getter, TweenSetter<Vec3> setter,
                   Vec3 end, float duration, RotateMode mode = RotateMode::Fast);
    // A position that hops in `count` arcs of height `power` (up the y axis) on its way to `end`;
    // the ease bends the whole move, the arcs included.
    Tween Jump(const Object& target, TweenGetter<Vec3> getter, TweenSetter<Vec3> setter, Vec3 end,
               float power, int count, float duration);
    // A value that nothing owns, handed to onValue each update (from `from` to `to`).
    template <TweenValue T>
    Tween Virtual(T from, T to, float duration, std::type_identity_t<TweenSetter<T>> onValue);
    // Calls `callback` once after `seconds` of game time (or real time). Kill it to cancel;
    // Kill(true) calls it at once. Linear, so Elapsed reads as seconds waited.
    Tween DelayedCall(float seconds, TweenCallback callback, bool realTime = false);
    // An empty sequence, to fill with Append, Join, Insert ...
    Sequence CreateSequence();

    // ---- Finding and killing (top-level tweens only: nested ones go with their sequence) ----
    // Kills every tween whose target is this object; with complete, each first completes.
    // Answers how many were killed.
    int KillTweensOf(const Object& target, bool complete = false);
    int KillTweensOf(ObjectId target, bool complete = false);
    // Active tweens whose target is this object.
    [[nodiscard]] int CountTweensOf(const Object& target) const;
    [[nodiscard]] bool IsTweening(const Object& target) const { return CountTweensOf(target) > 0; }
    int KillById(int id, bool complete = false);
    int KillAll(bool complete = false);
    // Active top-level tweens and sequences.
    [[nodiscard]] int activeCount() const;

    // Scales the time of every tween of this system, game and real time alike (1 is normal).
    float timeScale = 1;

    // ---- Frame phases (called by the world) ----
    void AfterTasks() override;
    void FixedStep() override;

private:
    friend class internal::TweenCore;
    friend class internal::SequenceCore;

    Tween Adopt(std::unique_ptr<internal::TweenCore> tween);
    // Takes a top-level tween out of the list, for nesting it in a sequence.
    [[nodiscard]] std::unique_ptr<internal::TweenCore> Detach(internal::TweenCore& tween);
    void Advance(TweenUpdate type, float gameDelta, float realDelta);
    void Sweep();

    World& _world;
    std::vector<std::unique_ptr<internal::TweenCore>> _tweens;  // top level, oldest first
    int _updating = 0;         // nested update passes in progress; frees wait until none
    bool _needsSweep = false;  // something was killed or nested since the last sweep
};

}  // namespace engine
