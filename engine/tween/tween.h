#pragma once
// Tween handles: cheap, copyable references to a running tween or sequence.
//
// A handle is a slot and a generation, like Ref<T>: once its tween is killed (by Kill, by
// completing with auto-kill on, by KillTweensOf or KillAll, or silently because its target was
// destroyed) the handle reads as inactive and every call on it does nothing. Keep handles in
// fields freely; an empty or stale one is always safe.
//
//   Tween t = Tweens::Move(node, {3, 0, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete(land);
//   ...
//   t.Kill();  // harmless if it already ended
//
// When tweens run. The TweenSystem advances every tween in the world's AfterTasks phase: after
// Update and the frame tasks, before LateUpdate (SetUpdate(TweenUpdate::Fixed) tweens advance after
// each fixed step instead). A tween made before that phase of a frame (in Awake, Start, Update, a
// frame task, or between frames) gets its first update in that same frame and is advanced by that
// whole frame's delta; one made later (LateUpdate, OnDestroy, or inside a tween callback) gets its
// first update in the next frame.
//
// Starting. After its delay, on its first update, a tween captures its start values (reads its
// getter) and runs OnStart; so a tween made now starts from wherever its target is when the delay
// has passed. A tween whose duration is 0 completes in that same first update: it jumps to its end
// value and runs OnStart, OnUpdate, OnStepComplete and OnComplete (and, with auto-kill, OnKill)
// before the update returns. Loops are ignored when the duration is 0.
//
// Callbacks run on the main thread during the tween's update, or inside the control call that
// caused them (Complete, Kill(true), Rewind, Restart). They may make, kill, complete or rewind
// any tween, the running one included: the interrupted update simply stops. Changing a tween's
// settings from inside its own callbacks is allowed but its effect on the running update is not
// defined.
//
// A tween with a target (a node or component) stops silently once the target is destroyed: no
// callback runs, its getter and setter are not called again, and its handle reads as inactive.
// Destroy() takes effect at the end of the frame, so the tween still gets that frame's update;
// DestroyImmediate stops it before its next update.
//
// Tweens added to a sequence (nested) belong to it: their control calls (Play, Pause, Kill, ...)
// are ignored, KillTweensOf and KillAll pass them by, and they die with the sequence. Their delay
// becomes a gap before them in the sequence; endless loops become one loop; time scale, update
// type and auto-kill are the sequence's. Give a tween its settings before adding it.
//
// Main thread only, like everything in the world.

#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/core/handle_table.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/tween/fwd.h"

namespace engine {

class Object;

enum class LoopType : uint8_t {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop plays backward (there and back)
    Incremental,  // each loop continues from the previous end by the same change (tweens only;
                  // a sequence treats it as Restart)
};

enum class RotateMode : uint8_t {
    Fast,           // the shortest way to the end angles (each axis turns at most 180 degrees)
    FastBeyond360,  // the angles as given: 0 to 720 turns twice
};

enum class TweenUpdate : uint8_t {
    Normal,  // once a frame, after Update and the frame tasks
    Fixed,   // after each fixed step, by the fixed delta time
};

using TweenCallback = std::function<void()>;
template <class T>
using TweenGetter = std::function<T()>;
template <class T>
using TweenSetter = std::function<void(T)>;

// The value types a generic tween interpolates.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
    std::same_as<T, Color>;

using TweenId = SlotId;  // index 0 is "no tween"

namespace internal {

class TweenCore;
// The live tween behind an id, or nullptr once it was killed.
[[nodiscard]] TweenCore* ResolveTween(TweenId id) noexcept;

// What tweens and sequences share. Setters and callbacks return the handle, so calls chain.
template <class Self>
class TweenApi {
public:
    // ---- State ----
    // Alive: not killed. A completed tween stays active while auto-kill is off.
    [[nodiscard]] bool IsActive() const noexcept;
    [[nodiscard]] explicit operator bool() const noexcept { return IsActive(); }
    // Active, not paused and not complete (a nested tween answers for its outermost sequence).
    [[nodiscard]] bool IsPlaying() const noexcept;
    // At its end (all loops done). Endless tweens never complete.
    [[nodiscard]] bool IsComplete() const noexcept;
    [[nodiscard]] bool IsBackwards() const noexcept;
    // Seconds of one loop, or of all loops (infinity when endless); the delay is not counted.
    [[nodiscard]] float Duration(bool includeLoops = true) const noexcept;
    // Seconds played, within the current loop or over all loops; the delay is not counted.
    [[nodiscard]] float Elapsed(bool includeLoops = true) const noexcept;
    [[nodiscard]] int CompletedLoops() const noexcept;
    [[nodiscard]] int Loops() const noexcept;
    [[nodiscard]] float Delay() const noexcept;
    [[nodiscard]] TweenId id() const noexcept { return _id; }

