#include "engine/ui/clip.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/math.h"

namespace engine {
namespace {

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
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const ClipKey& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    const ClipKey& before = *(next - 1);
    if (next == keys.end() || stepped || property == ClipProperty::Active) return before.value;
    const float span = next->time - before.time;
    return math::Lerp(before.value, next->value, (time - before.time) / span);
}

}  // namespace engine
