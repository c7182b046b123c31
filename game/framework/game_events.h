#pragma once
// Every game event record that travels on StaticBus<T>, with its fields in constructor order:
//
//   StaticBus<EventCostumeChoiceItem>::Post({costume, true, false});
//   StaticBus<EventCostumeChoiceEnd>::Post();   // records without fields go without an object
//
// Who posts and who receives each record is set by the features that use it. A record is made for
// one post, except where a poster keeps one and posts it again (the drones' and the piano tiles'
// records), so later posts carry its changed fields.

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// Field types owned by other features; their enumerations are defined with these underlying types.
class Costume;
class Item;
enum class CostumeType : int;
enum class BodySize : int;
enum class TimeOfDay : int;
enum class DroneType : int;
enum class MoveDirection : int;
enum class ColorKey : int;

// ---- Character creation and dress-up -------------------------------------------------------

// Dress the character in slot `index`.
struct EventCostumeChoiceStart {
    int index = 0;
};
struct EventCostumeChoiceEnd {};
struct EventCostumeChoiceCharacterShuffle {};
struct EventCostumeChoiceTabItem {
    CostumeType costumeType{};
};
struct EventCostumeChoiceItem {
    engine::Ref<Costume> costume;
    bool isEquip = false;
    bool isConstruct = false;
};
struct EventCostumeChoiceItemNone {
    CostumeType costumeType{};
};
struct EventCostumeChoiceItemConfirm {
    engine::Ref<Costume> costume;
};
struct EventCostumeChoiceItemUnconfirm {
    CostumeType costumeType{};
};
struct EventCostumeChoiceItemUpdate {};
struct EventCostumeChoiceColor {
    engine::Color color;
};
struct EventCharacterCostumeUpdate {};
struct EventCharacterSlotSelected {
    int index = 0;
};
struct EventCharacterSelectionNewSlot {};
struct EventCharacterDelete {};
struct EventCharacterMenuItemClick {
    int Index = 0;
};
struct EventCharacterTabSelection {
    int size = 0;  // the BodySize row to show
    bool isUserCharacter = false;
};
struct EventCharacterTabSelectionEnd {};
struct EventCharacterStack {
    BodySize bodySize{};
    bool isUserCharacter = false;
    engine::Transform* characterTransform = nullptr;
};

// ---- Rooms ---------------------------------------------------------------------------------

struct EventSaveDataRoom {};
struct EventSortItem {};
struct EventChangeSelectItem {
    engine::Ref<Item> ItemSelected;
};
struct EventSoundRadio {
    bool IsSoundRadioOn = false;
};
struct EventUnlockItem {
    std::string ads;  // the lock key
    engine::Ref<Item> item;
};
struct EventLoadingShow {};
// The loading cover goes away again without a scene change (a room change that did not happen).
struct EventLoadingHide {};
struct EventBtnEmoji {
    bool IsShow = false;
    uint16_t Id = 0;  // 0 a person, 1 a pet
};
struct EventEmojiBtnClick {
    int Index = 0;
};
struct EventUnlockHair {
    std::string Key;
};

// ---- Machines ------------------------------------------------------------------------------

struct EventClickDrone {
    ::game::DroneType DroneType{};
};
struct EventDroneController {
    ::game::DroneType DroneType{};
    ::game::MoveDirection MoveDirection{};
};
struct EventClickPianoTile {
    ::game::ColorKey ColorKey{};
};

// ---- City map and day cycle ----------------------------------------------------------------

struct EventPlaceStart {};
struct EventHomeStart {};
struct EventPlaceShow {
    bool isShow = false;
};
struct EventChangeTimeOfDay {
    ::game::TimeOfDay TimeOfDay{};
};

// ---- Declared, never posted or received ----------------------------------------------------

struct EventCharacterChange {
    engine::Ref<::game::Costume> Costume;
};
struct EventCostumeChoiceVerticalTabItem {
    CostumeType costumeType{};
};
struct EventUnlockItemSuccess {};

}  // namespace game
