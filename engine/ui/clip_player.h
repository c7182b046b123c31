#pragma once
// Plays designer clips (clip.h) on a node and the nodes below it: one clip at a time, by name, at
// a playback speed, on game time or real time.
//
// Play applies the clip's first frame at once and advances it from the next frame on, in
// LateUpdate (after the frame's Update and tweens, so clips have the last word). A clip that does
// not loop stops at its end, with its last frame applied, and raises onFinished; a looping clip
// wraps around. Nodes a track names but that do not exist, or lack the component the property
// needs, are skipped.
//
// In scene files:
//   {"type": "ClipPlayer", "speed": 1, "unscaledTime": false, "clips": [
//     {"name": "Open", "length": 0.5, "loop": false, "tracks": [
//       {"property": "canvasGroupAlpha", "keys": [[0, 0], [0.5, 1]]},
//       {"path": "Panel/Icon", "property": "active", "stepped": true, "keys": [[0, 0], [0.25, 1]]}
//     ]}
//   ]}
// A clip needs a unique "name"; "length" (seconds, default 1) and "loop" (default false) are
// optional. A track names its property as ClipPropertyName does, optionally a node "path" below
// the player's node (default: the player's own node) and "stepped" (default false), and needs at
// least one key [time, value], keys in ascending time. Clips add to (or, by name, replace) the
// ones the player already has, so a template instance can override one clip.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/clip.h"

namespace engine {

class ClipPlayer final : public Component {
public:
    // Raised with the clip's name when a clip that does not loop reaches its end.
    Signal<const std::string&> onFinished;

    // Adds a clip, replacing one of the same name.
    void AddClip(Clip clip);
    [[nodiscard]] const std::vector<Clip>& clips() const { return _clips; }
    [[nodiscard]] const Clip* FindClip(std::string_view name) const;

    // Plays a clip from its start, stopping the one playing; false (and a warning) for a name it
    // does not have.
    bool Play(std::string_view name);
    // Stops, leaving the nodes as they are.
    void Stop() { _playing = false; }
    [[nodiscard]] bool isPlaying() const { return _playing; }
    // The clip playing or last played, or nullptr.
    [[nodiscard]] const Clip* currentClip() const;
    // Seconds into the current clip.
    [[nodiscard]] float time() const { return _time; }

    // Clip seconds per second; at least 0 (0 holds the clip where it is).
    [[nodiscard]] float speed() const { return _speed; }
    void SetSpeed(float speed);
    // Runs on real time, through pauses of game time.
    [[nodiscard]] bool unscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

protected:
    void LateUpdate() override;

private:
    void Apply(const Clip& clip, float time);

    std::vector<Clip> _clips;
    int _current = -1;
    std::vector<Ref<Node>> _targets;  // one per track of the current clip
    bool _playing = false;
    float _time = 0;
    float _speed = 1;
    bool _unscaledTime = false;
    int64_t _playFrame = -1;  // the frame Play was called in: it does not advance
};

}  // namespace engine
