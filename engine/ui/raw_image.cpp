/*
 * Registers the scene reader for raw images, which reads the shared graphic fields first.
 */
#include "engine/ui/raw_image.h"

#include <vector>

#include "engine/scene/component_registry.h"
#include "engine/ui/ui_fields.h"

namespace engine {

REGISTER_COMPONENT(RawImage, [](RawImage& self, const FieldReader& in) {
    internal::ReadGraphicFields(self, in);
    in("texture", [&self](std::string texture) { self.SetTexture(std::move(texture)); });
    in("uvRect", [&](std::vector<float> uv) {
        // The list must hold exactly four numbers: [0, 0, 0.5, 1] shows half the texture's width.
        if (uv.size() != 4) in.Fail("uvRect", "expected [x, y, width, height]");
        self.SetUvRect({uv[0], uv[1], uv[2], uv[3]});
    });
});

}  // namespace engine
