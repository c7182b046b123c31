#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
Image::SpriteSizeLookup s_spriteSizes;
}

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
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(*size);
    return true;
}

}  // namespace engine
