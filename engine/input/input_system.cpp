/*
 * Turns queued raw events into touch and key states that hold still for a whole frame. The Push
 * methods only append to _queue; BeginFrame lets a script add its due events, clears last frame's
 * transitions, applies the queue and copies the tracked touches to the list that queries read. An
 * event that would hide a change not yet seen goes back into the queue, and later events of that
 * finger or key wait behind it. So a quick down and up spread over two frames instead of
 * vanishing.
 */
#include "engine/input/input_system.h"

#include <algorithm>
#include <cassert>

#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/input/input_script_player.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// A press counts as a repeated tap when it follows the previous lift within this many real
// seconds and lands within this share of the screen height of it (about a fingertip).
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapRadiusOfScreenHeight = 0.05f;

}  // namespace

InputSystem::InputSystem(World& world) : _world(world) {
    _focusToken = _world.onApplicationFocus.Add([this](bool focused) {
        if (!focused) PushFocusLost();
    });
}

// The callback captures this, so it must be removed before the system goes, while the world still
// exists.
InputSystem::~InputSystem() {
    _world.onApplicationFocus.Remove(_focusToken);
}

// ---- Raw events ---------------------------------------------------------------------------

void InputSystem::Push(const InputEvent& event) {
    _queue.push_back(event);
}

void InputSystem::PushPointerDown(FingerId finger, Vec2 screenPosition) {
    Push({InputEvent::Type::PointerDown, finger, screenPosition});
}

void InputSystem::PushPointerMove(FingerId finger, Vec2 screenPosition) {
    Push({InputEvent::Type::PointerMove, finger, screenPosition});
}

void InputSystem::PushPointerUp(FingerId finger, Vec2 screenPosition) {
    Push({InputEvent::Type::PointerUp, finger, screenPosition});
}

void InputSystem::PushPointerCancel(FingerId finger) {
    Push({InputEvent::Type::PointerCancel, finger});
}

void InputSystem::PushKeyDown(Key key) {
    Push({.type = InputEvent::Type::KeyDown, .key = key});
}

void InputSystem::PushKeyUp(Key key) {
    Push({.type = InputEvent::Type::KeyUp, .key = key});
}

void InputSystem::PushFocusLost() {
    Push({.type = InputEvent::Type::FocusLost});
}

void InputSystem::Play(InputScript script) {
    // Replaces a script still playing; events it already pushed stay queued.
    _player = std::make_unique<InputScriptPlayer>(std::move(script));
}

void InputSystem::SetMultiTouchEnabled(bool enabled) {
    if (_multiTouch == enabled) return;
    _multiTouch = enabled;
    if (enabled) return;
    // The cancels go through the queue, so they show at the next BeginFrame. With no pointer
    // finger the comparison holds for each held finger, and all of them are cancelled.
    for (const Tracked& t : _tracked)
        if (t.touch.isHeld() && t.touch.fingerId != _pointerFinger)
            PushPointerCancel(t.touch.fingerId);
}

// ---- Queries ------------------------------------------------------------------------------

const Touch& InputSystem::GetTouch(int index) const {
    // Asserts in debug builds; with asserts off, a bad index gets the shared cancelled touch,
    // which is static so the reference stays valid.
    assert(index >= 0 && index < touchCount() && "touch index out of range");
    static const Touch kNone{.phase = TouchPhase::Canceled};
    return index >= 0 && index < touchCount() ? _touches[static_cast<size_t>(index)] : kNone;
}

// Points into _touches, which FinishTouches rebuilds, so the result must not be kept past the
// frame.
const Touch* InputSystem::firstTouch() const {
    if (!_pointerFinger) return nullptr;
    for (const Touch& t : _touches)
        if (t.fingerId == *_pointerFinger) return &t;
    return nullptr;
}

bool InputSystem::pointerPressed() const {
    const Touch* t = firstTouch();
    return t && t->phase == TouchPhase::Began;
}

bool InputSystem::pointerHeld() const {
    const Touch* t = firstTouch();
    return t && t->isHeld();
}

bool InputSystem::pointerReleased() const {
    const Touch* t = firstTouch();
    // A finished touch stays tracked until the next SettlePreviousFrame, so a release is visible
    // for one frame.
    return t && !t->isHeld();
}

// ---- The frame ----------------------------------------------------------------------------

