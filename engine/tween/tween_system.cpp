/*
 * Builds tweens, holds them in one list and steps them by the frame's time. Each maker ends in
 * Adopt, which puts the new tween at the end of _tweens and hands back its handle. A killed or
 * detached tween leaves its slot in place until Sweep, so the kill and update loops go by index
 * and pass over null and killed entries. Sweep does its work at the end of Advance, once no update
 * pass is in progress, and renumbers the listIndex values that Detach relies on.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cassert>

#include "engine/core/world.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tweeners.h"

namespace engine {

TweenSystem::TweenSystem(World& world) : _world(world) {}

TweenSystem::~TweenSystem() {
    // No callbacks: the world is going and the tweens' targets with it.
    for (auto& t : _tweens)
        if (t) t->ReleaseHandles();
    _tweens.clear();
}

// ---- Making tweens --------------------------------------------------------------------------

Tween TweenSystem::Adopt(std::unique_ptr<internal::TweenCore> tween) {
    // The size before the push is the slot the tween is about to take. The handle is copied out
    // first as well, because `tween` is null after the move.
    tween->listIndex = _tweens.size();
    const Tween handle(tween->handle);
    _tweens.push_back(std::move(tween));
    return handle;
}

std::unique_ptr<internal::TweenCore> TweenSystem::Detach(internal::TweenCore& tween) {
    assert(_tweens[tween.listIndex].get() == &tween &&
           "TweenSystem: detaching a tween it does not hold");
    std::unique_ptr<internal::TweenCore> owned = std::move(_tweens[tween.listIndex]);
    // The slot is emptied rather than erased, so the listIndex of the other tweens stays right and
    // a loop in progress does not skip one.
    _needsSweep = true;  // leaves an empty slot
    return owned;
}

template <TweenValue T>
Tween TweenSystem::To(std::type_identity_t<TweenGetter<T>> getter,
                      std::type_identity_t<TweenSetter<T>> setter, T end, float duration) {
    return Adopt(std::make_unique<internal::ValueTweener<T>>(*this, std::move(getter),
                                                             std::move(setter), end, duration));
}

template <TweenValue T>
Tween TweenSystem::To(const Object& target, std::type_identity_t<TweenGetter<T>> getter,
                      std::type_identity_t<TweenSetter<T>> setter, T end, float duration) {
    return To<T>(std::move(getter), std::move(setter), end, duration).SetTarget(target);
}

template <TweenValue T>
Tween TweenSystem::Virtual(T from, T to, float duration,
                           std::type_identity_t<TweenSetter<T>> onValue) {
    // The start is a captured copy, so the ordinary value tween does the rest. From 2 to 5 at an
    // eased 0.5, onValue gets 2 + 3 * 0.5 = 3.5.
    return To<T>([from] { return from; }, std::move(onValue), to, duration);
}

// The templates are defined in this .cpp, so each value type must be instantiated here for other
// sources to link against it.
#define PLAYTOWN_TWEEN_VALUE(T)                                                                 \
    template Tween TweenSystem::To<T>(TweenGetter<T>, TweenSetter<T>, T, float);                \
    template Tween TweenSystem::To<T>(const Object&, TweenGetter<T>, TweenSetter<T>, T, float); \
    template Tween TweenSystem::Virtual<T>(T, T, float, TweenSetter<T>);
PLAYTOWN_TWEEN_VALUE(float)
PLAYTOWN_TWEEN_VALUE(Vec2)
PLAYTOWN_TWEEN_VALUE(Vec3)
PLAYTOWN_TWEEN_VALUE(Color)
#undef PLAYTOWN_TWEEN_VALUE

Tween TweenSystem::ToAngles(const Object& target, TweenGetter<Vec3> getter,
                            TweenSetter<Vec3> setter, Vec3 end, float duration, RotateMode mode) {
    auto tween = std::make_unique<internal::ValueTweener<Vec3>>(*this, std::move(getter),
                                                                std::move(setter), end, duration);
    // Must be set before Startup, which uses it to pick the end angle. From 350 to 10 degrees,
    // Fast turns 20 degrees on to 370 instead of 340 back.
    tween->shortestAngles = mode == RotateMode::Fast;
    return Adopt(std::move(tween)).SetTarget(target);
}

Tween TweenSystem::Jump(const Object& target, TweenGetter<Vec3> getter, TweenSetter<Vec3> setter,
                        Vec3 end, float power, int count, float duration) {
    return Adopt(std::make_unique<internal::JumpTweener>(
                     *this, std::move(getter), std::move(setter), end, power, count, duration))
        .SetTarget(target);
}

Tween TweenSystem::DelayedCall(float seconds, TweenCallback callback, bool realTime) {
    // The tween shows nothing; its length is the wait and its OnComplete is the call, so a kill
    // without complete drops the callback.
    return Adopt(std::make_unique<internal::EmptyTween>(*this, seconds))
        .SetEase(Ease::Linear)
        .SetUpdate(realTime)
        .OnComplete(std::move(callback));
}

Sequence TweenSystem::CreateSequence() {
    return Sequence(Adopt(std::make_unique<internal::SequenceCore>(*this)).id());
}

// ---- Finding and killing --------------------------------------------------------------------

int TweenSystem::KillTweensOf(const Object& target, bool complete) {
    return KillTweensOf(target.id(), complete);
}

int TweenSystem::KillTweensOf(ObjectId target, bool complete) {
    // Index 0 means "no target". Without this check, such an id would match the tweens that have
    // no target.
    if (target.index == 0) return 0;
    int killed = 0;
    // By index: callbacks of the killed tweens may make new ones (left alone here).
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        internal::TweenCore* t = _tweens[i].get();
        // Checked at each step, since a callback run by an earlier Kill may have killed this one
        // too; it is then not counted again.
        if (!t || t->killed || t->target != target) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::CountTweensOf(const Object& target) const {
    const ObjectId id = target.id();
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [&](const auto& t) {
        return t && !t->killed && t->target == id;
    }));
}

int TweenSystem::KillById(int id, bool complete) {
    // 0 is the id a tween has until it is given one, so it cannot be used to pick a group.
    if (id == 0) return 0;
    int killed = 0;
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        internal::TweenCore* t = _tweens[i].get();
        if (!t || t->killed || t->id != id) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::KillAll(bool complete) {
    int killed = 0;
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        internal::TweenCore* t = _tweens[i].get();
        if (!t || t->killed) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::activeCount() const {
    // The list's size would be too high: killed tweens and emptied slots stay in it until the next
    // sweep.
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                          [](const auto& t) { return t && !t->killed; }));
}

// ---- Frame phases ---------------------------------------------------------------------------

void TweenSystem::AfterTasks() {
    const Time& time = _world.time();
    Advance(TweenUpdate::Normal, time.deltaTime, time.unscaledDeltaTime);
}

void TweenSystem::FixedStep() {
    const Time& time = _world.time();
    Advance(TweenUpdate::Fixed, time.deltaTime, time.fixedDeltaTime);
}

void TweenSystem::Advance(TweenUpdate type, float gameDelta, float realDelta) {
    // A negative timeScale counts as 0, so it holds tweens still instead of running them
    // backwards.
    const float scale = std::max(0.0f, timeScale);
    // A counter, not a flag: if a callback starts another pass, the inner one ends with the count
    // at 1, so its Sweep leaves alone the tweens the outer pass is still using.
    ++_updating;
    // By index, up to the tweens that existed when the pass began: those made by callbacks
    // get their first update in the next pass.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Looked up anew each time, because a callback that makes a tween may reallocate the
        // vector. The tween itself stays where it is on the heap.
        internal::TweenCore* t = _tweens[i].get();
        if (!t || t->killed || t->updateType != type) continue;
        t->Update((t->realTime ? realDelta : gameDelta) * scale);
    }
    --_updating;
    Sweep();
}

void TweenSystem::Sweep() {
    if (_updating > 0 || !_needsSweep) return;
    _needsSweep = false;
    // Keeps the order, oldest first, but moves later tweens down, hence the renumbering: with slot
    // 1 of four freed, slots 2 and 3 become 1 and 2.
    std::erase_if(_tweens, [](const auto& t) { return !t || t->killed; });
    for (size_t i = 0; i < _tweens.size(); ++i)
        _tweens[i]->listIndex = i;
}

}  // namespace engine
