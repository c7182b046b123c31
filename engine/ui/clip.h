#pragma once
// A designer animation as plain data: a named clip with a length and tracks, each driving one
// property of one node through keyframes. Scene files describe clips; a ClipPlayer plays them.
//
// A track's node is found by path below the player's node ("Cover/Icon"; empty for the player's
// own node). Values between two keys are interpolated linearly, or held at the earlier key for a
// stepped track; before the first key a track holds the first value, after the last the last.
// Active tracks are always stepped: a value of 0.5 or more makes the node active.
//
// Scene files write clips in the form clip_player.h shows, read by the ReadFields below.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FieldReader;
class FieldValue;

enum class ClipProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalScaleX,
    LocalScaleY,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    Active,
    AnchoredPositionX,  // of the node's RectTransform
    AnchoredPositionY,
    CanvasGroupAlpha,  // of the node's CanvasGroup
    ColorR,            // of the node's Graphic
    ColorG,
    ColorB,
    ColorA,
};

// The property's name in scene files ("localPositionX", "canvasGroupAlpha", ...), and back.
[[nodiscard]] std::string_view ClipPropertyName(ClipProperty property);
[[nodiscard]] std::optional<ClipProperty> ClipPropertyByName(std::string_view name);

struct ClipKey {
    float time = 0;  // seconds from the clip's start
    float value = 0;
};

struct ClipTrack {
    std::string path;
    ClipProperty property = ClipProperty::LocalPositionX;
    bool stepped = false;
    std::vector<ClipKey> keys;  // in ascending time

    // The track's value at a time; 0 without keys.
    [[nodiscard]] float Evaluate(float time) const;
};

struct Clip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<ClipTrack> tracks;
};

// Scene-file readers: a key is [time, value]; a track and a clip are objects of their fields.
void ReadField(const FieldValue& value, ClipKey& key);
void ReadFields(const FieldReader& in, ClipTrack& track);
void ReadFields(const FieldReader& in, Clip& clip);

}  // namespace engine
