/*
 * Gives room items their common behaviour: drawing order, switching, seats, the tree of what rests
 * in what, and small tweened moves. The tree is recorded at both ends, as itemPutOns on the
 * container and _itemContain on the resting item. Awake collects the sprites that Start, SetRender
 * and Fade work on, so it has to run first. Switching goes from CheckOnOff through OnOff to
 * ShowOnOff, which brings animation, sound, linked objects and contents in line with
 * dataStatus->isOn.
 */
#include "game/rooms/item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tweens.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/framework/transform_extensions.h"
#include "game/rooms/item_machine.h"
#include "game/rooms/item_room.h"
#include "game/rooms/item_skeleton.h"
#include "game/rooms/room_character.h"
#include "game/rooms/room_draw_order.h"
#include "game/rooms/room_locks.h"
#include "game/rooms/room_sounds.h"

namespace game {

namespace {

constexpr float kSizeOff = -10;        // what _size reads while the item is off
constexpr float kBoxDepth = 0.00001f;  // local z of a box in its container
constexpr float kRadioDelay = 0.1f;

std::string ActiveSceneName(const engine::World& world) {
    const engine::Scene* scene = world.activeScene();
    return scene ? scene->name() : std::string();
}

}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------

void Item::Awake() {
    // Has to be filled before Start, which measures the first sprite and draws through this list.
    _renders = CollectRenders();
    // Designer-set contents name their container from the start, so a first drop takes them out
    // of this list before they land elsewhere.
    for (const engine::Ref<Item>& resting : itemPutOns)
        if (Item* item = resting.get(); item && !item->_itemContain) item->_itemContain = this;
}

void Item::Start() {
    // The first sprite stands for the whole item. With the item at y 1.0 and the sprite at y 1.4
    // the offset is 0.4; a sprite at 0.6 gives 0.4 too, as the sign is dropped. SetOffsetMove uses
    // this value later.
    if (!_renders.empty()) {
        if (engine::SpriteRenderer* first = _renders[0].get()) {
            engine::Node& sprite = first->node();
            _collider = sprite.GetComponent<engine::Collider2D>();
            _offsetRender = std::fabs(sprite.transform().position().y - transform().position().y);
        }
    }
    Init();
}

void Item::OnDestroy() {
    // Looping sounds play until stopped, and a radio start still pending would begin another one,
    // so the tween is killed as well.
    KillTween();
    _twRadio.Kill();
    RoomSounds::Stop(_soundRadio);
    RoomSounds::Stop(_soundShower);
    RoomSounds::Stop(_soundSink);
}

void Item::Init() {
    if (move && !floor) SetRender(0, false);
    if (type == ItemType::Stair && _adsObj)
        _adsObj->SetActive(RoomLocks::IsLocked(RoomLocks::Key(ActiveSceneName(world()), "_stair")));
    if (type == ItemType::CreamCone) {
        // The cone's front part covers what is put into it; a cone with fewer parts sets those.
        static constexpr float kConeDepths[] = {-0.002f, -0.001f, 0.0001f};
        // Capped at the three depths in the table: a cone with five children sets the first three
        // and leaves the other two alone.
        const int count = std::min(node().childCount(), 3);
        for (int i = 0; i < count; ++i)
            TransformExtensions::SetLocalZ(node().GetChild(i)->transform(), kConeDepths[i]);
    }
}

// ---- Properties -------------------------------------------------------------------------------

void Item::SetSeat(Item* owner, Seat* seat) {
    // Owner and seat change together, and a null owner clears the seat whatever was passed. The
    // seat points into the owner's seats vector, so that vector must not be resized while it is
    // held. The seated flag is left to the caller.
    _seatOwner = owner;
    _seat = owner ? seat : nullptr;
}

// Gives null for a plain Item; the hooks exist only on classes that derive from both Item and
// ItemMachine.
ItemMachine* Item::machine() {
    return dynamic_cast<ItemMachine*>(this);
}

// The result is a snapshot: sprites added to the node later are missing until it is taken again,
// as ActiveRender does.
std::vector<engine::Ref<engine::SpriteRenderer>> Item::CollectRenders() const {
    std::vector<engine::Ref<engine::SpriteRenderer>> renders;
    for (engine::SpriteRenderer* r : node().GetComponentsInChildren<engine::SpriteRenderer>())
        renders.emplace_back(r);
    return renders;
}

void Item::Show(bool show) {
    node().SetActive(show);
}

// ---- Drawing ----------------------------------------------------------------------------------

void Item::SetRender(int sort, bool click) {
    if (ItemSkeleton* skeleton = node().GetComponentInChildren<ItemSkeleton>())
        skeleton->SetSortingOrder(sort);
    for (const auto& render : _renders)
        if (render) render->SetSortingOrder(sort);
    // Contents get a call of their own because an item listed in itemPutOns need not be a child of
    // this node; TakeOutBin, for one, lists an item on the floor without parenting it.
    if (contain) {
        for (const engine::Ref<Item>& resting : itemPutOns)
            if (resting) resting->SetRender(sort, false);
    }
    // Looks the sprites up afresh, so it also reaches those that were added after _renders was
    // collected.
    for (engine::SpriteRenderer* render : node().GetComponentsInChildren<engine::SpriteRenderer>())
        render->SetSortingOrder(sort);
    // Last, so the subtree pass does not draw the held items back at the character's order.
    if (type == ItemType::Character && click) {
        if (auto* character = dynamic_cast<RoomCharacter*>(this)) {
            // Held items go one order above their character: at 5 the character is drawn at 5 and
            // what it holds at 6.
            for (Item* held : character->heldItems())
                if (held) held->SetRender(sort + 1, false);
        }
    }
}

void Item::ActiveRender(bool show) {
    // Collected again first, so sprites added since Awake are switched too. SetRender and Fade
    // work on the new list from then on.
    _renders = CollectRenders();
    for (const auto& render : _renders)
        if (render) render->SetEnabled(show);
}

// Lays out the listed items in front of this one, then does the same inside the containers among
// them, so a container has its own place before its contents are put in front of it. Empty
// references are erased from the caller's own list.
void Item::SortItem(std::vector<engine::Ref<Item>>& list) {
    // Runs backwards so that erasing an entry does not shift those still to be visited. The test
    // i-- > 0 also ends correctly for an empty list, where counting an unsigned index down from
    // size minus one would wrap.
    for (size_t i = list.size(); i-- > 0;)
        if (!list[i]) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));

    const std::vector<Item*> order = RoomDrawOrder::ByHeight(list);
    RoomDrawOrder::LayOutInFront(*this, order, kDepthStep);
    for (Item* resting : order) {
        // Contents of fruit maker trays and cream cones are not laid out again; a cone's parts got
        // fixed depths in Init.
        if (resting->contain && resting->type != ItemType::TrayFruitMaker &&
            resting->type != ItemType::CreamCone)
            resting->SortItem(resting->itemPutOns);
    }

    // Walks itemPutOns and not the list passed in, so only what is recorded as resting here
    // becomes a child.
    for (const engine::Ref<Item>& resting : itemPutOns) {
        if (!resting) continue;
        resting->node().SetParent(&node(), true);
        // Has to follow both the layout and SetParent: the layout would otherwise have the last
        // word on the depth, and a local z only has meaning relative to the new parent.
        if (resting->box) TransformExtensions::SetLocalZ(resting->transform(), kBoxDepth);
    }
}

