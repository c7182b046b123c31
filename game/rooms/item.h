#pragma once
// The component of every interactive object in a room: furniture and surfaces, switchable
// fixtures, toys, food, garments, machines, and the characters and pets themselves (their
// classes derive from it).
//
// Responsibilities:
//   - the containment tree: a container keeps the items resting in or on it (itemPutOns), each
//     of them names it back (itemContain), and a resting item's node is a child of its
//     container's node;
//   - drawing along that tree: sorting orders (SetRender) and depth within a container
//     (SortItem; the room's floors are laid out by SortRoom, room_draw_order.h);
//   - switching on and off with its sounds, its lock behind a rewarded advertisement, bins,
//     seats, fading;
//   - the drop: Fall decides where the item comes to rest and animates it there (item_fall.cpp,
//     drop_scan.h).
//
// The item's sprites and its touch collider sit on child nodes; the collider of an item is on a
// direct child of the item's node, so a ray hit's node's parent carries the Item.
//
// Designer fields come from the scene:
//
//   {"type": "Item", "itemType": "Bin", "contain": true, "size": 3,
//    "itemPutOns": ["@Table/Cup/Item"]}
//
// Fields keep their names, without the leading underscore of private ones ("adsObj",
// "itemOnOffType"); the kind is "itemType", as "type" names the component.
//
// Subclasses that override Awake or OnDestroy (the creation and destruction hooks) call the
// base's; one that overrides Start replaces the first-frame step. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/tween/tween.h"
#include "game/audio/audio_script_ref.h"
#include "game/framework/mono_cached.h"
#include "game/persistence/room_records.h"
#include "game/rooms/item_on_off_type.h"
#include "game/rooms/item_type.h"
#include "game/rooms/seat.h"

namespace engine {
class Collider2D;
class FieldReader;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Costume;
class DropScan;
class ItemMachine;
class ItemRoom;
class RoomCharacter;

class Item : public MonoCached {
public:
    // No landing is higher than this world y.
    static constexpr float kHighestLanding = 3.5f;
    // Between the depths of items resting in one container.
    static constexpr float kDepthStep = 0.001f;

    // ---- Designer fields, in declaration order ----
    // The persistent flags; the room restore replaces it by the save record's own object.
    std::shared_ptr<DataStatus> dataStatus = std::make_shared<DataStatus>();
    bool floor = false;  // a drop ends on a floor at the latest
    ItemType type = ItemType::None;
    float size = 0;  // fits into a container whose size is at least its own
    bool contain = false;
    bool move = false;      // a finger can drag it
    bool onOff = false;     // a tap switches it
    bool isReward = false;  // switching waits for a rewarded advertisement while its lock holds
    bool hold = false;      // fits into a character's hand
    bool sit = false;
    std::vector<Seat> seats;
    // The barber machine a character seated here registers at (an ItemMachine).
    engine::Ref<Item> baberMachine;
    bool eat = false;
    bool swipe = false;  // dragged only sideways between minX and maxX, never dropped
    float minX = 0;
    float maxX = 0;
    bool slide = false;
    engine::Ref<engine::Node> posToSlide;
    bool sleep = false;  // a bed
    bool flip = false;   // the bed faces left
    // The switchable item that gates this container: nothing drops in while it is off.
    engine::Ref<Item> itemOnOff;
    bool box = false;
    bool vending = false;
    bool hang = false;
    bool hanger = false;
    bool accessory = false;
    bool fall = false;
    int amountLimit = 0;  // most items resting here; 0 no limit, 1 a single slot at posSlot
    engine::Ref<engine::Node> posSlot;
    bool canPick = false;  // a machine's grabber may take it
    // The items resting in or on this one, in insertion order.
    std::vector<engine::Ref<Item>> itemPutOns;

    // ---- Properties ----
    [[nodiscard]] Item* itemContain() const { return _itemContain.get(); }
    void SetItemContain(Item* container) { _itemContain = container; }
    [[nodiscard]] engine::Node* adsObj() const { return _adsObj.get(); }
    void SetAdsObj(engine::Node* badge) { _adsObj = badge; }
    [[nodiscard]] bool CanPick() const { return canPick; }
    [[nodiscard]] int indexSeat() const { return _indexSeat; }
    void SetIndexSeat(int index) { _indexSeat = index; }
    // The seat it occupies (nullptr once its owner is gone).
    [[nodiscard]] Seat* seat() const { return _seatOwner ? _seat : nullptr; }
    void SetSeat(Item* owner, Seat* seat);

    // What the last drop chose and found (for the controller and the tests).
    [[nodiscard]] const engine::RaycastHit2D& selectedHit() const { return _selectedHit; }
    [[nodiscard]] const engine::RaycastHit2D& hitFloor() const { return _hitFloor; }
    [[nodiscard]] bool isSeat() const { return _isSeat; }
    [[nodiscard]] bool handHold() const { return _handHold; }
    [[nodiscard]] bool characterOnStack() const { return _characterOnStack; }
    [[nodiscard]] bool changeClothes() const { return _changeClothes; }
    // size while on, -10 while off (set by OnOff).
    [[nodiscard]] float switchedSize() const { return _size; }
    [[nodiscard]] const engine::Tween& twFall() const { return _twFall; }
    [[nodiscard]] const engine::Tween& twRebound() const { return _twRebound; }
    [[nodiscard]] const engine::Tween& twGrill() const { return _twGrill; }

