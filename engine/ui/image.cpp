/*
 * Holds the image setters that need more than an assignment, the sprite size lookup that all
 * images share, and the reader that fills an Image from a scene file. The reader goes through the
 * public setters, so a loaded value passes the same clamping as one set in code. The fill origin
 * is range-checked in the reader, because SetFillOrigin stores any int.
 */
#include "engine/ui/image.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fields.h"

namespace engine {
namespace {

// Empty until SetSpriteSizeLookup installs one. Calling an empty std::function throws, so
// SetNativeSize tests it first.
Image::SpriteSizeLookup s_spriteSizes;

// The highest fill origin a fill method has (see fillOrigin).
int LastFillOrigin(Image::FillMethod method) {
    const bool linear =
        method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical;
    return linear ? 1 : 3;
}

}  // namespace

void Image::SetSpriteSizeLookup(SpriteSizeLookup lookup) {
    s_spriteSizes = std::move(lookup);
}

void Image::SetFillAmount(float amount) {
    _fillAmount = math::Clamp01(amount);
}

bool Image::SetNativeSize() {
    const std::optional<Vec2> size = s_spriteSizes ? s_spriteSizes(_sprite) : std::nullopt;
    if (!size) return false;
    RectTransform& rect = rectTransform();
    // With both anchors on one point their span is zero, so sizeDelta alone is the size: a 64 by
    // 32 sprite gives a 64 by 32 rectangle whatever the parent's size.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(*size);
    return true;
}

REGISTER_ENUM(Image::Type, {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced},
              {"Filled", Image::Type::Filled});
REGISTER_ENUM(Image::FillMethod, {"Horizontal", Image::FillMethod::Horizontal},
              {"Vertical", Image::FillMethod::Vertical}, {"Radial90", Image::FillMethod::Radial90},
              {"Radial180", Image::FillMethod::Radial180},
              {"Radial360", Image::FillMethod::Radial360});

REGISTER_COMPONENT(Image, [](Image& self, const FieldReader& in) {
    internal::ReadGraphicFields(self, in);
    in("sprite", [&self](std::string sprite) { self.SetSprite(std::move(sprite)); });
    // "type" names the component in files.
    in("imageType", [&self](Image::Type type) { self.SetType(type); });
    internal::ReadBetween(in, "fillAmount", 0.0f, 1.0f,
                          [&self](float amount) { self.SetFillAmount(amount); });
    const bool method =
        in("fillMethod", [&self](Image::FillMethod fill) { self.SetFillMethod(fill); });
    const bool origin = in("fillOrigin", [&self](int o) { self.SetFillOrigin(o); });
    // Checked together: which origins there are depends on the method, perhaps set elsewhere.
    const int last = LastFillOrigin(self.fillMethod());
    // Origin 2 is in range for Radial90, where the last is 3, but not for Horizontal, where it is
    // 1. The error names fillOrigin when the file gives one, otherwise the method that made the
    // present origin invalid.
    if ((method || origin) && (self.fillOrigin() < 0 || self.fillOrigin() > last))
        in.Fail(
            origin ? "fillOrigin" : "fillMethod",
            "fillOrigin must be between 0 and " + std::to_string(last) + " for this fillMethod");
    in("fillClockwise", [&self](bool clockwise) { self.SetFillClockwise(clockwise); });
    in("preserveAspect", [&self](bool preserve) { self.SetPreserveAspect(preserve); });
});

}  // namespace engine
