/*
 * Passes the sorting order in scene data to the renderer's setter.
 */
#include "engine/render/renderer.h"

#include "engine/scene/field_reader.h"

namespace engine {

void ReadRendererFields(const FieldReader& in, Renderer& self) {
    in("sortingOrder", [&self](int order) { self.SetSortingOrder(order); });
}

}  // namespace engine