    // ---- Operations ----
    // The item's own start-up, run by the first-frame step.
    virtual void Init();
    // The sorting order of the item and of everything in it; `click` also sets the order of
    // what a character holds.
    void SetRender(int sort, bool click);
    // Shows or hides every sprite of the subtree.
    void ActiveRender(bool show);
    // Lays out `list` in depth in front of this item (removing its empty entries), then makes
    // every item of this item's itemPutOns a child of this node.
    void SortItem(std::vector<engine::Ref<Item>>& list);

    // A tap (isInit false) or showing the restored state (true).
    void CheckOnOff(bool isInit);
    // Shows the on/off state; with isInit false it toggles it first.
    void OnOff(bool isInit);
    void CheckObjectOnOff(bool isInit);
    void TurnOnSound(bool isInit);
    void TurnOffSound(bool isInit);
    // The unlock flow: the rewarded advertisement for this item's lock was watched to the end.
    virtual void UnlockItemSuccess(const std::string& key);
    // The advertisement lock key of a switchable item: scene name in lower case, "_", node name.
    [[nodiscard]] std::string LockKey() const;

    // The first free seat of container, recording its index in indexSeat; nullptr when all are
    // taken.
    Seat* GetSeatEmpty(Item& container);
    // Takes the item out of its container for a pick-up (itemContain stays set).
    void ResetItem();
    // On a bin: throws out the item that went in last, when it lies in the bin.
    void TakeOutBin();

    // Drops the item: chooses where it comes to rest and animates it there. The stacking trays
    // are the hot-dog stand's (food goes to the second when the first is full); isSetSelect
    // keeps the controller in item-drag mode.
    void Fall(Item* itemStack1, Item* itemStack2, bool isSetSelect);
    // The falling move to posFall's height, then the landing.
    void Fall(engine::Vec3 posFall, float time, float jumpower, int numJump);
    void KillTween();
    // Ends a running fall, landing hop, slide or seating at once, at its end place, so a room
    // saved mid-landing stores where the item comes to rest.
    void FinishMoves();

    // For a character resting on a barber seat: frees the machine's slot.
    void RemoveCharInBaberMachine();
    // Fades out, then hides the item with its sprites' colours as they were before.
    void Fade(float timeFade);
    // No machine grabber may take it for `time` seconds.
    void DelayCanPick(float time);
    // Moves the first sprite's node to the item's origin (true) or raises it by its offset.
    void SetOffsetMove(bool move);

protected:
    // The creation hook.
    void Awake() override;
    // The first-frame step.
    void Start() override;
    // The destruction hook.
    void OnDestroy() override;

    // ---- Designer fields of the switching ----
    engine::Ref<engine::Renderer> _animation;  // the skeletal view (an ItemSkeleton)
    std::string _animOpen;
    std::string _animClose;
    engine::Ref<engine::Node> _objectOn;
    engine::Ref<engine::Node> _objectOff;
    bool _loopAnimOn = false;
    bool _loopAnimOff = false;
    bool _noOffItemPutOn = false;
    engine::Ref<engine::Node> _adsObj;
    ItemOnOffType _itemOnOffType = ItemOnOffType::None;

    // ---- Run time ----
    engine::Ref<Item> _itemContain;
    std::vector<engine::Ref<engine::SpriteRenderer>> _renders;
    engine::Ref<engine::Collider2D> _collider;
    engine::RaycastHit2D _selectedHit;
    engine::RaycastHit2D _hitFloor;
    engine::Tween _twFall;
    engine::Tween _twRebound;
    float _offsetRender = 0;
    float _size = 0;
    AudioScriptRef _soundSink;
    AudioScriptRef _soundShower;
    AudioScriptRef _soundRadio;
    int _indexSeat = 0;
    Seat* _seat = nullptr;
    bool _isSeat = false;
    bool _characterOnStack = false;
    bool _changeClothes = false;
    float _posYChar = 0;
    bool _handHold = false;
    engine::Ref<Costume> _costumeChange1;
    engine::Ref<Costume> _costumeChange2;
    engine::Tween _twGrill;

private:
    friend class DropScan;
    friend void ReadItemFields(Item& self, const engine::FieldReader& in);

    // The machine hooks of this item, when its class has them.
    [[nodiscard]] ItemMachine* machine();
    // The sprite renderers of the subtree on active nodes.
    [[nodiscard]] std::vector<engine::Ref<engine::SpriteRenderer>> CollectRenders() const;
    // Shows or hides the node.
    void Show(bool show);
    // Steps 2 to 8 of OnOff: what the stored state shows.
    void ShowOnOff(bool isInit);
    // The character or pet behind this item, when it is one.
    [[nodiscard]] RoomCharacter* character();
    // The steps of a drop after the scan (item_fall.cpp).
    void FallToChoice(ItemRoom* room);
    void Land(float jumpower, int numJump);
    void Slide(Item& container);
    void LandOnSeat(Item& container);
    void LandOnBed(Item& container);
    void Hop(float jumpower, int numJump);
    void StartGrilling(Item& griller);

    engine::Ref<Item> _seatOwner;            // whose seats _seat points into
    engine::Tween _twRadio;                  // the radio's delayed start
    engine::Tween _twFade;                   // the end of a fade
    std::vector<engine::Color> _fadeColors;  // the sprites' colours before a fade
};

// Reads the designer fields of Item; subclasses' loaders call it first.
void ReadItemFields(Item& self, const engine::FieldReader& in);

}  // namespace game
