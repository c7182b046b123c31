#pragma once
// Moves its node along a designer path at a steady speed, in game time.
//
//   auto& f = node.AddComponent<PathFollower>();
//   f.points = {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}};  // world positions
//   f.speed = 2;                                    // world units per second
//   f.onEnd.Add([] { Log::Info("arrived"); });
//
// The path is a polyline through `points` (closed: with a last stretch back to the first point).
// When it plays (from Start with playOnStart, or Play()) the node is placed on the first point and
// each Update moves it `speed` x deltaTime further along, so a time scale of 0 stops it. At the
// end it stops on the last point and raises onEnd in that Update; with `loop` it starts over
// instead (going on around a closed path) and never ends. With faceDirection the node's world
// rotation about z turns so its +x axis points along the stretch it is on (plus faceAngleOffset).
// Changing `points` or `closed` takes effect at the next Play() (or call SetPath).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace engine {

class PathFollower : public Component {
public:
    // ---- Designer fields ----
    std::vector<Vec3> points;    // world positions, in order
    bool closed = false;         // a last stretch from the last point back to the first
    bool loop = false;           // start over at the end instead of stopping
    float speed = 1;             // world units per second of game time
    bool faceDirection = false;  // turn about z to look along the path
    float faceAngleOffset = 0;   // degrees added to the facing angle
    bool playOnStart = true;
    bool fromCurrentPosition = false;  // the path begins at the node's position when it plays

    // Raised once when the end is reached (never while looping).
    Signal<> onEnd;

    // Places the node at the path's start and moves it from there.
    void Play();
    // Stops where it is; Resume goes on from there.
    void Pause() { _playing = false; }
    void Resume() { _playing = !_path.empty() && (loop || _distance < _length); }
    // Replaces the path (and restarts it when playing).
    void SetPath(std::vector<Vec3> newPoints, bool isClosed = false);

    [[nodiscard]] bool isPlaying() const { return _playing; }
    // Length of the path in world units, and the distance travelled along it.
    [[nodiscard]] float length() const { return _length; }
    [[nodiscard]] float distance() const { return _distance; }
    // The world position at a distance along the path (clamped to its ends).
    [[nodiscard]] Vec3 PointAt(float distanceAlong) const;

protected:
    void Start() override;
    void Update() override;

private:
    void Build();
    void Place();
    [[nodiscard]] size_t SegmentAt(float distanceAlong) const;

    std::vector<Vec3> _path;         // the points actually followed (closed: first point repeated)
    std::vector<float> _cumulative;  // distance from the start to each point of _path
    float _length = 0;
    float _distance = 0;
    bool _playing = false;
};

}  // namespace engine
