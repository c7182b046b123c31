#pragma once
// A UI graphic showing a sprite, by name. How it is drawn (simple, nine-sliced, filled) is data
// here; the presentation layer draws it.
//
// Scene files name the fields as the accessors do, but for type(), written "imageType" there
// ("type" names the component).

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace engine {

class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    [[nodiscard]] const std::string& sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    [[nodiscard]] Type type() const { return _type; }
    void SetType(Type type) { _type = type; }

    // For Filled images: how much shows, clamped to [0, 1].
    [[nodiscard]] float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    [[nodiscard]] FillMethod fillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial:
    // 0 bottom, 1 left, 2 top, 3 right (the corner or edge counter-clockwise from there for
    // Radial90 and Radial180).
    [[nodiscard]] int fillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    [[nodiscard]] bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

    // Draw the sprite at its own aspect ratio inside the rectangle.
    [[nodiscard]] bool preserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // Sizes the rectangle to the sprite's size in canvas units (anchors brought together so the
    // size is fixed). Answers false, changing nothing, when the sprite's size is unknown.
    bool SetNativeSize();

    // Answers a sprite's size in canvas units, or none for an unknown sprite; supplied by the
    // presentation layer, which knows the art. Without one no size is known.
    using SpriteSizeLookup = std::function<std::optional<Vec2>(std::string_view sprite)>;
    static void SetSpriteSizeLookup(SpriteSizeLookup lookup);

private:
    std::string _sprite;
    Type _type = Type::Simple;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Radial360;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace engine
