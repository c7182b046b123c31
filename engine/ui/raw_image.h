#pragma once
// A UI graphic showing a whole texture, by name, through a window of texture coordinates.

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class RawImage final : public Graphic {
public:
    [[nodiscard]] const std::string& texture() const { return _texture; }
    void SetTexture(std::string texture) { _texture = std::move(texture); }
    // The part of the texture shown, in texture coordinates (0..1; beyond repeats).
    [[nodiscard]] Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect uv) { _uvRect = uv; }

private:
    std::string _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