// ---- Switching --------------------------------------------------------------------------------

std::string Item::LockKey() const {
    // Scene name and node name make up the key, so renaming either one makes the item look up a
    // different lock, and two items of the same name in a scene share one.
    return RoomLocks::Key(ActiveSceneName(world()), "_" + node().name());
}

// A locked reward item is not switched here. It posts its key and itself, and UnlockItemSuccess
// can switch it on later. With isInit set the lock does not hold anything back, since the stored
// state is only shown and not toggled.
void Item::CheckOnOff(bool isInit) {
    if (!isInit && isReward) {
        const std::string key = LockKey();
        if (RoomLocks::IsLocked(key)) {
            StaticBus<EventUnlockItem>::Post({key, this});
            return;
        }
    }
    OnOff(isInit);
}

void Item::OnOff(bool isInit) {
    if (_adsObj) _adsObj->SetActive(RoomLocks::IsLocked(LockKey()));
    // On set-up the stored state is kept as it is; otherwise it is flipped before ShowOnOff reads
    // it.
    if (!isInit) dataStatus->isOn = !dataStatus->isOn;
    ShowOnOff(isInit);
}

// Applies the present state without toggling it, so calling it again with the same state is
// allowed. isInit is passed on to keep the one-shot sounds quiet during set-up.
void Item::ShowOnOff(bool isInit) {
    // The ice-cream machine's stored state is settled first, so what shows is what is stored.
    if (auto* iceCream = node().GetComponent<ItemMachine>();
        iceCream && iceCream->isOnWhenUnlocked())
        dataStatus->isOn = !RoomLocks::IsLocked(LockKey());
    // Read only now, because the lines above may have changed isOn from the lock.
    const bool on = dataStatus->isOn;
    if (auto* skeleton = dynamic_cast<ItemSkeleton*>(_animation.get()))
        skeleton->SetAnimation(0, on ? _animOpen : _animClose, on ? _loopAnimOn : _loopAnimOff);
    if (on)
        TurnOnSound(isInit);
    else
        TurnOffSound(isInit);
    CheckObjectOnOff(isInit);
    // Contents disappear while the item is off, as behind a closed door, and return when it is on.
    // With _noOffItemPutOn their visibility is not touched.
    if (!_noOffItemPutOn) {
        for (const engine::Ref<Item>& resting : itemPutOns)
            if (resting) resting->Show(on);
    }
    _size = on ? size : kSizeOff;
}