void InputSystem::BeginFrame() {
    // Fed first, so events due this frame are applied in this frame, behind those already queued.
    if (_player) _player->Feed(*this, _world.time().frameCount);
    SettlePreviousFrame();
    ApplyQueue();
    FinishTouches();
}

void InputSystem::SettlePreviousFrame() {
    // Finished touches have had their frame of being seen. Dropping them before the queue is
    // applied lets the same finger come down again.
    std::erase_if(_tracked, [](const Tracked& t) { return !t.touch.isHeld(); });
    if (_pointerFinger && !Find(*_pointerFinger)) _pointerFinger.reset();
    for (Tracked& t : _tracked) {
        t.frameStart = t.touch.position;
        // Leaving Began here is what lets the moves and lifts put off last frame through.
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = {};
    }
    // Only the transitions are cleared; _keysHeld carries over.
    _keysDown.reset();
    _keysUp.reset();
}

void InputSystem::ApplyQueue() {
    std::vector<InputEvent> events;
    // Swapped out because route appends to _queue while this list is being walked.
    events.swap(_queue);
    // Fingers and keys with an event put off to the next frame: their later events wait too, so
    // each keeps its order.
    std::vector<FingerId> waitingFingers;
    std::bitset<kKeyCount> waitingKeys;
    auto isWaiting = [&](const InputEvent& e) {
        return e.isPointer() ? std::ranges::find(waitingFingers, e.finger) != waitingFingers.end()
                             : waitingKeys.test(Index(e.key));
    };
    // Apply returns false when an event must wait. For down, move and up of one finger in one
    // batch, the down is applied, the move is refused and marks the finger as waiting, and the up
    // follows it into the queue untried. Next frame both are applied.
    auto route = [&](const InputEvent& e) {
        if (!isWaiting(e) && Apply(e)) return;
        if (e.isPointer() && !isWaiting(e)) waitingFingers.push_back(e.finger);
        if (e.isKey()) waitingKeys.set(Index(e.key));
        _queue.push_back(e);
    };

    for (const InputEvent& e : events) {
        if (e.type != InputEvent::Type::FocusLost) {
            route(e);
            continue;
        }
        // Releases what is held now and, after their waiting events, what is still to come.
        std::vector<FingerId> fingers = waitingFingers;
        for (const Tracked& t : _tracked)
            if (t.touch.isHeld() && std::ranges::find(fingers, t.touch.fingerId) == fingers.end())
                fingers.push_back(t.touch.fingerId);
        // Walks a copy, since route may add to waitingFingers. A finger that came down in this
        // batch gets its cancel next frame, after its Began was seen.
        for (FingerId f : fingers)
            route({InputEvent::Type::PointerCancel, f});
        // Waiting keys are included because a queued KeyDown could otherwise leave the key held
        // after the focus loss.
        for (int k = 0; k < kKeyCount; ++k)
            if (_keysHeld.test(static_cast<size_t>(k)) || waitingKeys.test(static_cast<size_t>(k)))
                route({.type = InputEvent::Type::KeyUp, .key = static_cast<Key>(k)});
    }
}

// True means the event is used up, even if it had no effect; false asks ApplyQueue to try it again
// next frame.
bool InputSystem::Apply(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown:
            return ApplyPointerDown(e.finger, e.position);
        case InputEvent::Type::PointerMove:
            return ApplyPointerMove(e.finger, e.position);
        case InputEvent::Type::PointerUp:
            return ApplyPointerEnd(e.finger, e.position, TouchPhase::Ended);
        case InputEvent::Type::PointerCancel:
            return ApplyPointerEnd(e.finger, std::nullopt, TouchPhase::Canceled);
        case InputEvent::Type::KeyDown:
            return ApplyKey(e.key, true);
        case InputEvent::Type::KeyUp:
            return ApplyKey(e.key, false);
        case InputEvent::Type::FocusLost:
            break;  // expanded by ApplyQueue
    }
    return true;
}

