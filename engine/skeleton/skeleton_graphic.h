#pragma once
// A skeleton drawn on a canvas, in the UI's draw order (graphic.h): the rig's origin sits on the
// rect transform's pivot, and one rig unit is unitSize canvas units (100 by default, so art
// drawn at 100 px per world unit shows at its own pixel size). Attachments are tinted by their
// slot's colour times the graphic's colour and effective alpha.
//
// Every frame (Update) the animations advance by the frame's game time and pose the skeleton.
//
// Scene fields: those of SkeletonView ("rig", "skin", "animation", "loop", "timeScale"),
// "color", "raycastTarget" and "unitSize".

#include <vector>

#include "engine/skeleton/skeleton_part.h"
#include "engine/skeleton/skeleton_view.h"
#include "engine/ui/graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic, public SkeletonView {
public:
    static constexpr float kDefaultUnitSize = 100;

    // Canvas units per rig unit; at least 0.
    [[nodiscard]] float unitSize() const { return _unitSize; }
    void SetUnitSize(float size);

    // Appends the attachments as they land in UI world space (screen pixels, y up), in draw
    // order.
    void CollectParts(std::vector<SkeletonPart>& out) const;

protected:
    void Update() override;

private:
    float _unitSize = kDefaultUnitSize;
};

}  // namespace engine