void Item::CheckObjectOnOff(bool /*isInit*/) {
    const bool on = dataStatus->isOn;
    if (_objectOn) _objectOn->SetActive(on);
    if (_objectOff) _objectOff->SetActive(!on);
}

void Item::TurnOnSound(bool isInit) {
    // Curtain, door, fridge and lamp sounds belong to the act of switching, so they are left out
    // on set-up. Sink, shower and radio loops belong to the state, so they start on set-up as
    // well.
    switch (_itemOnOffType) {
        case ItemOnOffType::None:
            break;
        case ItemOnOffType::Curtain:
            if (!isInit) RoomSounds::PlayOnce(&FactorySound::curtainOpenSound);
            break;
        case ItemOnOffType::Door:
            if (!isInit) RoomSounds::PlayOnce(&FactorySound::doorOpenSound);
            break;
        case ItemOnOffType::Fridge:
            if (!isInit) RoomSounds::PlayOnce(&FactorySound::fridgeOpenSound);
            break;
        case ItemOnOffType::Lamp:
            if (!isInit) RoomSounds::PlayOnce(&FactorySound::lampOnSound);
            break;
        case ItemOnOffType::Sink:
            // The old loop is stopped first: if the item is already on, its handle would be
            // overwritten and that loop could no longer be stopped.
            RoomSounds::Stop(_soundSink);
            _soundSink = RoomSounds::PlayLoop(&FactorySound::sinkLoopSound);
            break;
        case ItemOnOffType::Shower:
            RoomSounds::Stop(_soundShower);
            _soundShower = RoomSounds::PlayLoop(&FactorySound::showerLoopSound);
            break;
        case ItemOnOffType::Radio:
            _twRadio.Kill();
            // The earlier start was killed above, so quick repeats leave only the last one
            // pending. The callback uses this, which is why the tween is tied to the item through
            // SetTarget.
            _twRadio = engine::Tweens::DelayedCall(kRadioDelay, [this] {
                           RoomSounds::Stop(_soundRadio);
                           _soundRadio = RoomSounds::PlayLoop(&FactorySound::radioSound);
                           StaticBus<EventSoundRadio>::Post({true});
                       }).SetTarget(*this);
            break;
    }
}

void Item::TurnOffSound(bool isInit) {
    // Mirrors TurnOnSound: closing sounds are skipped on set-up, while loops are stopped in either
    // case.
    switch (_itemOnOffType) {
        case ItemOnOffType::None:
            break;
        case ItemOnOffType::Curtain:
            if (!isInit) RoomSounds::PlayOnce(&FactorySound::curtainCloseSound);
            break;
        case ItemOnOffType::Door:
            if (!isInit) RoomSounds::PlayOnce(&FactorySound::doorCloseSound);
            break;
        case ItemOnOffType::Fridge:
            if (!isInit) RoomSounds::PlayOnce(&FactorySound::fridgeCloseSound);
            break;
        case ItemOnOffType::Lamp:
            if (!isInit) RoomSounds::PlayOnce(&FactorySound::lampOffSound);
            break;
        case ItemOnOffType::Sink:
            RoomSounds::Stop(_soundSink);
            break;
        case ItemOnOffType::Shower:
            RoomSounds::Stop(_soundShower);
            break;
        case ItemOnOffType::Radio:
            // A radio switched off before its delayed start stays silent.
            _twRadio.Kill();
            RoomSounds::Stop(_soundRadio);
            // Sent on set-up too, so listeners also hear of a radio that begins switched off.
            StaticBus<EventSoundRadio>::Post({false});
            break;
    }
}

