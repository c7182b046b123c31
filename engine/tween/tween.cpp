/*
 * Turns calls on copyable handles into work on the live tween behind them. Each call looks its id
 * up afresh, so after a kill state queries answer false or zero, while setters do nothing and
 * still return the handle for chaining. Settings are written straight into the TweenCore, and its
 * update reads them later. Control calls first pass a filter that drops nested tweens, then set
 * flags or hand over to the core's own operations. Sequence building looks up both the sequence
 * and the piece, and passes them to SequenceCore with a start time.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/object.h"
#include "engine/tween/ease_curve.h"
#include "engine/tween/sequence.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tweeners.h"

namespace engine {
namespace internal {
namespace {

// The outermost sequence a tween is nested in, or the tween itself.
const TweenCore& Root(const TweenCore& t) {
    const TweenCore* r = &t;
    while (r->parent)
        r = r->parent;
    return *r;
}

// The tween behind a handle when it may be controlled: alive and not nested.
TweenCore* Controllable(TweenCore* t) {
    // A nested tween is moved by its sequence, so playing or rewinding it on its own would put it
    // out of step with that timeline.
    return t && !t->parent ? t : nullptr;
}

}  // namespace

// ---- State ----

template <class Self>
bool TweenApi<Self>::IsActive() const noexcept {
    return core() != nullptr;
}

template <class Self>
bool TweenApi<Self>::IsPlaying() const noexcept {
    const TweenCore* t = core();
    if (!t) return false;
    // The nested tween's own playing flag is not consulted. A tween still waiting out its delay
    // counts as playing.
    const TweenCore& r = Root(*t);
    return r.playing && !r.complete;
}

template <class Self>
bool TweenApi<Self>::IsComplete() const noexcept {
    const TweenCore* t = core();
    // Unlike IsPlaying, this reads the tween's own flag even when it is nested.
    return t && t->complete;
}

template <class Self>
bool TweenApi<Self>::IsBackwards() const noexcept {
    const TweenCore* t = core();
    return t && t->backwards;
}

template <class Self>
float TweenApi<Self>::Duration(bool includeLoops) const noexcept {
    const TweenCore* t = core();
    if (!t) return 0;
    // An endless tween gives infinity, except when its duration is 0: FullDuration tests that
    // first and gives 0.
    return includeLoops ? static_cast<float>(t->FullDuration()) : t->duration;
}

template <class Self>
float TweenApi<Self>::Elapsed(bool includeLoops) const noexcept {
    const TweenCore* t = core();
    if (!t) return 0;
    if (includeLoops || t->duration <= 0) return static_cast<float>(t->position);
    // Needed because a finished tween counts all its loops. With 3 loops of 2 seconds the position
    // ends at 6, and 6 - 3 * 2 would read as 0 instead of 2. Mid-way, position 5 is in the third
    // loop and gives 5 - 2 * 2 = 1.
    if (t->complete) return t->duration;
    return static_cast<float>(t->position - t->CompletedLoops() * static_cast<double>(t->duration));
}

template <class Self>
int TweenApi<Self>::CompletedLoops() const noexcept {
    const TweenCore* t = core();
    return t ? t->CompletedLoops() : 0;
}

template <class Self>
int TweenApi<Self>::Loops() const noexcept {
    const TweenCore* t = core();
    return t ? t->loops : 0;
}

template <class Self>
float TweenApi<Self>::Delay() const noexcept {
    const TweenCore* t = core();
    return t ? t->delay : 0;
}

// ---- Settings ----

template <class Self>
Self& TweenApi<Self>::SetEase(Ease e) {
    if (TweenCore* t = core()) {
        t->ease = e;
        // Eased prefers customEase whenever it is set, so leaving an old one here would hide the
        // new ease.
        t->customEase = nullptr;
    }
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetEase(EaseFunction e) {
    // The named ease stays underneath: an empty function makes Eased fall back to it.
    if (TweenCore* t = core()) t->customEase = std::move(e);
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetEase(const EaseCurve& curve) {
    // The curve is captured by value because the tween can outlive the caller's reference.
    return SetEase(EaseFunction([curve](float x) { return curve.Evaluate(x); }));
}

template <class Self>
Self& TweenApi<Self>::SetDelay(float seconds) {
    if (TweenCore* t = core(); t && !t->parent) t->delay = std::max(0.0f, seconds);
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetLoops(int loops, LoopType type) {
    if (TweenCore* t = core(); t && !t->parent) {
        // Any negative count becomes -1, the endless mark, and 0 becomes 1, so -5 gives -1, 0
        // gives 1 and 3 stays 3.
        t->loops = loops < 0 ? -1 : std::max(1, loops);
        t->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetAutoKill(bool autoKill) {
    if (TweenCore* t = core()) t->autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetTimeScale(float scale) {
    // A scale of 0 freezes the playhead, but the tween still reads as playing.
    if (TweenCore* t = core()) t->timeScale = std::max(0.0f, scale);
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetUpdate(bool independentUpdate) {
    if (TweenCore* t = core()) t->realTime = independentUpdate;
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetUpdate(TweenUpdate type, bool independentUpdate) {
    // Both fields are written, so leaving out the second argument returns a real-time tween to
    // game time.
    if (TweenCore* t = core()) {
        t->updateType = type;
        t->realTime = independentUpdate;
    }
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetRelative(bool relative) {
    if (TweenCore* t = core()) t->relative = relative;
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetTarget(const Object& target) {
    if (TweenCore* t = core()) t->target = target.id();
    return self();
}

template <class Self>
Self& TweenApi<Self>::SetId(int id) {
    if (TweenCore* t = core()) t->id = id;
    return self();
}

// ---- Callbacks ----

#define PLAYTOWN_TWEEN_CALLBACK(Name, field)                       \
    template <class Self>                                          \
    Self& TweenApi<Self>::Name(TweenCallback callback) {           \
        if (TweenCore* t = core()) t->field = std::move(callback); \
        return self();                                             \
    }
// An empty function clears the slot, since RunCallback skips empty ones. These definitions have to
// stand above the explicit instantiations below.
PLAYTOWN_TWEEN_CALLBACK(OnStart, onStart)
PLAYTOWN_TWEEN_CALLBACK(OnUpdate, onUpdate)
PLAYTOWN_TWEEN_CALLBACK(OnStepComplete, onStepComplete)
PLAYTOWN_TWEEN_CALLBACK(OnComplete, onComplete)
PLAYTOWN_TWEEN_CALLBACK(OnRewind, onRewind)
PLAYTOWN_TWEEN_CALLBACK(OnKill, onKill)
#undef PLAYTOWN_TWEEN_CALLBACK

// ---- Control ----

template <class Self>
void TweenApi<Self>::Play() {
    // On a completed tween going forward this moves nothing: IsPlaying stays false and the next
    // update clears the flag again.
    if (TweenCore* t = Controllable(core())) t->playing = true;
}

template <class Self>
void TweenApi<Self>::PlayForward() {
    if (TweenCore* t = Controllable(core())) {
        t->backwards = false;
        t->playing = true;
    }
}

template <class Self>
void TweenApi<Self>::PlayBackwards() {
    // The update ignores the delay while going backward. A tween already at its start is paused by
    // the next update without running OnRewind.
    if (TweenCore* t = Controllable(core())) {
        t->backwards = true;
        t->playing = true;
    }
}

template <class Self>
void TweenApi<Self>::Pause() {
    if (TweenCore* t = Controllable(core())) t->playing = false;
}

template <class Self>
void TweenApi<Self>::TogglePause() {
    if (TweenCore* t = Controllable(core())) t->playing = !t->playing;
}

template <class Self>
void TweenApi<Self>::Complete() {
    // Any delay still pending is skipped.
    if (TweenCore* t = Controllable(core())) t->Complete();
}

template <class Self>
void TweenApi<Self>::Rewind(bool includeDelay) {
    // The direction is left alone, so after rewinding a backward tween, Play heads for the start
    // again and stops there; PlayForward turns it round.
    if (TweenCore* t = Controllable(core())) t->Rewind(includeDelay, false);
}

template <class Self>
void TweenApi<Self>::Restart(bool includeDelay) {
    // Also clears the backward direction. The start values captured at the first start are kept,
    // not read again, and OnStart does not run a second time.
    if (TweenCore* t = Controllable(core())) t->Rewind(includeDelay, true);
}

template <class Self>
void TweenApi<Self>::Kill(bool complete) {
    if (TweenCore* t = Controllable(core())) t->Kill(complete);
}

template <class Self>
void TweenApi<Self>::Goto(float seconds, bool andPlay) {
    // Times outside the tween are clamped. Going to 9 on a single 2 second loop leaves it complete
    // at 2 without OnComplete; with andPlay and auto-kill on, the next update kills it.
    if (TweenCore* t = Controllable(core())) t->GotoTime(seconds, andPlay);
}

// The header only declares these members, so other sources link against the two instantiations
// made here. Another handle type built on TweenApi needs its own line.
template class TweenApi<Tween>;
template class TweenApi<Sequence>;

}  // namespace internal

// ---- Tween ----

namespace {

// The value tween behind a handle, whatever its value type; fn(tweener) when there is one.
template <class Fn>
void WithValueTweener(internal::TweenCore* t, Fn&& fn) {
    if (!t) return;
    // One cast for each type TweenValue allows; a type added there needs a line here too. A
    // sequence matches none of them, so From leaves it unchanged.
    if (auto* f = dynamic_cast<internal::ValueTweener<float>*>(t)) return fn(*f);
    if (auto* v2 = dynamic_cast<internal::ValueTweener<Vec2>*>(t)) return fn(*v2);
    if (auto* v3 = dynamic_cast<internal::ValueTweener<Vec3>*>(t)) return fn(*v3);
    if (auto* c = dynamic_cast<internal::ValueTweener<Color>*>(t)) return fn(*c);
}

}  // namespace

Tween& Tween::From(bool relative) {
    WithValueTweener(core(), [relative](auto& tweener) { tweener.MakeFrom(relative); });
    return *this;
}

Tween& Tween::SetSnapping(bool snapping) {
    if (internal::TweenCore* t = core()) t->snapping = snapping;
    return *this;
}

// ---- Sequence ----

namespace {
internal::SequenceCore* SequenceOf(TweenId id) {
    // Gives null both for a killed id and for one that belongs to a plain tween, so the builders
    // below need a single test.
    return dynamic_cast<internal::SequenceCore*>(internal::ResolveTween(id));
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    internal::SequenceCore* s = SequenceOf(_id);
    internal::TweenCore* t = internal::ResolveTween(tween.id());
    // The result is dropped: a refused piece leaves the sequence as it was and the chain goes on.
    // An accepted one is owned by the sequence, while the caller's handle still finds it by id.
    if (s && t) s->Insert(s->duration, *t);
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    internal::SequenceCore* s = SequenceOf(_id);
    internal::TweenCore* t = internal::ResolveTween(tween.id());
    if (s && t) s->Prepend(*t);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    internal::SequenceCore* s = SequenceOf(_id);
    internal::TweenCore* t = internal::ResolveTween(tween.id());
    // Starts alongside the last insertion instead of at the end. With a last insert time of 2 and
    // a duration of 5, Join places the tween at 2 where Append would place it at 5.
    if (s && t) s->Insert(s->lastInsertTime(), *t, true);
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    internal::SequenceCore* s = SequenceOf(_id);
    internal::TweenCore* t = internal::ResolveTween(tween.id());
    if (s && t) s->Insert(at, *t);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (internal::SequenceCore* s = SequenceOf(_id)) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (internal::SequenceCore* s = SequenceOf(_id)) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (internal::SequenceCore* s = SequenceOf(_id))
        s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback callback) {
    if (internal::SequenceCore* s = SequenceOf(_id)) s->InsertCallback(0, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, TweenCallback callback) {
    if (internal::SequenceCore* s = SequenceOf(_id)) s->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
