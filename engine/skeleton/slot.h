#pragma once
// One slot of a skeleton: the bone it follows, its colour (tinting its attachment) and the
// attachment it shows, found by name in the skeleton's skin, else in the rig's default skin.
// A name that neither skin has shows nothing until a skin that has it is set.

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/skeleton/attachment.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

class Bone;
class Skeleton;

class Slot {
public:
    Slot(Skeleton& skeleton, int index, Bone& bone);

    [[nodiscard]] const SlotData& data() const;
    [[nodiscard]] const std::string& name() const { return data().name; }
    [[nodiscard]] int index() const { return _index; }
    [[nodiscard]] Bone& bone() const { return *_bone; }

    [[nodiscard]] Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // The attachment's name; empty when the slot shows nothing.
    [[nodiscard]] const std::string& attachmentName() const { return _attachmentName; }
    // What the slot shows, or nullptr.
    [[nodiscard]] const Attachment* attachment() const { return _attachment; }
    // Shows the attachment of that name (empty: nothing).
    void SetAttachment(std::string_view name);
    // Looks the attachment's name up again (after the skin changed).
    void ResolveAttachment();

    // The setup colour and attachment.
    void SetToSetupPose();

private:
    Skeleton* _skeleton;
    int _index;
    Bone* _bone;
    Color _color = Color::White();
    std::string _attachmentName;
    const Attachment* _attachment = nullptr;
};

}  // namespace engine
