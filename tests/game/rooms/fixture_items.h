#pragma once
// Stand-ins for the parts of a room that later work supplies, for the room tests and the
// fixture room (tests/game/rooms/data/scenes/FixtureRoom.json):
//   - FixtureRoom: the room controller's side (ItemRoom): the floor, the lowest landing height,
//     the selection bar flag; it lays out the room's depth on EventSortItem and records the
//     controller hand-offs;
//   - FixtureCharacter: a character or pet (RoomCharacter) that records what the drop and the
//     controller ask of it, holds, eats and dresses as asked, and keeps its room record's fields
//     as plain members;
//   - FixtureGarment: a garment (RoomGarment) that records folds, hangers and costumes, with a
//     costume name for the save;
//   - FixtureMachine: a machine or toy (ItemMachine) that records the hooks a drop calls on it
//     and answers each machine step as told;
//   - FixtureSkeleton: a skeletal view (ItemSkeleton) that records the animations asked of it.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"
#include "game/rooms/item.h"
#include "game/rooms/item_machine.h"
#include "game/rooms/item_room.h"
#include "game/rooms/item_skeleton.h"
#include "game/rooms/room_character.h"
#include "game/rooms/room_garment.h"

namespace game::fixtures {

class FixtureRoom final : public MonoCached, public ItemRoom {
public:
    engine::Ref<Item> floorItem;
    float lowest = 0;
    bool tabOpen = false;

    // What the drops handed to the controller.
    bool selectItem = true;
    std::vector<engine::Ref<Item>> doorCharacters;
    int racingReleases = 0;
    std::vector<engine::Ref<Item>> madeItems;
    int sorts = 0;

    [[nodiscard]] Item* floor() const override { return floorItem.get(); }
    [[nodiscard]] float minYItem() const override { return lowest; }
    [[nodiscard]] bool selectTabChar() const override { return tabOpen; }
    void SetSelectItem(bool select) override { selectItem = select; }
    void CharacterThroughDoor(Item& character) override { doorCharacters.emplace_back(&character); }
    void ReleaseRacingPlayer() override { ++racingReleases; }
    void AddItem(Item& made, const engine::Template&) override { madeItems.emplace_back(&made); }

    // Lays out every floor of the room, as the controller does after each drop.
    void SortRoom();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnSortItem(const EventSortItem&) { SortRoom(); }

    std::vector<Item*> _floors;
};

class FixtureCharacter final : public Item, public RoomCharacter {
public:
    bool isInRoom = true;
    engine::Ref<engine::Node> handLeft;
    engine::Ref<engine::Node> handRight;
    // What Dress answers next.
    GarmentChange nextDress;
    // Every call the drop and the controller made, in order ("PlayDropSit", "Sit",
    // "Hold Cup left", "OnPicked", ...).
    std::vector<std::string> calls;
    PetName pet = PetName::Pet1;
    // The fields of its room record.
    int characterId = 0;
    SkinType skin = SkinType::Avatar;
    std::shared_ptr<CharacterData> data = std::make_shared<CharacterData>();
    CharacterState state = CharacterState::Idle;
    bool suitTech = false;
    std::string animation;
    CharacterInRoomData record;

    [[nodiscard]] bool inRoom() const override { return isInRoom; }
    void SetInRoom(bool inRoom) override { isInRoom = inRoom; }
    void PlayDropSit() override { calls.emplace_back("PlayDropSit"); }
    void PlayDropLay() override { calls.emplace_back("PlayDropLay"); }
    void PlayDropStand() override { calls.emplace_back("PlayDropStand"); }
    void Idle() override { calls.emplace_back("Idle"); }
    void Sit() override { calls.emplace_back("Sit"); }
    void Lay() override { calls.emplace_back("Lay"); }
    void SetMask(engine::SpriteMaskInteraction) override { calls.emplace_back("SetMask"); }
    [[nodiscard]] std::array<Item*, 2> heldItems() const override {
        return {_held[0].get(), _held[1].get()};
    }
    [[nodiscard]] bool IsLeftHand(const engine::Node& hand) const override {
        return handLeft.get() == &hand;
    }
    [[nodiscard]] bool IsHandEmpty(bool left) const override { return !_held[left ? 0 : 1]; }
    void Hold(Item& item, bool left) override;
    void ReleaseHeld(const Item& item) override;
    void Eat(Item& item) override;
    GarmentChange Dress(Item& garment) override;
    void ReturnToSelectionBar() override;

