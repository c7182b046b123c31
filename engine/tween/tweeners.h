#pragma once
// Private to the tween module: the concrete tweens behind the handles.

#include <cmath>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace engine::internal {

// ---- Arithmetic on the tweened value types ----
inline Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color operator-(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color operator*(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

inline float Rounded(float v) {
    return std::round(v);
}
inline Vec2 Rounded(Vec2 v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Vec3 Rounded(Vec3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
inline Color Rounded(Color c) {
    return {std::round(c.r), std::round(c.g), std::round(c.b), std::round(c.a)};
}

// The end angles reached the shortest way from the start ones.
inline float ShortestEnd(float from, float to) {
    return from + math::DeltaAngle(from, to);
}
inline Vec3 ShortestEnd(Vec3 from, Vec3 to) {
    return {ShortestEnd(from.x, to.x), ShortestEnd(from.y, to.y), ShortestEnd(from.z, to.z)};
}

// A value read by a getter and written by a setter, from its start value to its end value.
template <class T>
class ValueTweener final : public TweenCore {
public:
    ValueTweener(TweenSystem& owner, TweenGetter<T> getter, TweenSetter<T> setter, T end,
                 float seconds)
        : TweenCore(owner, seconds),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _given(end) {}

    // Euler angles: turn the shortest way (RotateMode::Fast).
    bool shortestAngles = false;

    // From(): the given value becomes the start, set at once; the current value the end.
    void MakeFrom(bool fromRelative) {
        if (HasStarted() || TargetGone()) return;
        const T current = _getter();
        _start = fromRelative ? current + _given : _given;
        _end = current;
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec3>)
            if (shortestAngles) _end = ShortestEnd(_start, _end);
        _change = _end - _start;
        valuesReady = true;
        Set(_start);
    }

protected:
    void Startup() override {
        if (TargetGone()) return;
        _start = _getter();
        _end = relative ? _start + _given : _given;
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec3>)
            if (shortestAngles) _end = ShortestEnd(_start, _end);
        _change = _end - _start;
    }

    void ApplyAt(int loop, float, float toT, bool, bool) override {
        if (TargetGone()) return;
        const float e = Eased(toT);
        T v = e == 1 ? _end : e == 0 ? _start : _start + _change * e;
        if (loopType == LoopType::Incremental && loop > 0)
            v = v + _change * static_cast<float>(loop);
        Set(v);
    }

private:
    void Set(T v) { _setter(snapping ? Rounded(v) : v); }

    TweenGetter<T> _getter;
    TweenSetter<T> _setter;
    T _given;  // the end value as given (an offset when relative)
    T _start{}, _end{}, _change{};
};

// A position that hops in arcs while it moves (Tweens::Jump).
class JumpTweener final : public TweenCore {
public:
    JumpTweener(TweenSystem& owner, TweenGetter<Vec3> getter, TweenSetter<Vec3> setter, Vec3 end,
                float power, int count, float seconds);

protected:
    void Startup() override;
    void ApplyAt(int loop, float fromT, float toT, bool forward, bool fire) override;

private:
    TweenGetter<Vec3> _getter;
    TweenSetter<Vec3> _setter;
    Vec3 _given, _start, _end;
    float _power;
    int _count;
};

// Nothing but time: delayed calls (their callback is OnComplete).
class EmptyTween final : public TweenCore {
public:
    using TweenCore::TweenCore;

protected:
    void ApplyAt(int, float, float, bool, bool) override {}
};

// A callback placed on a sequence's timeline: runs each time the timeline passes it.
class CallbackTween final : public TweenCore {
public:
    CallbackTween(TweenSystem& owner, TweenCallback callback)
        : TweenCore(owner, 0), _callback(std::move(callback)) {}

protected:
    void ApplyAt(int, float, float, bool, bool fire) override {
        if (fire) RunCallback(_callback);
    }

private:
    TweenCallback _callback;
};

}  // namespace engine::internal
