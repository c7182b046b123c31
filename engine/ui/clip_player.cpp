/*
 * Plays one clip at a time by writing its tracks' values into nodes. Play looks up each track's
 * node once, resets the clock and applies time 0; LateUpdate then advances the clock and applies
 * the tracks again until the clip ends. The targets run parallel to the current clip's tracks,
 * index for index, so whatever changes those tracks must stop playback or fill the targets anew.
 */
#include "engine/ui/clip_player.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"

namespace engine {
namespace {

void SetProperty(Node& node, ClipProperty property, float value) {
    Transform& t = node.transform();
    // Works on a copy and changes one axis, so the others keep what the transform holds now.
    // Tracks for x and y of one node therefore add up, each reading back what the one before it
    // wrote.
    auto vector = [&](Vec3 v, int axis) {
        (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
        return v;
    };
    // The channel is a pointer to a Color member, which lets one lambda serve all four colour
    // tracks and keep the other three channels.
    auto color = [&](auto channel) {
        if (Graphic* g = node.GetComponent<Graphic>()) {
            Color c = g->color();
            c.*channel = value;
            g->SetColor(c);
        }
    };
    switch (property) {
        case ClipProperty::LocalPositionX:
            t.SetLocalPosition(vector(t.localPosition(), 0));
            break;
        case ClipProperty::LocalPositionY:
            t.SetLocalPosition(vector(t.localPosition(), 1));
            break;
        case ClipProperty::LocalPositionZ:
            t.SetLocalPosition(vector(t.localPosition(), 2));
            break;
        case ClipProperty::LocalScaleX:
            t.SetLocalScale(vector(t.localScale(), 0));
            break;
        case ClipProperty::LocalScaleY:
            t.SetLocalScale(vector(t.localScale(), 1));
            break;
        case ClipProperty::LocalEulerX:
            t.SetLocalEulerAngles(vector(t.localEulerAngles(), 0));
            break;
        case ClipProperty::LocalEulerY:
            t.SetLocalEulerAngles(vector(t.localEulerAngles(), 1));
            break;
        case ClipProperty::LocalEulerZ:
            t.SetLocalEulerAngles(vector(t.localEulerAngles(), 2));
            break;
        case ClipProperty::Active:
            node.SetActive(value >= 0.5f);
            break;
        case ClipProperty::AnchoredPositionX:
        case ClipProperty::AnchoredPositionY:
            if (RectTransform* rect = node.GetComponent<RectTransform>()) {
                Vec2 p = rect->anchoredPosition();
                (property == ClipProperty::AnchoredPositionX ? p.x : p.y) = value;
                rect->SetAnchoredPosition(p);
            }
            break;
        case ClipProperty::CanvasGroupAlpha:
            if (CanvasGroup* group = node.GetComponent<CanvasGroup>()) group->SetAlpha(value);
            break;
        case ClipProperty::ColorR:
            color(&Color::r);
            break;
        case ClipProperty::ColorG:
            color(&Color::g);
            break;
        case ClipProperty::ColorB:
            color(&Color::b);
            break;
        case ClipProperty::ColorA:
            color(&Color::a);
            break;
    }
}

}  // namespace

void ClipPlayer::AddClip(Clip clip) {
    auto same = std::find_if(_clips.begin(), _clips.end(),
                             [&](const Clip& c) { return c.name == clip.name; });
    if (same == _clips.end()) {
        // Appending can move the stored clips in memory, so pointers from FindClip or currentClip
        // must not be kept across it. The current clip is held as an index, which stays right.
        _clips.push_back(std::move(clip));
        return;
    }
    // Replacing the clip being played stops it: its tracks' targets no longer match.
    if (same - _clips.begin() == _current) _playing = false;
    *same = std::move(clip);
}

const Clip* ClipPlayer::FindClip(std::string_view name) const {
    for (const Clip& c : _clips)
        if (c.name == name) return &c;
    return nullptr;
}

const Clip* ClipPlayer::currentClip() const {
    return _current < 0 ? nullptr : &_clips[static_cast<size_t>(_current)];
}

void ClipPlayer::SetSpeed(float speed) {
    // Time thus never runs backwards, and LateUpdate only has to handle passing the clip's end.
    _speed = std::max(0.0f, speed);
}

bool ClipPlayer::Play(std::string_view name) {
    // Looked up before any state changes, so an unknown name leaves the clip now playing
    // undisturbed.
    const Clip* clip = FindClip(name);
    if (!clip) {
        Log::Warning("ClipPlayer on '" + node().path() + "' has no clip '" + std::string(name) +
                     "'");
        return false;
    }
    _current = static_cast<int>(clip - _clips.data());
    _targets.clear();
    // Each track gets an entry whether or not its node is found, which keeps the indices in step
    // with the tracks. Nodes added or renamed later are not picked up until the next Play.
    for (const ClipTrack& track : clip->tracks)
        _targets.emplace_back(track.path.empty() ? &node() : node().Find(track.path));
    _playing = true;
    _time = 0;
    // LateUpdate may still run in this frame, and would otherwise add the frame's delta time to a
    // clip that has only just started.
    _playFrame = world().time().frameCount;
    Apply(*clip, 0);
    return true;
}

void ClipPlayer::Apply(const Clip& clip, float time) {
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const ClipTrack& track = clip.tracks[i];
        Node* target = _targets[i].get();
        if (target && !track.keys.empty())
            SetProperty(*target, track.property, track.Evaluate(time));
    }
}

void ClipPlayer::LateUpdate() {
    if (!_playing || world().time().frameCount == _playFrame) return;
    const Clip& clip = _clips[static_cast<size_t>(_current)];
    const Time& t = world().time();
    _time += (_unscaledTime ? t.unscaledDeltaTime : t.deltaTime) * _speed;
    if (_time < clip.length) {
        Apply(clip, _time);
        return;
    }
    // The remainder keeps the overshoot, even past several rounds: with a length of 0.5, a time of
    // 1.25 becomes 0.25. A length of 0 has no remainder to take, so such a clip ends at once even
    // when set to loop.
    if (clip.loop && clip.length > 0) {
        _time = std::fmod(_time, clip.length);
        Apply(clip, _time);
        return;
    }
    // The time is set back to the exact length so that the last frame does not depend on the frame
    // rate. Playing is cleared before the signal is raised, so a handler can call Play for the
    // next clip without it being stopped again here.
    _time = clip.length;
    _playing = false;
    Apply(clip, _time);
    const std::string name = clip.name;  // a handler may replace the clip
    onFinished.Raise(name);
}

REGISTER_COMPONENT(ClipPlayer, [](ClipPlayer& self, const FieldReader& in) {
    in("clips", [&](std::vector<Clip> clips) {
        // Names are compared within this list before a clip is added, because AddClip would let
        // the later of two replace the earlier without a word. A name the player already has is no
        // error: that clip is replaced.
        std::set<std::string> names;
        for (const Clip& clip : clips)
            if (!names.insert(clip.name).second)
                in.Fail("clips", "two clips are named '" + clip.name + "'");
        for (Clip& clip : clips)
            self.AddClip(std::move(clip));
    });
    internal::ReadAtLeast(in, "speed", 0.0f, [&self](float speed) { self.SetSpeed(speed); });
    in("unscaledTime", [&self](bool unscaled) { self.SetUnscaledTime(unscaled); });
});

}  // namespace engine
