#include "game/rooms/item_room.h"

#include "engine/core/component.h"

namespace game {

ItemRoom* ItemRoom::current() {
    // The component's handle tells whether the room still exists.
    return s_component ? s_room : nullptr;
}

void ItemRoom::RegisterRoom(engine::Component& self) {
    s_component = &self;
    s_room = this;
}

void ItemRoom::UnregisterRoom(engine::Component& self) {
    if (s_component.get() != &self) return;
    s_component.Reset();
    s_room = nullptr;
}

}  // namespace game
