#pragma once
// The "new" badge on a place of the city and on a room button: hidden once the player has
// entered the place, else it wobbles without end to invite a first visit.
//
//   _wobble = NewBadge::Show(iconNew.get(), type);

#include "engine/tween/tween.h"
#include "game/persistence/data_master_init.h"

namespace engine {
class Node;
}

namespace game {

class NewBadge {
public:
    NewBadge() = delete;  // only static members

    // Seconds of one swing, and how far it leans each way (degrees).
    static constexpr float kSwingSeconds = 0.4f;
    static constexpr float kLeanDegrees = 20;

    // Shows or hides the badge for the place; answers the wobble (empty when hidden or none).
    static engine::Tween Show(engine::Node* badge, MapType type);
};

}  // namespace game
