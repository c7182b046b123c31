#pragma once
// Plays a rig's animations on numbered tracks and poses a skeleton with them.
//
// Tracks apply in ascending order, each over what the lower ones left: a higher track wins on
// the bones and slots it keys and leaves the rest alone (track 0 the whole body, track 2 a
// waving hand, say).
//
// Setting an animation on a busy track crossfades from the one playing there over the rig's mix
// duration for the pair (SkeletonData::MixDuration): for that long the old entry keeps playing
// and bone values blend from its pose to the new one's (turns the short way round); slots take
// the new entry's keys where it has them. An empty track starts at once.
//
// Frame order: Update(delta) advances time and then calls the completion callbacks that became
// due (so a callback may set animations freely); Apply(skeleton) poses the skeleton, which then
// needs Skeleton::UpdateWorldTransforms.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/skeleton/track_entry.h"

namespace engine {

class Skeleton;
class SkeletonData;

class AnimationState {
public:
    // Tracks above this are refused, so a bad number cannot allocate without bound.
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    AnimationState(const AnimationState&) = delete;  // entries refer to its data
    AnimationState& operator=(const AnimationState&) = delete;

    [[nodiscard]] const SkeletonData& data() const { return *_data; }

    // Plays the named animation on the track from its start, replacing what played there.
    // nullptr, with a log line and the track unchanged, for an unknown name or a track outside
    // [0, kMaxTracks).
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    // Empties the track at once (no crossfade; its bones go back to what lower tracks give).
    void ClearTrack(int track);
    void ClearTracks();

    // The entry playing on the track, or nullptr.
    [[nodiscard]] std::shared_ptr<TrackEntry> current(int track) const;
    // The name of the animation playing on the track; empty when none.
    [[nodiscard]] std::string_view currentAnimationName(int track) const;

    // Multiplies the seconds every Update advances by (0 pauses; negative reads as 0).
    [[nodiscard]] float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    // Advances every track by delta seconds (times timeScale), ends finished crossfades, then
    // calls the completion callbacks due: each entry's own, then onComplete.
    void Update(float deltaSeconds);
    // Poses the skeleton: bones from the setup pose, then every track in order.
    void Apply(Skeleton& skeleton) const;

    // Raised for every completion on any track, after the entry's own callback.
    Signal<TrackEntry&> onComplete;

private:
    void ApplyTrack(const TrackEntry& entry, Skeleton& skeleton) const;

    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::shared_ptr<TrackEntry>> _tracks;  // indexed by track; null when empty
    float _timeScale = 1;
    std::vector<std::shared_ptr<TrackEntry>> _due;  // completions of this Update, reused
};

}  // namespace engine
