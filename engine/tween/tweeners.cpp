/*
 * Moves a position from start to end and adds parabolic hops to its y, all driven by one eased
 * fraction.
 */
#include "engine/tween/tweeners.h"

#include <algorithm>

namespace engine::internal {

JumpTweener::JumpTweener(TweenSystem& owner, TweenGetter<Vec3> getter, TweenSetter<Vec3> setter,
                         Vec3 end, float power, int count, float seconds)
    : TweenCore(owner, seconds),
      _getter(std::move(getter)),
      _setter(std::move(setter)),
      _given(end),
      _power(power),
      _count(std::max(0, count)) {}

void JumpTweener::Startup() {
    if (TargetGone()) return;
    _start = _getter();
    _end = relative ? _start + _given : _given;
}

void JumpTweener::ApplyAt(int loop, float, float toT, bool, bool) {
    if (TargetGone()) return;
    const float e = Eased(toT);
    const Vec3 change = _end - _start;
    // Taking _end itself at e == 1 avoids a rounding error in the landing position.
    Vec3 v = e == 1 ? _end : _start + change * e;
    if (loopType == LoopType::Incremental && loop > 0) v += change * static_cast<float>(loop);
    // Each hop is a parabola: up like OutQuad, down like InQuad, zero between hops.
    const float hops = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(_count);
    // The fraction within the current hop. With power 2, count 2 and e 0.25, s is 0.5 and y gains
    // 2 * 4 * 0.25 = 2.
    const float s = hops - std::floor(hops);
    v.y += _power * 4 * s * (1 - s);
    _setter(snapping ? Rounded(v) : v);
}

}  // namespace engine::internal
