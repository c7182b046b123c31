/*
 * Keeps one playing entry per track, moves their clocks and turns them into a pose. SetAnimation
 * puts a new entry on the track and links the old one behind it through _mixingFrom, so a
 * crossfade is a chain from newest to oldest. Update advances those chains, drops finished fades
 * and then runs completion callbacks from a list it has set aside. Apply changes no entry; it
 * blends each chain, oldest first, into the bones and slots.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

// Crossfades kept at once on a track: an entry set while older ones still fade cuts the oldest.
constexpr size_t kMaxMixChain = 4;

using MixChain = std::array<const TrackEntry*, kMaxMixChain>;

// The entries blended on a track, oldest first; answers how many.
size_t ChainOf(const TrackEntry& newest, MixChain& chain) {
    // The links run from new to old, so the array is filled that way and then turned round. The
    // newest entry is always in it, so count is at least 1, which BlendChain relies on.
    size_t count = 0;
    for (const TrackEntry* e = &newest; e && count < kMaxMixChain; e = e->mixingFrom())
        chain[count++] = e;
    std::reverse(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

// Follows the turn DeltaAngle gives, not the plain difference: from 350 to 10 at t 0.5 is half of
// 20 and gives 360, not 180.
float BlendAngle(float from, float to, float t) {
    return from + math::DeltaAngle(from, to) * t;
}

// A value blended along the chain: each entry's own value (its key, or base where it keys none)
// fades in over what the entries before it gave.
template <class V, class Own>
V BlendChain(const MixChain& chain, size_t count, V base, Own&& own, V (*blend)(V, V, float)) {
    // The oldest entry has nothing under it, so its mixAlpha is not used. Own values 0, 40 and 100
    // with weights 0.5 and 0.25 for the later two give 0, then 20, then 40.
    V value = own(*chain[0], base);
    for (size_t i = 1; i < count; ++i)
        value = blend(value, own(*chain[i], base), chain[i]->mixAlpha());
    return value;
}

Vec2 BlendVec2(Vec2 a, Vec2 b, float t) {
    return Vec2::Lerp(a, b, t);
}

Color BlendColor(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

Vec2 Times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation,
                                                         bool loop) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error("skeleton: rig '" + _data->name() + "' has no track " + std::to_string(track) +
                   " (tracks are 0 to " + std::to_string(kMaxTracks - 1) + ")");
        return nullptr;
    }
    const Animation* found = _data->FindAnimation(animation);
    if (!found) {
        Log::Error("skeleton: rig '" + _data->name() + "' has no animation '" +
                   std::string(animation) + "'");
        return nullptr;
    }
    // Setting track 2 first makes three places, with 0 and 1 left null.
    if (_tracks.size() <= static_cast<size_t>(track))
        _tracks.resize(static_cast<size_t>(track) + 1);
    auto entry = std::make_shared<TrackEntry>(track, *found, loop);
    std::shared_ptr<TrackEntry>& slot = _tracks[static_cast<size_t>(track)];
    if (slot) {
        // At 0 the old entry is not linked, so the track lets go of it and its fades at once.
        const float mix = _data->MixDuration(slot->animation().name(), found->name());
        if (mix > 0) {
            entry->_mixDuration = mix;
            entry->_mixingFrom = slot;
            // Keep the chain short: the oldest fade is cut.
            TrackEntry* e = entry.get();
            // The new entry is depth 1, so the walk stops at the fourth. With A, B, C and D
            // chained, oldest to newest, setting E keeps B to E and cuts A; a shorter chain ends
            // at its oldest entry, where the reset does nothing.
            for (size_t depth = 1; e->_mixingFrom && depth < kMaxMixChain; ++depth)
                e = e->_mixingFrom.get();
            e->_mixingFrom.reset();
        }
    }
    slot = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < _tracks.size())
        _tracks[static_cast<size_t>(track)].reset();
}

void AnimationState::ClearTracks() {
    _tracks.clear();
}

std::shared_ptr<TrackEntry> AnimationState::current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) return nullptr;
    return _tracks[static_cast<size_t>(track)];
}

std::string_view AnimationState::currentAnimationName(int track) const {
    const auto entry = current(track);
    return entry ? std::string_view(entry->animation().name()) : std::string_view();
}

void AnimationState::SetTimeScale(float scale) {
    _timeScale = std::max(scale, 0.0f);
}

void AnimationState::Update(float deltaSeconds) {
    // Negative time counts as 0, so clocks never run back and the loop count below cannot be
    // negative.
    const float delta = std::max(deltaSeconds, 0.0f) * _timeScale;
    _due.clear();

    // Time: every entry, and the ones each still fades from.
    for (const std::shared_ptr<TrackEntry>& entry : _tracks) {
        if (!entry) continue;
        const float before = entry->_trackTime;
        entry->_trackTime += delta;
        const float duration = entry->animation().duration();
        if (entry->_loop && duration > 0) {
            // Counts the ends crossed in this step: with duration 2, going from 1.5 to 4.5 gives 2
            // - 0, so two completions are queued.
            const auto loops = static_cast<int>(std::floor(entry->_trackTime / duration) -
                                                std::floor(before / duration));
            for (int i = 0; i < loops; ++i)
                _due.push_back(entry);
            entry->_completions += loops;
        } else if (entry->_completions == 0 && entry->_trackTime >= duration) {
            // A one-shot reaching its end; an empty looping animation completes once too.
            _due.push_back(entry);
            entry->_completions = 1;
        }
        // Each entry holds the clock of its own fade-in. Dropping the entry behind it also
        // releases the older ones it links to, and the break is needed because the loop's step
        // would then follow a null link.
        for (TrackEntry* e = entry.get(); e->_mixingFrom; e = e->_mixingFrom.get()) {
            e->_mixTime += delta;
            e->_mixingFrom->_trackTime += delta;
            if (e->_mixTime >= e->_mixDuration) {
                e->_mixingFrom.reset();
                break;
            }
        }
    }

    // Callbacks: an entry that left its track before its turn is not called. The list is taken
    // out first, so a callback may even update this state again.
    std::vector<std::shared_ptr<TrackEntry>> due = std::move(_due);
    for (const std::shared_ptr<TrackEntry>& entry : due) {
        if (current(entry->_track) != entry) continue;
        if (entry->onComplete) {
            const auto callback = entry->onComplete;  // it may replace itself
            callback(*entry);
        }
        // Raised even if the callback has just replaced or cleared this entry, because the check
        // above ran before it; `due` keeps the entry alive.
        onComplete.Raise(*entry);
    }
    due.clear();
    if (_due.empty()) _due = std::move(due);  // keeps its room for the next frame
}

void AnimationState::Apply(Skeleton& skeleton) const {
    skeleton.SetBonesToSetupPose();
    for (const std::shared_ptr<TrackEntry>& entry : _tracks)
        if (entry) ApplyTrack(*entry, skeleton);
}

void AnimationState::ApplyTrack(const TrackEntry& newest, Skeleton& skeleton) const {
    MixChain chain{};
    const size_t count = ChainOf(newest, chain);

    std::vector<Bone>& bones = skeleton.bones();
    for (size_t b = 0; b < bones.size(); ++b) {
        const int index = static_cast<int>(b);
        bool keyed = false;
        for (size_t i = 0; i < count && !keyed; ++i)
            keyed = chain[i]->animation().ForBone(index) != nullptr;
        if (!keyed) continue;

        Bone& bone = bones[b];
        const BoneData& setup = bone.data();
        const auto timelines = [index](const TrackEntry& e) {
            return e.animation().ForBone(index);
        };
        // Keys are offsets from the setup pose, not from the lower tracks: setup 30 and key 15
        // give 45 whatever the base is. The base stands in for an entry without rotation keys, so
        // the bone fades to or from what the lower tracks gave.
        bone.SetLocalRotation(BlendChain<float>(
            chain, count, bone.localRotation(),
            [&](const TrackEntry& e, float base) {
                const BoneTimelines* t = timelines(e);
                return t && !t->rotate.empty()
                           ? setup.rotation + t->rotate.Sample(e.animationTime())
                           : base;
            },
            BlendAngle));
        bone.SetLocalPosition(BlendChain<Vec2>(
            chain, count, bone.localPosition(),
            [&](const TrackEntry& e, Vec2 base) {
                const BoneTimelines* t = timelines(e);
                return t && !t->translate.empty()
                           ? setup.position + t->translate.Sample(e.animationTime())
                           : base;
            },
            BlendVec2));
        // Scale keys multiply the setup scale, so a key of 1 leaves it as it was; setup 2 with key
        // 1.5 gives 3.
        bone.SetLocalScale(BlendChain<Vec2>(
            chain, count, bone.localScale(),
            [&](const TrackEntry& e, Vec2 base) {
                const BoneTimelines* t = timelines(e);
                return t && !t->scale.empty()
                           ? Times(setup.scale, t->scale.Sample(e.animationTime()))
                           : base;
            },
            BlendVec2));
    }

    for (Slot& slot : skeleton.slots()) {
        const int index = slot.index();
        // The attachment: the newest entry that keys it.
        for (size_t i = count; i-- > 0;) {
            const SlotTimelines* t = chain[i]->animation().ForSlot(index);
            if (!t || t->attachment.empty()) continue;
            slot.SetAttachment(AttachmentAt(t->attachment, chain[i]->animationTime()).value_or(""));
            break;
        }
        bool coloured = false;
        for (size_t i = 0; i < count && !coloured; ++i) {
            const SlotTimelines* t = chain[i]->animation().ForSlot(index);
            coloured = t && !t->color.empty();
        }
        if (!coloured) continue;
        // Colour keys are whole colours; unlike bone keys, they are not combined with a setup
        // value.
        slot.SetColor(BlendChain<Color>(
            chain, count, slot.color(),
            [index](const TrackEntry& e, Color base) {
                const SlotTimelines* t = e.animation().ForSlot(index);
                return t && !t->color.empty() ? t->color.Sample(e.animationTime()) : base;
            },
            BlendColor));
    }
}

}  // namespace engine
