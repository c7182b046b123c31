#pragma once
// Private to the tween module: the state and timing shared by every tween and sequence.
//
// A tween's playhead (`position`) runs from 0 to its full duration (all loops; the delay is kept
// apart). Every move of the playhead goes through Goto, which walks the loops crossed on the way,
// asks the concrete tween to show each stretch (ApplyAt) and runs the callbacks in order. A
// callback may kill or move the very tween that runs it; Goto notices (the tween is killed or its
// move stamp changed) and stops at once, leaving the state the callback made.

#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class TweenSystem;
}

namespace engine::internal {

class SequenceCore;

// How a playhead move treats callbacks and tweens that have not started.
struct MoveMode {
    bool fire = true;      // run callbacks
    bool mayStart = true;  // capture start values when not captured yet

    static constexpr MoveMode Play() { return {true, true}; }
    static constexpr MoveMode Silent() { return {false, true}; }    // Goto: shows, runs nothing
    static constexpr MoveMode Restore() { return {false, false}; }  // Rewind: starts nothing
};

class TweenCore {
public:
    TweenCore(TweenSystem& system, float duration);
    TweenCore(const TweenCore&) = delete;  // lives in one place; handles refer to it
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    // ---- Top-level operations (the handle refuses them for nested tweens) ----
    void Update(float delta);
    void Complete();
    void Rewind(bool includeDelay, bool thenPlay);
    void Kill(bool withComplete);
    // Killed without callbacks: its target is gone.
    void KillSilently();
    void GotoTime(double seconds, bool andPlay);
    // A top-level tween whose target is gone is killed silently; answers whether it still lives.
    bool EnsureTarget();

    // Moves the playhead to `to` (clamped), forward or backward. Answers false when a callback
    // interrupted the move (the tween was killed or moved again).
    bool Goto(double to, bool forward, MoveMode mode);

    [[nodiscard]] bool endless() const { return loops < 0; }
    [[nodiscard]] double FullDuration() const;
    [[nodiscard]] int CompletedLoops() const;
    [[nodiscard]] bool TargetGone() const { return target.index != 0 && !Object::Resolve(target); }
    [[nodiscard]] float Eased(float t) const;
    // Started playing in any way (then it can no longer be nested).
    [[nodiscard]] bool HasStarted() const { return startFired || position > 0 || complete; }
    // Frees the handle slot (and the nested ones), so handles read as inactive.
    virtual void ReleaseHandles();

    // ---- Identity ----
    TweenSystem& system;
    TweenId handle;
    SequenceCore* parent = nullptr;  // the sequence it is nested in; null at top level
    size_t listIndex = 0;            // its slot in the system's list, at top level

    // ---- Settings ----
    float duration = 0;  // seconds of one loop
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseFunction customEase;
    bool autoKill = true;
    float timeScale = 1;
    bool realTime = false;
    TweenUpdate updateType = TweenUpdate::Normal;
    bool relative = false;
    bool snapping = false;
    ObjectId target;
    int id = 0;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onRewind, onKill;

    // ---- State ----
    bool killed = false;
    bool playing = true;
    bool backwards = false;
    bool valuesReady = false;  // start values captured (Startup ran, or From set them)
    bool startFired = false;   // OnStart ran
    bool complete = false;
    bool completing = false;  // at the end, OnComplete not run yet
    float elapsedDelay = 0;
    double position = 0;     // seconds into the tween, loops included, delay excluded
    uint32_t moveStamp = 0;  // changes with every playhead move

protected:
    // Captures the start values; called once, when the tween is first reached.
    virtual void Startup() {}
    // Shows loop `loop` at fraction `toT` of it, coming from `fromT` in the given direction.
    // `fire`: callbacks of nested parts may run.
    virtual void ApplyAt(int loop, float fromT, float toT, bool forward, bool fire) = 0;

private:
    // The loop a playhead position falls in (a position on a bound starts the later loop).
    [[nodiscard]] int64_t LoopAt(double position) const;
    // ApplyAt with the yo-yo mirroring of odd loops.
    void ApplyLoop(int64_t loop, double fromT, double toT, bool forward, bool fire);
    bool Fire(const TweenCallback& callback, uint32_t stamp);
    bool GotoForward(double from, double to, MoveMode mode, uint32_t stamp);
    bool GotoBackward(double from, double to, MoveMode mode, uint32_t stamp);
};

// Runs a callback, if set, through a copy (it may replace itself while it runs).
void RunCallback(const TweenCallback& callback);

// The slot table behind tween handles (main thread only).
[[nodiscard]] TweenId RegisterTween(TweenCore& core);
void UnregisterTween(TweenId id);

}  // namespace engine::internal