    // ---- Settings ----
    // The curve of each loop. Tweens default to OutQuad, sequences to Linear (a sequence's ease
    // bends its whole timeline; its tweens keep their own eases).
    Self& SetEase(Ease ease);
    Self& SetEase(EaseFunction ease);
    Self& SetEase(const EaseCurve& curve);
    // Seconds of game (or real) time before it starts; played once, not before every loop.
    Self& SetDelay(float seconds);
    // Number of loops (1 plays once; -1 loops without end) and how each loop begins.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // On (the default): killed when it completes, so its handle goes inactive. Off: it stays,
    // complete, and can be rewound, restarted or played backward.
    Self& SetAutoKill(bool autoKill);
    // Multiplies the time it advances by (1 is normal speed; negative counts as 0).
    Self& SetTimeScale(float scale);
    // Real time (independent of the world's time scale, e.g. interface motion during a pause) or
    // scaled game time (the default).
    Self& SetUpdate(bool independentUpdate);
    Self& SetUpdate(TweenUpdate type, bool independentUpdate = false);
    // Values given relative to the start value: end = start + given end (read at start).
    Self& SetRelative(bool relative = true);
    // The object it animates: KillTweensOf(target) finds it, and it stops silently when the
    // target is destroyed. Tweens made for a node or component already have it as target.
    Self& SetTarget(const Object& target);
    // A number of the caller's to find it by (TweenSystem::KillById); 0 is none.
    Self& SetId(int id);

    // ---- Callbacks (each replaces the previous one of its kind) ----
    Self& OnStart(TweenCallback callback);         // once, when it first starts (after the delay)
    Self& OnUpdate(TweenCallback callback);        // after every update that moved it
    Self& OnStepComplete(TweenCallback callback);  // each time a loop ends (either direction)
    Self& OnComplete(TweenCallback callback);      // when it reaches its end playing forward
    // When it goes back to its start: Rewind or Restart from anywhere else, or reaching the start
    // while playing backward.
    Self& OnRewind(TweenCallback callback);
    Self& OnKill(TweenCallback callback);  // when it is killed (not when its target died)

    // ---- Control (ignored on nested tweens and inactive handles) ----
    void Play();  // resumes in the direction it was going
    void PlayForward();
    void PlayBackwards();  // runs back toward its start, where it pauses and runs OnRewind
    void Pause();
    void TogglePause();
    // Jumps to the end, running the callbacks on the way (OnComplete included), and is killed if
    // auto-kill is on. Does nothing for endless tweens.
    void Complete();
    // Back to the start values, paused; runs OnRewind. With includeDelay the delay plays again.
    void Rewind(bool includeDelay = true);
    // Back to the start values and plays forward; runs OnRewind.
    void Restart(bool includeDelay = true);
    // Ends it; with complete, first jumps to the end and runs its completion (as Complete does).
    // OnKill runs last. A stale handle is ignored.
    void Kill(bool complete = false);
    // Shows the state at this many seconds (loops included, delay skipped) without running
    // callbacks; then plays or stays paused.
    void Goto(float seconds, bool andPlay = false);

    bool operator==(const TweenApi& o) const noexcept { return _id == o._id; }

protected:
    TweenApi() = default;
    explicit TweenApi(TweenId id) : _id(id) {}
    [[nodiscard]] TweenCore* core() const noexcept { return ResolveTween(_id); }
    Self& self() { return static_cast<Self&>(*this); }

    TweenId _id;
};

}  // namespace internal

// A tween (or, as a plain handle, any tween or sequence).
class Tween : public internal::TweenApi<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenApi(id) {}

    // Plays from the given end value to the current one instead: the target is set to the given
    // value at once (now, not after the delay), and the current value becomes the end. With
    // relative, the start is the current value plus the given one. Call before it starts.
    Tween& From(bool relative = false);
    // Rounds the values it sets to whole numbers (pixel-exact positions).
    Tween& SetSnapping(bool snapping = true);
};

}  // namespace engine
