/*
 * Reads clips from scene files and evaluates their tracks. Reading a clip reads its tracks, and
 * each track its keys, with the checks made on the way. Evaluate depends on the keys being in time
 * order and does not check this itself, so tracks built in code must keep to it too.
 */
#include "engine/ui/clip.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/ui_fields.h"

namespace engine {
namespace {

// Both lookups below search this table. A new property needs a row here and a larger array size;
// without the row its name comes back empty and scene files cannot use it.
constexpr std::array<std::pair<ClipProperty, std::string_view>, 16> kNames{{
    {ClipProperty::LocalPositionX, "localPositionX"},
    {ClipProperty::LocalPositionY, "localPositionY"},
    {ClipProperty::LocalPositionZ, "localPositionZ"},
    {ClipProperty::LocalScaleX, "localScaleX"},
    {ClipProperty::LocalScaleY, "localScaleY"},
    {ClipProperty::LocalEulerX, "localEulerX"},
    {ClipProperty::LocalEulerY, "localEulerY"},
    {ClipProperty::LocalEulerZ, "localEulerZ"},
    {ClipProperty::Active, "active"},
    {ClipProperty::AnchoredPositionX, "anchoredPositionX"},
    {ClipProperty::AnchoredPositionY, "anchoredPositionY"},
    {ClipProperty::CanvasGroupAlpha, "canvasGroupAlpha"},
    {ClipProperty::ColorR, "colorR"},
    {ClipProperty::ColorG, "colorG"},
    {ClipProperty::ColorB, "colorB"},
    {ClipProperty::ColorA, "colorA"},
}};

}  // namespace

std::string_view ClipPropertyName(ClipProperty property) {
    for (const auto& [p, name] : kNames)
        if (p == property) return name;
    return {};
}

std::optional<ClipProperty> ClipPropertyByName(std::string_view name) {
    for (const auto& [p, n] : kNames)
        if (n == name) return p;
    return std::nullopt;
}

float ClipTrack::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly later than the time, so a time exactly on a key belongs to that
    // key, and of several keys at one time the last one counts.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const ClipKey& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    const ClipKey& before = *(next - 1);
    if (next == keys.end() || stepped || property == ClipProperty::Active) return before.value;
    // Here before.time <= time < next->time, so the span is above zero even when keys share a
    // time. Keys [0, 0] and [0.5, 1] at time 0.25 give 0.25 / 0.5, so a value of 0.5.
    const float span = next->time - before.time;
    return math::Lerp(before.value, next->value, (time - before.time) / span);
}

void ReadField(const FieldValue& value, ClipKey& key) {
    const nlohmann::json& j = value.json();
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        value.Fail("expected a key [time, value]");
    key = {j[0].get<float>(), j[1].get<float>()};
}

void ReadFields(const FieldReader& in, ClipTrack& track) {
    in("path", track.path);
    const bool named = in("property", [&](const std::string& name) {
        const std::optional<ClipProperty> property = ClipPropertyByName(name);
        if (!property) in.Fail("property", "unknown clip property '" + name + "'");
        track.property = *property;
    });
    if (!named) in.Fail("property", "a track needs a property");
    in("stepped", track.stepped);
    // Two keys may share a time, as the order check below only refuses a step back. That makes the
    // value jump at that moment without a stepped track.
    in("keys", track.keys);
    if (track.keys.empty()) in.Fail("keys", "a track needs keys");
    // Evaluate searches the keys by time.
    if (!std::is_sorted(track.keys.begin(), track.keys.end(),
                        [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; }))
        in.Fail("keys", "keys must be in ascending time");
}

void ReadFields(const FieldReader& in, Clip& clip) {
    in("name", clip.name);
    if (clip.name.empty()) in.Fail("name", "a clip needs a name");
    internal::ReadAtLeast(in, "length", 0.0f, [&clip](float length) { clip.length = length; });
    in("loop", clip.loop);
    in("tracks", clip.tracks);
}

}  // namespace engine
