#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/handle_table.h"
#include "engine/tween/tween_system.h"

namespace engine::internal {
namespace {

// Shared by every world, like the object handle table.
HandleTable<TweenCore>& Table() {
    static HandleTable<TweenCore> table;
    return table;
}

}  // namespace

TweenId RegisterTween(TweenCore& core) {
    return Table().Add(core);
}

void UnregisterTween(TweenId id) {
    Table().Release(id);
}

TweenCore* ResolveTween(TweenId id) noexcept {
    return Table().Resolve(id);
}

// ---- TweenCore ------------------------------------------------------------------------------

TweenCore::TweenCore(TweenSystem& owner, float seconds)
    : system(owner), handle(RegisterTween(*this)), duration(std::max(0.0f, seconds)) {}

TweenCore::~TweenCore() {
    UnregisterTween(handle);
}

void TweenCore::ReleaseHandles() {
    UnregisterTween(handle);
}

double TweenCore::FullDuration() const {
    if (duration <= 0) return 0;
    if (endless()) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * loops;
}

int TweenCore::CompletedLoops() const {
    if (complete) return endless() ? 0 : loops;
    if (duration <= 0) return 0;
    return static_cast<int>(LoopAt(position));
}

float TweenCore::Eased(float t) const {
    return customEase ? customEase(t) : EvaluateEase(ease, t);
}

void RunCallback(const TweenCallback& callback) {
    if (!callback) return;
    // A copy: the callback may replace itself on its tween while it runs.
    TweenCallback run = callback;
    run();
}

bool TweenCore::Fire(const TweenCallback& callback, uint32_t stamp) {
    RunCallback(callback);
    return !killed && moveStamp == stamp;
}

int64_t TweenCore::LoopAt(double p) const {
    // The same products as the walks use for loop bounds, so a playhead left exactly on a bound
    // is read as the start of the later loop whatever the rounding.
    const double d = duration;
    auto k = static_cast<int64_t>(std::floor(p / d));
    if ((k + 1) * d <= p)
        ++k;
    else if (k > 0 && k * d > p)
        --k;
    return k;
}

void TweenCore::ApplyLoop(int64_t loop, double fromT, double toT, bool forward, bool fire) {
    if (loopType == LoopType::Yoyo && (loop & 1)) {
        fromT = 1 - fromT;
        toT = 1 - toT;
        forward = !forward;
    }
    ApplyAt(static_cast<int>(loop), static_cast<float>(fromT), static_cast<float>(toT), forward,
            fire);
}

// ---- Moving the playhead --------------------------------------------------------------------

bool TweenCore::Goto(double to, bool forward, MoveMode mode) {
    const double full = FullDuration();
    to = std::clamp(to, 0.0, full);
    const double from = position;
    // Nothing to do: standing still, or already at the end going forward.
    if (valuesReady && (!mode.fire || startFired) && to == from) {
        if (forward && (to < full || complete)) return true;
        if (!forward && !(complete && full == 0)) return true;
    }
    const uint32_t stamp = ++moveStamp;
    completing = false;  // a completion under way in an outer move is superseded

    // Start values are captured the first time the tween is really shown.
    if (!valuesReady) {
        if (!mode.mayStart) return true;
        valuesReady = true;
        Startup();
    }
    if (mode.fire && !startFired) {
        startFired = true;
        if (!Fire(onStart, stamp)) return false;
    }
    if (to == from) {
        if (forward && (to < full || complete)) return true;
        if (!forward && !(complete && full == 0)) return true;
    }
    return forward ? GotoForward(from, to, mode, stamp) : GotoBackward(from, to, mode, stamp);
}

bool TweenCore::GotoForward(double from, double to, MoveMode mode, uint32_t stamp) {
    bool updated = false;
    auto fireUpdate = [&] {
        if (!mode.fire || updated) return true;
        updated = true;
        return Fire(onUpdate, stamp);
    };
    const double d = duration;
    int64_t k = d > 0 ? LoopAt(from) : 0;
    if (!endless()) k = std::min<int64_t>(k, std::max(loops, 1) - 1);
    double a = d > 0 ? (from - k * d) / d : 0;  // fraction of loop k where the move begins

    for (;;) {
        const double loopEnd = (k + 1) * d;
        if (d > 0 && to < loopEnd) {
            position = to;
            ApplyLoop(k, a, (to - k * d) / d, true, mode.fire);
            if (killed || moveStamp != stamp) return false;
            return fireUpdate();
        }
        // This loop plays to its end.
        const bool last = d <= 0 || (!endless() && k + 1 >= loops);
        position = last ? FullDuration() : loopEnd;
        if (last) {
            complete = true;
            // Until OnComplete has run, Complete() from a callback leaves the ending to this
            // move and Kill(true) runs OnComplete itself.
            completing = mode.fire;
        }
        ApplyLoop(k, a, 1, true, mode.fire);
        if (killed || moveStamp != stamp) return false;
        if (!fireUpdate()) return false;
        if (mode.fire && !Fire(onStepComplete, stamp)) return false;
        if (last) {
            completing = false;
            return !mode.fire || Fire(onComplete, stamp);
        }
        // The next loop begins; a restart loop first goes back to the start values.
        ++k;
        a = 0;
        if (loopType != LoopType::Yoyo) {
            ApplyLoop(k, 1, 0, false, false);
            if (killed || moveStamp != stamp) return false;
        }
        if (to == loopEnd) {
            ApplyLoop(k, 0, 0, true, mode.fire);
            return !killed && moveStamp == stamp;
        }
    }
}

bool TweenCore::GotoBackward(double from, double to, MoveMode mode, uint32_t stamp) {
    bool updated = false;
    auto fireUpdate = [&] {
        if (!mode.fire || updated) return true;
        updated = true;
        return Fire(onUpdate, stamp);
    };
    const double d = duration;
    int64_t k;
    double a;  // fraction of loop k where the move begins
    if (complete || d <= 0) {
        k = d > 0 && !endless() ? loops - 1 : 0;
        a = 1;
    } else {
        k = LoopAt(from);
        a = (from - k * d) / d;
    }
    complete = false;

    // Going all the way back without callbacks: every restart loop begins alike, so only the
    // current one needs undoing.
    if (!mode.fire && to == 0 && loopType != LoopType::Yoyo) {
        position = 0;
        ApplyLoop(0, a, 0, false, false);
        return !killed && moveStamp == stamp;
    }
    for (;;) {
        const double loopStart = k * d;
        if (k == 0 || to > loopStart) {
            position = to;
            ApplyLoop(k, a, d > 0 ? (to - loopStart) / d : 0, false, mode.fire);
            if (killed || moveStamp != stamp) return false;
            return fireUpdate();
        }
        // Back through the start of loop k into the loop before.
        position = loopStart;
        ApplyLoop(k, a, 0, false, mode.fire);
        if (killed || moveStamp != stamp) return false;
        if (to == loopStart) return fireUpdate();
        if (!fireUpdate()) return false;
        if (mode.fire && !Fire(onStepComplete, stamp)) return false;
        --k;
        a = 1;
        if (loopType != LoopType::Yoyo) {
            ApplyLoop(k, 0, 1, true, false);  // the end values of the loop before
            if (killed || moveStamp != stamp) return false;
        }
    }
}

// ---- Top-level operations -------------------------------------------------------------------

bool TweenCore::EnsureTarget() {
    if (killed) return false;
    if (!TargetGone()) return true;
    KillSilently();
    return false;
}

void TweenCore::Update(float delta) {
    if (killed || !playing) return;
    if (!EnsureTarget()) return;
    delta *= std::max(0.0f, timeScale);
    if (!backwards && elapsedDelay < delay) {
        elapsedDelay += delta;
        if (elapsedDelay < delay) return;
        delta = elapsedDelay - delay;
        elapsedDelay = delay;
    }
    if (backwards) {
        const bool wasAtStart = position <= 0 && !complete;
        if (!Goto(position - delta, false, MoveMode::Play())) return;
        if (position <= 0) {
            playing = false;
            if (!wasAtStart) RunCallback(onRewind);
        }
        return;
    }
    if (!Goto(position + delta, true, MoveMode::Play())) return;
    if (complete) {
        playing = false;
        if (autoKill) Kill(false);
    }
}

void TweenCore::Complete() {
    if (!EnsureTarget() || endless() || completing) return;
    elapsedDelay = delay;
    if (!complete && !Goto(FullDuration(), true, MoveMode::Play())) return;
    playing = false;
    if (complete && autoKill) Kill(false);
}

void TweenCore::Rewind(bool includeDelay, bool thenPlay) {
    if (!EnsureTarget()) return;
    const bool atStart = position <= 0 && !complete && (!includeDelay || elapsedDelay <= 0);
    if (includeDelay) elapsedDelay = 0;
    playing = thenPlay;
    if (thenPlay) backwards = false;
    if (position > 0 || complete) {
        if (!Goto(0, false, MoveMode::Restore())) return;
    }
    complete = false;
    position = 0;
    if (!atStart) RunCallback(onRewind);
}

void TweenCore::Kill(bool withComplete) {
    if (killed) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    if (withComplete && completing) {
        // Killed from a callback of its own last step: its OnComplete has not run yet.
        completing = false;
        RunCallback(onComplete);
        if (killed) return;
        KillSilently();
        RunCallback(onKill);
        return;
    }
    if (withComplete && !endless() && !complete) {
        Complete();  // with auto-kill on this kills it already, OnKill included
        if (killed) return;
    }
    KillSilently();
    RunCallback(onKill);
}

void TweenCore::KillSilently() {
    if (killed) return;
    killed = true;
    playing = false;
    ReleaseHandles();
    system._needsSweep = true;
}

void TweenCore::GotoTime(double seconds, bool andPlay) {
    if (!EnsureTarget()) return;
    elapsedDelay = delay;
    const double to = std::max(0.0, seconds);
    if (!Goto(to, to >= position, MoveMode::Silent())) return;
    playing = andPlay;
}

}  // namespace engine::internal
