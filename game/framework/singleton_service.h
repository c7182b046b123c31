#pragma once
// What every single-instance component shares: the persistent parent node they are kept under
// and the app's quitting state.

#include "engine/core/object.h"

namespace engine {
class Node;
class Transform;
}  // namespace engine

namespace game {

class SingletonService {
public:
    // The transform of the "Singletons" node that keeps every surviving single-instance component
    // across scene changes; made again (kept across scene changes) when it is gone.
    [[nodiscard]] static engine::Transform& parent();

    // True once the app has begun to quit (or while no world runs): from then on no
    // single-instance component is handed out or made. One state for the whole app, kept by the
    // world, so a type first asked for during quit answers none too.
    [[nodiscard]] static bool applicationIsQuitting();

private:
    // The node of that transform (engine transforms live inside their node).
    static engine::Ref<engine::Node> s_servicesObjectTransform;
};

}  // namespace game
