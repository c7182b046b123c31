#pragma once
// Touches, the pointer and keys, as one stable snapshot per frame.
//
// Backends and scripts queue raw events at any time (Push...); they are applied, in order, at the
// start of the next frame (BeginFrame), so everything that runs in a frame sees the same state.
// Each finger and each key changes state at most once a frame: an event that would change it a
// second time (a finger that comes down and lifts between two frames) waits for the next frame,
// so a touch always shows Began in one frame and Ended in a later one, and a key shows down in one
// frame and up in a later one. Nothing is lost. Likewise the moves of a finger in the frame it
// came down show in the next frame, so Began reports the point that was pressed.
//
// The pointer is what the game mostly reads: one finger (or the mouse) with pressed, held and
// released and a position. It follows the first finger that comes down while no other is on the
// screen, until that finger lifts; a finger that comes down while another is held never becomes
// the pointer. A cancelled touch counts as a release, so nothing stays stuck to a finger.
//
// Made by world.System<InputSystem>(); Input (input.h) reads the current world's one.

#include <bitset>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/world_system.h"
#include "engine/input/input_event.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace engine {

class InputScript;
class InputScriptPlayer;

class InputSystem final : public WorldSystem {
public:
    // Losing the application's focus (World::NotifyFocus(false)) releases everything.
    explicit InputSystem(World& world);
    InputSystem(const InputSystem&) = delete;  // one per world, subscribed to it
    InputSystem& operator=(const InputSystem&) = delete;
    ~InputSystem() override;

    // Raw events, applied at the next BeginFrame. Positions are screen pixels.
    void Push(const InputEvent& event);
    void PushPointerDown(FingerId finger, Vec2 screenPosition);
    void PushPointerMove(FingerId finger, Vec2 screenPosition);
    void PushPointerUp(FingerId finger, Vec2 screenPosition);
    void PushPointerCancel(FingerId finger);
    void PushKeyDown(Key key);
    void PushKeyUp(Key key);
    // Cancels every touch and releases every key (the window or app lost focus).
    void PushFocusLost();

    // Replays a script from the next frame on, replacing one that may be playing.
    void Play(InputScript script);
    // The script being replayed (finished or not), or nullptr when none was given.
    [[nodiscard]] const InputScriptPlayer* scriptPlayer() const { return _player.get(); }

    // When off, only one finger is reported: the first one down; fingers that come down while it
    // is held are ignored until they lift. Turning it off cancels all touches but the pointer's
    // in the next frame. On by default.
    [[nodiscard]] bool multiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled);

    // This frame's touches, in the order they came down.
    [[nodiscard]] const std::vector<Touch>& touches() const { return _touches; }
    [[nodiscard]] int touchCount() const { return static_cast<int>(_touches.size()); }
    // The touch at index (0 <= index < touchCount()).
    [[nodiscard]] const Touch& GetTouch(int index) const;

    // The pointer's touch this frame (the first touch), or nullptr when no finger is the pointer.
    [[nodiscard]] const Touch* firstTouch() const;
    // The pointer came down this frame.
    [[nodiscard]] bool pointerPressed() const;
    // The pointer is on the screen (also in the frame it came down).
    [[nodiscard]] bool pointerHeld() const;
    // The pointer lifted or was cancelled this frame.
    [[nodiscard]] bool pointerReleased() const;
    // The pointer's position this frame; after a release, where it was last.
    [[nodiscard]] Vec2 pointerPosition() const { return _pointerPosition; }

    // Keys: went down this frame, is held (also in the frame it went down), went up this frame.
    [[nodiscard]] bool GetKeyDown(Key key) const { return _keysDown.test(Index(key)); }
    [[nodiscard]] bool GetKey(Key key) const { return _keysHeld.test(Index(key)); }
    [[nodiscard]] bool GetKeyUp(Key key) const { return _keysUp.test(Index(key)); }

    // Feeds the script, settles the last frame's touches and keys, then applies the queue.
    void BeginFrame() override;

private:
    // A touch with where it was at the start of this frame, for deltaPosition and Moved.
    struct Tracked {
        Touch touch;
        Vec2 frameStart;
    };

    void SettlePreviousFrame();
    void ApplyQueue();
    // Applies one pointer or key event; false when it has to wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyPointerDown(FingerId finger, Vec2 position);
    bool ApplyPointerMove(FingerId finger, Vec2 position);
    bool ApplyPointerEnd(FingerId finger, std::optional<Vec2> position, TouchPhase phase);
    bool ApplyKey(Key key, bool down);
    void FinishTouches();
    [[nodiscard]] Tracked* Find(FingerId finger);
    [[nodiscard]] int TapCountFor(Vec2 position) const;
    [[nodiscard]] static size_t Index(Key key) { return static_cast<size_t>(key); }

    World& _world;
    SignalToken _focusToken = 0;
    std::unique_ptr<InputScriptPlayer> _player;
    std::vector<InputEvent> _queue;
    bool _multiTouch = true;

    std::vector<Tracked> _tracked;
    std::vector<Touch> _touches;  // the snapshot handed out: _tracked's touches
    std::optional<FingerId> _pointerFinger;
    Vec2 _pointerPosition;

    // The last lift, to count quick repeated taps.
    double _lastTapTime = -1e9;
    Vec2 _lastTapPosition;
    int _lastTapCount = 0;

    std::bitset<kKeyCount> _keysHeld;
    std::bitset<kKeyCount> _keysDown;
    std::bitset<kKeyCount> _keysUp;
};

}  // namespace engine
