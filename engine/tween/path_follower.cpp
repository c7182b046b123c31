/*
 * Moves a node along a polyline at constant speed. Play builds the path with a table of cumulative
 * lengths, Update advances a single travelled distance, and Place turns that distance into a
 * position and, if asked, a facing angle. Both lookups search the table, so _path, _cumulative and
 * _length must be rebuilt together.
 */
#include "engine/tween/path_follower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"

namespace engine {

void PathFollower::Start() {
    if (playOnStart) Play();
}

void PathFollower::Play() {
    Build();
    _distance = 0;
    // A path of one point still plays: its length is 0, so the next Update ends it and raises
    // onEnd, even with loop set.
    _playing = !_path.empty();
    if (_playing) Place();
}

void PathFollower::SetPath(std::vector<Vec3> newPoints, bool isClosed) {
    points = std::move(newPoints);
    closed = isClosed;
    if (_playing) Play();
}

void PathFollower::Build() {
    _path.clear();
    // Read at each build, so a restart begins from wherever the node stands then.
    if (fromCurrentPosition) _path.push_back(transform().position());
    _path.insert(_path.end(), points.begin(), points.end());
    if (closed && _path.size() > 1) _path.push_back(_path.front());
    _cumulative.assign(_path.size(), 0);
    for (size_t i = 1; i < _path.size(); ++i)
        _cumulative[i] = _cumulative[i - 1] + Vec3::Distance(_path[i - 1], _path[i]);
    _length = _path.empty() ? 0 : _cumulative.back();
}

void PathFollower::Update() {
    if (!_playing) return;
    // A negative speed counts as 0; the node never travels backward.
    _distance += std::max(0.0f, speed) * world().time().deltaTime;
    if (_distance >= _length) {
        if (loop && _length > 0) {
            // Keeps the excess so the pace stays even: on a length of 7, a distance of 7.5 becomes
            // 0.5.
            _distance = std::fmod(_distance, _length);
        } else {
            _distance = _length;
            // State and position are final before the signal goes out, so a listener may call Play
            // and nothing after it undoes the restart.
            _playing = false;
            Place();
            onEnd.Raise();
            return;
        }
    }
    Place();
}

size_t PathFollower::SegmentAt(float along) const {
    // The stretch [i, i + 1] holding this distance.
    const auto it = std::upper_bound(_cumulative.begin(), _cumulative.end(), along);
    const size_t after = static_cast<size_t>(it - _cumulative.begin());
    // Needs at least two points, which both callers check. For distances 0, 4, 7, along = 5 gives
    // segment 1, and along = 7 is clamped back to segment 1 as well.
    return std::clamp<size_t>(after, 1, _path.size() - 1) - 1;
}

Vec3 PathFollower::PointAt(float along) const {
    if (_path.empty()) return transform().position();
    if (_path.size() == 1) return _path.front();
    along = std::clamp(along, 0.0f, _length);
    const size_t i = SegmentAt(along);
    const float span = _cumulative[i + 1] - _cumulative[i];
    const float u = span > 0 ? (along - _cumulative[i]) / span : 1;
    return Vec3::Lerp(_path[i], _path[i + 1], u);
}

void PathFollower::Place() {
    Transform& t = transform();
    t.SetPosition(PointAt(_distance));
    if (!faceDirection || _path.size() < 2) return;
    const size_t i = SegmentAt(std::min(_distance, _length));
    const Vec2 dir = (_path[i + 1] - _path[i]).xy();
    // A stretch with no length in xy, such as one straight along z, has no heading, so the
    // rotation stays as it was.
    if (dir.Length() <= 1e-6f) return;
    Vec3 e = t.eulerAngles();
    e.z = std::atan2(dir.y, dir.x) * kRadToDeg + faceAngleOffset;
    t.SetEulerAngles(e);
}

REGISTER_COMPONENT(PathFollower, [](PathFollower& self, const FieldReader& in) {
    in("points", self.points);
    in("closed", self.closed);
    in("loop", self.loop);
    in("speed", self.speed);
    in("faceDirection", self.faceDirection);
    in("faceAngleOffset", self.faceAngleOffset);
    in("playOnStart", self.playOnStart);
    in("fromCurrentPosition", self.fromCurrentPosition);
});

}  // namespace engine
