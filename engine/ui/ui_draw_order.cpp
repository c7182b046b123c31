/*
 * Builds the back-to-front list of graphics by sorting the enabled canvases and walking each one's
 * node tree depth first.
 */
#include "engine/ui/ui_draw_order.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

void CollectGraphics(Node& node, const Node& canvasNode, std::vector<Graphic*>& out) {
    if (!node.activeInHierarchy()) return;
    // The starting node is exempt, or no canvas would collect anything. A nested canvas is listed
    // separately by GraphicsInDrawOrder, so walking into it here would add its graphics twice.
    if (&node != &canvasNode && node.GetComponent<Canvas>()) return;  // drawn by its own canvas
    for (Graphic* g : node.GetComponents<Graphic>())
        if (g->enabled()) out.push_back(g);
    for (Node* child : node.children())
        CollectGraphics(*child, canvasNode, out);
}

}  // namespace

std::vector<Graphic*> GraphicsInDrawOrder(const World& world) {
    std::vector<Canvas*> canvases = world.FindComponents<Canvas>();
    std::erase_if(canvases, [](const Canvas* c) { return !c->enabled(); });
    // Stable, so canvases with equal sorting orders keep the order FindComponents gave them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    std::vector<Graphic*> out;
    for (Canvas* canvas : canvases)
        CollectGraphics(canvas->node(), canvas->node(), out);
    return out;
}

}  // namespace engine
