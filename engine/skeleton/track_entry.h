#pragma once
// One animation playing on one track of an AnimationState, from SetAnimation until another
// replaces it or the track is cleared.
//
// Time: trackTime counts scaled seconds since the entry started. A looping entry plays its
// animation over and over; a one-shot entry stops on its last frame and stays on the track,
// holding that pose, until it is replaced or cleared.
//
// Completion: onComplete is called each time a looping entry finishes a loop, and once when a
// one-shot entry reaches its end. It may set or clear animations, this track's included.
// Entries are shared (std::shared_ptr), so one kept by a caller or a callback never dangles
// after it leaves its track.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Animation;

class TrackEntry {
public:
    TrackEntry(int track, const Animation& animation, bool loop)
        : _track(track), _animation(&animation), _loop(loop) {}
    TrackEntry(const TrackEntry&) = delete;  // shared by handle
    TrackEntry& operator=(const TrackEntry&) = delete;

    [[nodiscard]] int track() const { return _track; }
    [[nodiscard]] const Animation& animation() const { return *_animation; }
    [[nodiscard]] bool loop() const { return _loop; }

    // Scaled seconds since the entry started.
    [[nodiscard]] float trackTime() const { return _trackTime; }
    // Where in its animation it is: within [0, duration], looped or held at the end.
    [[nodiscard]] float animationTime() const;
    // A one-shot entry that reached its end.
    [[nodiscard]] bool isComplete() const { return !_loop && _completions > 0; }

    // Crossfade from the entry it replaced: seconds over which this one fades in (0: none).
    [[nodiscard]] float mixDuration() const { return _mixDuration; }
    // How far the crossfade is: 0 at the start, 1 when done (or without one).
    [[nodiscard]] float mixAlpha() const;
    // The entry it is still fading from, or nullptr.
    [[nodiscard]] const TrackEntry* mixingFrom() const { return _mixingFrom.get(); }

    std::function<void(TrackEntry&)> onComplete;

private:
    friend class AnimationState;

    int _track;
    const Animation* _animation;
    bool _loop;
    float _trackTime = 0;
    int _completions = 0;  // loops finished, or 1 when a one-shot reached its end
    float _mixTime = 0;
    float _mixDuration = 0;
    std::shared_ptr<TrackEntry> _mixingFrom;
};

}  // namespace engine