bool InputSystem::ApplyPointerDown(FingerId finger, Vec2 position) {
    if (Tracked* t = Find(finger)) {
        // A repeated down of a held finger is a move; a finger lifted this frame comes down next.
        return t->touch.isHeld() && ApplyPointerMove(finger, position);
    }
    const bool anyHeld =
        std::ranges::any_of(_tracked, [](const Tracked& t) { return t.touch.isHeld(); });
    // Right after the last finger lifted, a new one waits a frame so it can become the pointer
    // without hiding that release.
    if (!anyHeld && !_tracked.empty()) return false;
    // Used up without being tracked, so this finger's later moves and lift find no touch and are
    // ignored.
    if (anyHeld && !_multiTouch) return true;
    // Set only when no finger is held. If the pointer lifts while a second finger stays down, that
    // finger does not take over, and there is no pointer until a touch starts with none held.
    if (!anyHeld) _pointerFinger = finger;
    _tracked.push_back({Touch{.fingerId = finger,
                              .phase = TouchPhase::Began,
                              .position = position,
                              .tapCount = TapCountFor(position)},
                        position});
    return true;
}

bool InputSystem::ApplyPointerMove(FingerId finger, Vec2 position) {
    Tracked* t = Find(finger);
    if (!t || !t->touch.isHeld()) return true;              // not a finger we report
    if (t->touch.phase == TouchPhase::Began) return false;  // Began keeps where it came down
    // Several moves in a frame collapse into the last position; FinishTouches derives the phase
    // from the net change, so going from 100 to 140 and back reads as Stationary.
    t->touch.position = position;
    return true;
}

bool InputSystem::ApplyPointerEnd(FingerId finger, std::optional<Vec2> position, TouchPhase phase) {
    Tracked* t = Find(finger);
    if (!t || !t->touch.isHeld()) return true;
    if (t->touch.phase == TouchPhase::Began) return false;
    // A cancel brings no position, so the touch ends where it last was.
    if (position) t->touch.position = *position;
    t->touch.phase = phase;
    // Only a lift counts as a tap; a cancel leaves the earlier lift as the reference for
    // TapCountFor.
    if (phase == TouchPhase::Ended) {
        _lastTapTime = _world.time().unscaledTime;
        _lastTapPosition = t->touch.position;
        _lastTapCount = t->touch.tapCount;
    }
    return true;
}

bool InputSystem::ApplyKey(Key key, bool down) {
    const size_t k = Index(key);
    if (down) {
        // A key released this frame waits to go down again, so _keysDown and _keysUp are never
        // both set for it. Down, up, down in one batch takes three frames.
        if (_keysUp.test(k)) return false;
        if (!_keysHeld.test(k)) _keysDown.set(k);  // a held key's repeats are not new presses
        _keysHeld.set(k);
        return true;
    }
    if (_keysDown.test(k)) return false;
    // The up of a key that was not held is used up without reporting a release.
    if (_keysHeld.test(k)) _keysUp.set(k);
    _keysHeld.reset(k);
    return true;
}

void InputSystem::FinishTouches() {
    _touches.clear();
    for (Tracked& t : _tracked) {
        // A new touch keeps Began and its default delta. A finished one gets its last delta but
        // keeps its phase.
        if (t.touch.phase != TouchPhase::Began) {
            t.touch.deltaPosition = t.touch.position - t.frameStart;
            if (t.touch.isHeld())
                t.touch.phase =
                    t.touch.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        _touches.push_back(t.touch);
    }
    // Without a pointer the old value stays, so the position can still be read after the lift.
    if (const Touch* pointer = firstTouch()) _pointerPosition = pointer->position;
}

// The pointer refers to an element of _tracked, so adding or erasing touches invalidates it.
InputSystem::Tracked* InputSystem::Find(FingerId finger) {
    auto it = std::ranges::find_if(_tracked,
                                   [&](const Tracked& t) { return t.touch.fingerId == finger; });
    return it == _tracked.end() ? nullptr : &*it;
}

// Continues the count of the last lift. On a screen 720 pixels high the radius is 36: after a
// first tap lifted at 10.0 s, a press 20 pixels away at 10.2 s counts 2, while one at 10.4 s
// counts 1.
int InputSystem::TapCountFor(Vec2 position) const {
    const double since = _world.time().unscaledTime - _lastTapTime;
    const float radius = kMultiTapRadiusOfScreenHeight * static_cast<float>(Screen::height());
    if (since <= kMultiTapSeconds && Vec2::Distance(position, _lastTapPosition) <= radius)
        return _lastTapCount + 1;
    return 1;
}

}  // namespace engine
