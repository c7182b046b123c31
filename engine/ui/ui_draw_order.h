#pragma once
// The order canvases draw their graphics in, back to front; hit tests walk it front to back.
//
// Canvases (enabled, on active nodes) go by ascending sorting order, ties in hierarchy order.
// Within a canvas, graphics go in hierarchy order: a node's graphics before its children's,
// earlier siblings before later ones. A nested canvas's subtree belongs to the nested canvas.

#include <vector>

namespace engine {

class Graphic;
class World;

// Every enabled graphic on an active node under an enabled canvas, back to front.
[[nodiscard]] std::vector<Graphic*> GraphicsInDrawOrder(const World& world);

}  // namespace engine
