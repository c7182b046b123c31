// Item::Fall: preparing a drop, settling what the scan chose (drop_scan.h), the falling move and
// the landing.

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "game/framework/game_events.h"
#include "game/framework/static_bus.h"
#include "game/framework/transform_extensions.h"
#include "game/rooms/drop_scan.h"
#include "game/rooms/item.h"
#include "game/rooms/item_grill.h"
#include "game/rooms/item_machine.h"
#include "game/rooms/item_room.h"
#include "game/rooms/item_skeleton.h"
#include "game/rooms/room_character.h"
#include "game/rooms/room_sounds.h"

namespace game {

namespace {

constexpr float kFallTime = 0.4f;  // seconds of any fall from above the landing height
constexpr float kHopTime = 0.4f;   // seconds per hop on landing
constexpr float kSeatTime = 0.2f;
constexpr float kSlideSpeed = 3;  // world units per second down a slide
constexpr float kGrillTime = 2;
// Where a single slot places its item, locally: on a cone, or on a scoop.
constexpr engine::Vec3 kOnCone{0, 0.23f, -0.003f};
constexpr engine::Vec3 kOnScoop{0, 0.3f, -0.003f};
constexpr engine::Vec3 kPetOnSeat{0, 0.3f, 0};
// A garment taken off a character lands this far below the character.
constexpr float kBelowCharacter = 0.5f;

}  // namespace

// Both the type and the class must fit, so callers have to handle nullptr even for an item typed
// as a character or pet.
RoomCharacter* Item::character() {
    return IsCharacterOrPet(type) ? dynamic_cast<RoomCharacter*>(this) : nullptr;
}

// ---- Preparation, then the scan -----------------------------------------------------------------

void Item::Fall(Item* itemStack1, Item* itemStack2, bool isSetSelect) {
    ItemRoom* room = ItemRoom::current();
    // These flags describe one drop. Left over from the last one, _isSeat would skip the standing
    // pose and _changeClothes would take the landing height from an old _posYChar.
    _changeClothes = false;
    _isSeat = false;
    _handHold = false;
    if (room) room->SetSelectItem(isSetSelect);
    KillTween();
    SetRender(0, false);
    if (type == ItemType::Character) {
        if (RoomCharacter* self = character()) {
            // Held items get the same order as their holder; an empty hand is a null entry.
            for (Item* held : self->heldItems())
                if (held) held->SetRender(0, false);
            self->SetMask(engine::SpriteMaskInteraction::VisibleOutsideMask);
        }
    }
    // A machine that returns true has taken over the drop, so neither the reset nor the scan runs.
    if (ItemMachine* hooks = machine(); hooks && hooks->BeforeDrop()) return;
    ResetItem();

    // End means the scan has finished the drop itself. Any other outcome leaves its choice in
    // fields such as _selectedHit and _hitFloor, which FallToChoice reads.
    if (DropScan(*this, itemStack1, itemStack2).Run() == DropScan::Outcome::End) return;
    FallToChoice(room);
}

// ---- After the scan -----------------------------------------------------------------------------

void Item::FallToChoice(ItemRoom* room) {
    RoomCharacter* self = character();
    if (self && !_isSeat) self->PlayDropStand();
    RemoveCharInBaberMachine();

    engine::Vec3 position = transform().position();
    engine::Vec3 landing = position;
    Item* chosen = nullptr;
    if (_selectedHit) {
        chosen = DropScan::ItemOf(_selectedHit);
        // Takes x and y from the hit but keeps the item's own z, as the hit point is only
        // two-dimensional.
        landing = {_selectedHit.point, position.z};
    }
    if (!chosen) {
        // Nothing below took the item: it rests on the room's floor, straight below.
        if (room) {
            room->ReleaseRacingPlayer();
            chosen = room->floor();
            landing.y = room->minYItem();
        } else if (_hitFloor) {
            chosen = DropScan::ItemOf(_hitFloor);
            landing = {_hitFloor.point, position.z};
        }
    }
    _itemContain = chosen;
    // A worn item keeps the container just recorded but is not listed in it and does not fall.
    if (dataStatus->isWear) return;

    float height = landing.y;
    if (_changeClothes) {
        engine::Log::Info("CHANGE CLOTHES");
        // The garment lands relative to the character and not to the surface hit: with _posYChar
        // at -1 it aims for -1.5, before the clamp below.
        height = _posYChar - kBelowCharacter;
    }
    ItemMachine* hooks = machine();
    if (hooks) hooks->AfterChoice();

    // With no room there is no floor to hold the item up, so minus infinity leaves the clamp
    // without a lower bound.
    const float lowest = room ? room->minYItem() : -INFINITY;
    // True for a character let go more than one unit below the room's lowest height while
    // selectTabChar holds. With minYItem at -3, a drop at -4.5 counts and one at -3.8 does not.
    _characterOnStack =
        type == ItemType::Character && room && room->selectTabChar() && position.y < lowest - 1;
    if (!_characterOnStack) {
        if (Item* container = _itemContain.get()) {
            ItemMachine* containerHooks = container->machine();
            // If either side keeps its own list, itemPutOns is left alone, so the item is not
            // tracked twice.
            const bool ownList = (hooks && hooks->keepsOwnList()) ||
                                 (containerHooks && containerHooks->keepsOwnList());
            auto& list = container->itemPutOns;
            // Dropping again on the same container must not list the item a second time.
            if (!ownList &&
                std::find(list.begin(), list.end(), engine::Ref<Item>(this)) == list.end())
                list.emplace_back(this);
            if (contain) itemOnOff = container->itemOnOff;
        }
    }

    // The room lays out its depth for the final place while the item still hangs where it was
    // let go; the layout's z is kept.
    const float landingY = std::clamp(height, lowest, kHighestLanding);
    // landingY lies between the room's lowest height and kHighestLanding; std::clamp needs the
    // first to be no greater than the second.
    transform().SetPosition({landing.x, landingY, landing.z});
    StaticBus<EventSortItem>::Post();
    // Restores the height but reads z back from the transform, because handlers of the event may
    // have changed it.
    transform().SetPosition({landing.x, position.y, transform().position().z});

    if (_characterOnStack) {
        // Back on the selection bar the character belongs to no container in the room, so the link
        // is cleared and no fall starts.
        if (self) self->ReturnToSelectionBar();
        _itemContain = nullptr;
        SetRender(1100, false);
        return;
    }
    const float drop = engine::Vec2::Distance(landing.xy(), position.xy());
    // The fall takes the same time from any height, but the hop grows with the distance: a drop of
    // 3.5 gives a jump of 3.5 / 7 + 0.05 = 0.55, and a drop of 0 gives 0.05 with no fall time.
    Fall({landing.x, landingY, landing.z}, drop > 0 ? kFallTime : 0, drop / 7 + 0.05f, 1);
}

// ---- The falling move ---------------------------------------------------------------------------

void Item::Fall(engine::Vec3 posFall, float time, float jumpower, int numJump) {
    // Only the y of posFall is used, as FallToChoice has already set x and z. Landing hangs on
    // this tween's completion.
    _twFall = engine::Tweens::MoveY(node(), posFall.y, time)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([this, jumpower, numJump] { Land(jumpower, numJump); });
}

// ---- Landing ------------------------------------------------------------------------------------

void Item::Land(float jumpower, int numJump) {
    Item* container = _itemContain.get();
    ItemMachine* hooks = machine();
    // Runs ahead of the single-slot return below, so the machine hears of every landing that gets
    // this far.
    if (hooks) hooks->OnLanded();

    // A container for one item fixes it in place and returns, skipping the poses, the hop and the
    // drop sound.
    if (container && container->amountLimit == 1) {
        if (engine::Node* slot = container->posSlot.get()) {
            node().SetParent(slot, true);
            // Something other than a cone is raised to sit on top of the cone; a cone put on a
            // cone goes to the slot's origin.
            const bool onCone =
                container->type == ItemType::CreamCone && type != ItemType::CreamCone;
            transform().SetLocalPosition(onCone ? kOnCone : engine::Vec3{});
        } else {
            node().SetParent(&container->node(), true);
            if (container->type == ItemType::CreamDrop) transform().SetLocalPosition(kOnScoop);
        }
        return;
    }

    // Remembered because a slide starts its own move in _twRebound: the hop and the idle pose
    // below are skipped so they don't override it.
    const bool slides = container && container->slide;
    RoomCharacter* self = character();
    if (slides) {
        engine::Log::Info("SLIDE");
        if (self) self->Sit();
        Slide(*container);
    }
    if (IsCharacterOrPet(type)) {
        // Being on a seat needs both the scan's _isSeat and a seat to go to. Without them a
        // container that also allows sleep is tried as a bed, and then the character just stands
        // idle.
        if (container && container->sit && _isSeat && seat())
            LandOnSeat(*container);
        else if (container && container->sleep)
            LandOnBed(*container);
        else if (!slides && self)
            self->Idle();
    } else {
        // Binned items are marked and hidden, and don't hop.
        if (container && container->type == ItemType::Bin) {
            dataStatus->onBin = true;
            Show(false);
        } else if (!slides) {
            Hop(jumpower, numJump);
        }
        // Separate from the choice above, so raw food both hops and starts to cook. Food that is
        // already ripe is not cooked again.
        if (container && container->type == ItemType::Griller && type == ItemType::Grill &&
            !dataStatus->isRipe)
            StartGrilling(*container);
    }

    RoomSounds::PlayOnce(&FactorySound::dropSound);
    if (node().name() == "toy_1") {
        if (ItemSkeleton* skeleton = node().GetComponentInChildren<ItemSkeleton>())
            skeleton->SetAnimation(0, "idle", false);
    }
    SetRender(0, false);
}

void Item::Slide(Item& container) {
    engine::Node* end = container.posToSlide.get();
    if (!end) return;
    const engine::Vec3 to = end->transform().position();
    // A random shift of up to 0.4 either way keeps items from all ending on the same spot.
    const engine::Vec3 target{to.x + engine::Random::Range(-0.4f, 0.4f), to.y, to.z};
    // Constant speed, not constant time: a slide 6 units long takes 2 seconds.
    const float seconds =
        engine::Vec2::Distance(transform().position().xy(), target.xy()) / kSlideSpeed;
    // Held as a Ref and tested at the end, since the slide may be gone by the time the item
    // arrives.
    engine::Ref<Item> slideItem(&container);
    // In _twRebound, so picking the item up stops the slide.
    _twRebound = engine::Tweens::Move(node(), target, seconds)
                     .SetEase(engine::Ease::InOutSine)
                     .OnComplete([this, slideItem] {
                         if (slideItem) SortItem(slideItem->itemPutOns);
                         if (RoomCharacter* self = character()) self->Idle();
                     });
}

void Item::LandOnSeat(Item& container) {
    Show(true);
    // seat() is used unchecked here; Land has tested it before calling.
    node().SetParent(seat()->posTransform.get(), true);
    // Drops any tilt the item had, so it lines up with the seat.
    transform().SetLocalEulerAngles({});
    engine::Ref<Item> seatOwner(&container);
    // A pet rests 0.3 above the seat's origin, while a person goes exactly to it.
    const engine::Vec3 local = type == ItemType::Animal ? kPetOnSeat : engine::Vec3{};
    // In _twRebound, so picking the item up stops the move onto the seat.
    _twRebound = engine::Tweens::LocalMove(node(), local, kSeatTime)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([this, seatOwner] {
                         if (RoomCharacter* self = character()) self->Sit();
                         Item* owner = seatOwner.get();
                         // The character still sits when the seat's owner has gone; only the steps
                         // that need the owner are skipped.
                         if (!owner) return;
                         SortItem(owner->itemPutOns);
                         // A machine linked to the seat is told who sits there once the character
                         // has arrived, not when it starts to move.
                         if (auto* barber = dynamic_cast<ItemMachine*>(owner->baberMachine.get()))
                             barber->SetSlotCharacter(*this);
                         // The seat may itself rest on a machine, which must react to the new
                         // sitter.
                         if (Item* under = owner->itemContain()) {
                             if (ItemMachine* seesaw = under->machine()) seesaw->SetSeesaw();
                         }
                     });
}

void Item::LandOnBed(Item& container) {
    if (RoomCharacter* self = character()) self->Lay();
    // A flipped bed mirrors the sleeper so that it faces the same way as the bed.
    TransformExtensions::ScaleByX(transform(), container.flip ? -1.0f : 1.0f);
    SortItem(container.itemPutOns);
}

void Item::Hop(float jumpower, int numJump) {
    // Jumps back to the spot it starts from, so only the height changes on the way. One hop takes
    // 0.4 seconds, two take 0.8.
    _twRebound = engine::Tweens::Jump(node(), transform().position(), jumpower, numJump,
                                      static_cast<float>(numJump) * kHopTime)
                     .SetEase(engine::Ease::Linear)
                     .OnComplete([this] {
                         // Food may be eaten during the hop, and showing it then would bring it
                         // back.
                         if (!dataStatus->isEated) Show(true);
                     });
}

void Item::StartGrilling(Item& griller) {
    // The flag is set before CheckOnOff so that the call works with the new state; the timer below
    // does the same with the flag on.
    griller.dataStatus->isOn = false;
    griller.CheckOnOff(true);
    // Blocks dragging while the food cooks. Only the timer below turns it back on here, so code
    // that stops _twGrill early has to restore move itself.
    move = false;
    engine::Ref<Item> grillerRef(&griller);
    _twGrill.Kill();
    _twGrill = engine::Tweens::DelayedCall(kGrillTime, [this, grillerRef] {
                   dataStatus->isRipe = true;
                   // An ItemGrill updates itself from isRipe; other food simply becomes edible.
                   if (auto* grill = dynamic_cast<ItemGrill*>(this))
                       grill->CheckStatus();
                   else
                       eat = dataStatus->isRipe;
                   move = true;
                   // The food ripens even if the griller has gone; only switching the griller back
                   // needs it.
                   if (Item* g = grillerRef.get()) {
                       g->dataStatus->isOn = true;
                       g->CheckOnOff(true);
                   }
               }).SetTarget(*this);
}

}  // namespace game