    void OnPicked() override { calls.emplace_back("OnPicked"); }
    [[nodiscard]] PetName petName() const override { return pet; }
    [[nodiscard]] int id() const override { return characterId; }
    [[nodiscard]] SkinType skinType() const override { return skin; }
    [[nodiscard]] std::shared_ptr<CharacterData> characterData() const override { return data; }
    [[nodiscard]] CharacterState characterState() const override { return state; }
    [[nodiscard]] bool isEquipSuitTech() const override { return suitTech; }
    [[nodiscard]] std::string nameAnim() const override { return animation; }
    [[nodiscard]] const CharacterInRoomData& characterInRoomData() const override { return record; }
    // Takes the record's fields; its body size sets this scale, as a dressed character's does.
    static constexpr engine::Vec3 kDressedScale{4, 4, 1};
    void Restore(const CharacterInRoomData& from) override;
    void SetCharacterInRoomData(const CharacterInRoomData& saved) override { record = saved; }
    void DressFirstVisit() override { calls.emplace_back("DressFirstVisit"); }

private:
    std::array<engine::Ref<Item>, 2> _held;
};

class FixtureGarment final : public Item, public RoomGarment {
public:
    int folds = 0;
    bool folded = false;
    engine::Ref<Item> hungOn;
    int costumeChanges = 0;
    std::string costume = "shirt_blue";
    engine::Color shade = engine::Color::White();
    bool suitTech = false;
    // The scenes ShowAds was asked for.
    std::vector<std::string> adsShown;

    void Fold(bool isFold) override;
    void Hanger(Item& rail) override;
    void ChangeCostume(const engine::Ref<Costume>&, engine::Color) override { ++costumeChanges; }
    [[nodiscard]] bool isSuitTech() const override { return suitTech; }
    void ShowAds(const std::string& sceneName) override { adsShown.push_back(sceneName); }
    void LeaveHanger() override { hungOn = nullptr; }
    [[nodiscard]] std::string costumeName() const override { return costume; }
    [[nodiscard]] engine::Color color() const override { return shade; }
    void RestoreCostume(const std::string& name, engine::Color restored) override {
        costume = name;
        shade = restored;
    }
};

class FixtureMachine final : public Item, public ItemMachine {
public:
    // As the item let go.
    bool fallsOnItsOwn = false;
    int beforeDrops = 0;
    int endEffects = 0;
    int afterChoices = 0;
    int landings = 0;
    // As the item under it: the steps asked, and the answers given (Continue unless set).
    std::vector<DropStep> steps;
    std::map<DropStep, DropVerdict> answers;
    // Switched like the ice-cream machine: on exactly while unlocked.
    bool onWhenUnlocked = false;

    bool BeforeDrop() override {
        ++beforeDrops;
        return fallsOnItsOwn;
    }
    void EndEffect() override { ++endEffects; }
    void AfterChoice() override { ++afterChoices; }
    void OnLanded() override { ++landings; }
    [[nodiscard]] bool isOnWhenUnlocked() const override { return onWhenUnlocked; }
    DropVerdict OnItemOver(DropStep step, Item&, bool) override {
        steps.push_back(step);
        auto answer = answers.find(step);
        return answer == answers.end() ? DropVerdict::Continue : answer->second;
    }
};

class FixtureSkeleton final : public engine::Renderer, public ItemSkeleton {
public:
    // "name" or "name (loop)", each on track 0.
    std::vector<std::string> animations;

    void SetAnimation(int track, std::string_view animation, bool loop) override;
    void SetSortingOrder(int order) override { Renderer::SetSortingOrder(order); }
};

}  // namespace game::fixtures