void Item::UnlockItemSuccess(const std::string& key) {
    // Leaves before the key is unlocked, so for this type the call changes neither the lock nor
    // the state.
    if (type == ItemType::HotdogMachine) return;
    RoomLocks::Unlock(key);
    // The unlock switches the item on (a tap toggle could switch an item restored on off).
    if (_adsObj) _adsObj->SetActive(RoomLocks::IsLocked(LockKey()));
    dataStatus->isOn = true;
    // Passing false lets the switching sound play, as it does for a tap.
    ShowOnOff(false);
}

// ---- Seats, bins and the containment tree ------------------------------------------------------

Seat* Item::GetSeatEmpty(Item& container) {
    // Finds the first free seat and stores its index on this item, not on the container. With the
    // first seat taken and two free, the index is 1. Nothing is reserved here, so the caller must
    // set seated itself. With no free seat the result is null and _indexSeat keeps its earlier
    // value.
    for (size_t i = 0; i < container.seats.size(); ++i) {
        if (container.seats[i].seated) continue;
        _indexSeat = static_cast<int>(i);
        return &container.seats[i];
    }
    return nullptr;
}

void Item::ResetItem() {
    node().SetParent(nullptr, true);
    // Comes after unparenting: with no parent, zero local angles mean upright in the world.
    transform().SetLocalEulerAngles({});
    if (Item* container = _itemContain.get()) {
        auto& list = container->itemPutOns;
        // Removes all entries for this item, so a duplicate goes too, and an item that is not
        // listed changes nothing. _itemContain still names the old container afterwards.
        list.erase(std::remove(list.begin(), list.end(), engine::Ref<Item>(this)), list.end());
    }
}

// Throws the most recent item back out of the bin onto the room's floor. Only the last entry is
// considered; if it is empty or not marked onBin, nothing happens.
void Item::TakeOutBin() {
    if (itemPutOns.empty()) return;
    Item* thrown = itemPutOns.back().get();
    if (!thrown || !thrown->dataStatus->onBin) return;

    itemPutOns.pop_back();
    thrown->Show(true);
    thrown->node().SetParent(nullptr, true);
    ItemRoom* room = ItemRoom::current();
    Item* roomFloor = room ? room->floor() : nullptr;
    // With no current room, or a room without a floor, the item joins no list and its _itemContain
    // becomes null.
    if (roomFloor) roomFloor->itemPutOns.emplace_back(thrown);
    thrown->_itemContain = roomFloor;

    const engine::Vec3 from = transform().position();
    // Without a room there is no lower bound. std::clamp needs this value to be no greater than
    // kHighestLanding.
    const float lowest = room ? room->minYItem() : -INFINITY;
    // From a bin at (2, 1), draws of 0.5 and 0.4 aim at x 2.5 and y 0.6; a lowest of 0.8 lifts y
    // to 0.8. The item keeps its own z.
    const engine::Vec3 target{
        from.x + engine::Random::Range(-0.7f, 0.7f),
        std::clamp(from.y - engine::Random::Range(0.3f, 0.5f), lowest, kHighestLanding),
        thrown->transform().position().z};
    // Ends an older fall or rebound first, as two moves would pull the node in different
    // directions.
    thrown->KillTween();
    // Held in _twFall, so a finger picking the item mid-air stops the jump; the flag clears
    // either way, or the item would count as in a bin wherever it lands next.
    thrown->_twFall = engine::Tweens::Jump(thrown->node(), target, 1.5f, 1, 0.5f)
                          .SetEase(engine::Ease::Linear)
                          .OnComplete([] { StaticBus<EventSortItem>::Post(); })
                          .OnKill([status = thrown->dataStatus] { status->onBin = false; });
}

void Item::KillTween() {
    // Stops the moves where they are, whereas FinishMoves carries them through to their end.
    _twFall.Kill();
    _twRebound.Kill();
}

void Item::FinishMoves() {
    // A finished fall starts the landing hop; a few rounds end any chain of them.
    for (int round = 0; round < 4 && (_twFall.IsActive() || _twRebound.IsActive()); ++round) {
        _twFall.Complete();
        _twRebound.Complete();
    }
}

void Item::RemoveCharInBaberMachine() {
    // Works through _itemContain, so the machine is found only while the character still names the
    // container that refers to it.
    Item* container = _itemContain.get();
    if (!container || type != ItemType::Character) return;
    if (auto* barber = dynamic_cast<ItemMachine*>(container->baberMachine.get()))
        barber->RemoveSlotCharacter();
}

// ---- Fading and small moves -------------------------------------------------------------------

