/*
 * Gives the room, character, garment and skeleton of the room tests their longer methods and
 * registers each type, so that scene data can create it and fill its fields. The room gathers its
 * floors once in Start and sorts that same list again on each EventSortItem, from Awake until
 * OnDestroy. The character logs requests in calls in the order they arrive and tracks what it
 * holds in _held, slot 0 for the left hand and slot 1 for the right.
 */
#include "tests/game/rooms/fixture_items.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "game/framework/static_bus.h"
#include "game/rooms/room_draw_order.h"

namespace game::fixtures {

void FixtureRoom::Awake() {
    RegisterRoom(*this);
    StaticBus<EventSortItem>::Subscribe<&FixtureRoom::OnSortItem>(*this);
}

void FixtureRoom::Start() {
    for (Item* item : world().FindComponents<Item>())
        if (item->floor) _floors.push_back(item);
    // Passing true shows the state each item already stores instead of toggling it, so tests begin
    // with sounds, animations and contents from this pass.
    for (Item* item : world().FindComponents<Item>())
        if (item->onOff) item->CheckOnOff(true);
    // This sort counts too, so tests compare sorts with a value saved beforehand.
    SortRoom();
}

void FixtureRoom::OnDestroy() {
    StaticBus<EventSortItem>::Unsubscribe<&FixtureRoom::OnSortItem>(*this);
    UnregisterRoom(*this);
}

void FixtureRoom::SortRoom() {
    ++sorts;
    RoomDrawOrder::Sort(_floors);
}

void FixtureCharacter::Hold(Item& item, bool left) {
    calls.push_back("Hold " + item.node().name() + (left ? " left" : " right"));
    item.node().SetParent((left ? handLeft : handRight).get(), true);
    item.SetItemContain(this);
    // The slot is overwritten unchecked, so the hand should be empty before the call.
    _held[left ? 0 : 1] = &item;
}

void FixtureCharacter::ReleaseHeld(const Item& item) {
    for (engine::Ref<Item>& held : _held)
        if (held.get() == &item) held = nullptr;
}

void FixtureCharacter::Eat(Item& item) {
    calls.push_back("Eat " + item.node().name());
    item.node().Destroy();
}

void FixtureCharacter::Restore(const CharacterInRoomData& from) {
    calls.emplace_back("Restore");
    characterId = from.id;
    skin = from.skinType;
    state = from.characterState;
    suitTech = from.isEquipSuitTech;
    animation = from.nameAnim;
    // A record without character data keeps the current pointer, so data does not become null
    // here.
    if (from.characterData) data = from.characterData;
    record = from;
    transform().SetLocalScale(kDressedScale);
}

GarmentChange FixtureCharacter::Dress(Item& garment) {
    calls.push_back("Dress " + garment.node().name());
    return nextDress;
}

void FixtureCharacter::ReturnToSelectionBar() {
    calls.emplace_back("ReturnToSelectionBar");
    isInRoom = false;
}

void FixtureGarment::Fold(bool isFold) {
    ++folds;
    folded = isFold;
}

void FixtureGarment::Hanger(Item& rail) {
    hungOn = &rail;
    node().SetParent(&rail.node(), true);
}

void FixtureSkeleton::SetAnimation(int track, std::string_view animation, bool loop) {
    // The track is not part of the recorded text, so a wrong one has to fail here.
    EXPECT_EQ(track, 0);
    animations.push_back(std::string(animation) + (loop ? " (loop)" : ""));
}

REGISTER_COMPONENT(FixtureRoom, [](FixtureRoom& self, const engine::FieldReader& in) {
    in("floor", self.floorItem);
    in("minYItem", self.lowest);
    in("selectTabChar", self.tabOpen);
});

REGISTER_COMPONENT(FixtureCharacter, [](FixtureCharacter& self, const engine::FieldReader& in) {
    ReadItemFields(self, in);
    in("inRoom", self.isInRoom);
    in("handLeft", self.handLeft);
    in("handRight", self.handRight);
    in("petName", self.pet);
    in("id", self.characterId);
});

REGISTER_COMPONENT(FixtureGarment, &ReadItemFields);
REGISTER_COMPONENT(FixtureMachine, &ReadItemFields);
REGISTER_COMPONENT(FixtureSkeleton);

}  // namespace game::fixtures