void Item::Fade(float timeFade) {
    // Colours are remembered once per fade, so fading again mid-fade keeps the designed ones.
    if (!_twFade.IsActive()) {
        _fadeColors.clear();
        // Colour i belongs to sprite i, so an empty sprite still gets a white entry; leaving it
        // out would shift the colours after it.
        for (const auto& render : _renders)
            _fadeColors.push_back(render ? render->color() : engine::Color::White());
    }
    for (const auto& render : _renders) {
        engine::SpriteRenderer* r = render.get();
        if (!r) continue;
        engine::Tweens::To<float>(
            *r, [r] { return r->alpha(); }, [r](float a) { r->SetAlpha(a); }, 0.0f, timeFade)
            .SetEase(engine::Ease::Linear);
    }
    // Fading again replaces the pending end of the earlier fade, so the item is hidden when the
    // newest time runs out.
    _twFade.Kill();
    _twFade = engine::Tweens::DelayedCall(timeFade, [this] {
                  // Hidden before the colours come back, otherwise the faded item would show again
                  // at full strength.
                  Show(false);
                  for (size_t i = 0; i < _renders.size() && i < _fadeColors.size(); ++i)
                      if (engine::SpriteRenderer* r = _renders[i].get()) {
                          // Must precede SetColor: an alpha tween still running would overwrite
                          // the restored alpha.
                          engine::Tweens::KillTweensOf(*r);
                          r->SetColor(_fadeColors[i]);
                      }
              }).SetTarget(*this);
}

void Item::DelayCanPick(float time) {
    canPick = false;
    engine::Tweens::DelayedCall(time, [this] { canPick = true; }).SetTarget(*this);
}

void Item::SetOffsetMove(bool moveToOrigin) {
    // Only the first sprite moves; the item's node stays where it is.
    if (_renders.empty() || !_renders[0]) return;
    engine::Transform& sprite = _renders[0]->transform();
    if (moveToOrigin) {
        sprite.SetLocalPosition({});
        return;
    }
    // The lift follows the sprite's own upward direction: at 0 degrees that is (0, 1), at 90
    // degrees (-1, 0). It is added to the present position, so lifting twice doubles it.
    const float angle = sprite.eulerAngles().z * engine::kDegToRad;
    const engine::Vec3 up{-std::sin(angle), std::cos(angle), 0};
    sprite.SetPosition(sprite.position() + up * _offsetRender);
}

// ---- Loading ----------------------------------------------------------------------------------

void ReadItemFields(Item& self, const engine::FieldReader& in) {
    // The strings are the keys looked up in the loaded data, so changing one here means changing
    // the data as well.
    in.Object("dataStatus", [&self](const engine::FieldReader& status) {
        status("isOn", self.dataStatus->isOn);
        status("isEated", self.dataStatus->isEated);
        status("isRipe", self.dataStatus->isRipe);
        status("isWear", self.dataStatus->isWear);
        status("onBin", self.dataStatus->onBin);
    });
    in("floor", self.floor);
    in("itemType", self.type);  // "type" names the component
    in("size", self.size);
    in("contain", self.contain);
    in("move", self.move);
    in("onOff", self.onOff);
    in("animation", self._animation);
    in("animOpen", self._animOpen);
    in("animClose", self._animClose);
    in("objectOn", self._objectOn);
    in("objectOff", self._objectOff);
    in("loopAnimOn", self._loopAnimOn);
    in("loopAnimOff", self._loopAnimOff);
    in("noOffItemPutOn", self._noOffItemPutOn);
    in("isReward", self.isReward);
    in("adsObj", self._adsObj);
    in("hold", self.hold);
    in("sit", self.sit);
    in("seats", self.seats);
    in("baberMachine", self.baberMachine);
    in("eat", self.eat);
    in("swipe", self.swipe);
    in("minX", self.minX);
    in("maxX", self.maxX);
    in("slide", self.slide);
    in("posToSlide", self.posToSlide);
    in("sleep", self.sleep);
    in("flip", self.flip);
    in("itemOnOff", self.itemOnOff);
    in("box", self.box);
    in("vending", self.vending);
    in("hang", self.hang);
    in("hanger", self.hanger);
    in("accessory", self.accessory);
    in("fall", self.fall);
    in("amountLimit", self.amountLimit);
    in("posSlot", self.posSlot);
    in("canPick", self.canPick);
    in("itemOnOffType", self._itemOnOffType);
    // These are the designer-set contents that Awake links back to this item, so they have to be
    // read before it runs.
    in("itemPutOns", self.itemPutOns);
}

REGISTER_COMPONENT(Item, &ReadItemFields);

}  // namespace game
