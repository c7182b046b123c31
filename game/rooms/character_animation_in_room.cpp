/*
 * Turns requests such as idle, drag or eat into the animation names of the designer fields and
 * starts them on the skeletal view. Awake finds the view and joins the emoji button event, and
 * OnDestroy leaves it. Requests go through Play, or through PlayThenIdle when idle must follow;
 * both look the view up again at each call.
 */
#include "game/rooms/character_animation_in_room.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/skeleton/skeleton_animation.h"
#include "game/framework/game_variables.h"
#include "game/framework/static_bus.h"

namespace game {

namespace {
constexpr int kTrack = 0;
}  // namespace

void CharacterAnimationInRoom::Awake() {
    _skeletonAnimation = node().GetComponentInChildren<engine::SkeletonAnimation>(true);
    StaticBus<EventEmojiBtnClick>::Subscribe<&CharacterAnimationInRoom::OnEmojiBtnClick>(*this);
}

void CharacterAnimationInRoom::OnDestroy() {
    // Mirrors the subscription in Awake, so the bus does not call a destroyed component.
    StaticBus<EventEmojiBtnClick>::Unsubscribe<&CharacterAnimationInRoom::OnEmojiBtnClick>(*this);
}

engine::SkeletonAnimation* CharacterAnimationInRoom::skeletonAnimation() const {
    return _skeletonAnimation.get();
}

void CharacterAnimationInRoom::PlayIdle() {
    Play(_animIdle, true);
}
void CharacterAnimationInRoom::PlayIdleSit() {
    Play(_animIdleSit, true);
}
void CharacterAnimationInRoom::PlayIdleLay() {
    Play(_animIdleLay, true);
}
void CharacterAnimationInRoom::PlayDrag() {
    Play(_animDrag, true);
}
void CharacterAnimationInRoom::PlayDropSit() {
    Play(_animDropSit, false);
}
void CharacterAnimationInRoom::PlayDropStand() {
    Play(_animDropStand, false);
}
void CharacterAnimationInRoom::PlayDropLay() {
    Play(_animDropLay, false);
}
void CharacterAnimationInRoom::PlayEat() {
    Play(_animEat, false);
}
void CharacterAnimationInRoom::PlayYoyo() {
    PlayThenIdle(_animYoyo);
}
void CharacterAnimationInRoom::PlayDropStandToIdle() {
    PlayThenIdle(_animDropStand);
}

void CharacterAnimationInRoom::PlayEmotion(int index) {
    // Nothing here ties the number of emoji buttons to the length of the list: with four emotions,
    // 3 plays the last and 4 is ignored.
    if (index < 0 || index >= static_cast<int>(_animEmotion.size())) return;
    Play(_animEmotion[static_cast<size_t>(index)], true);
}

void CharacterAnimationInRoom::PlayLooped(std::string_view animation) {
    Play(std::string(animation), true);
}

std::string CharacterAnimationInRoom::currentAnimation() const {
    engine::SkeletonAnimation* view = _skeletonAnimation.get();
    return view ? std::string(view->currentAnimationName(kTrack)) : std::string();
}

void CharacterAnimationInRoom::Play(const std::string& animation, bool loop) {
    engine::SkeletonAnimation* view = _skeletonAnimation.get();
    // A name left empty in the scene data starts nothing, so whatever is playing goes on.
    if (!view || animation.empty()) return;
    view->SetAnimation(kTrack, animation, loop);
}

void CharacterAnimationInRoom::PlayThenIdle(const std::string& animation) {
    engine::SkeletonAnimation* view = _skeletonAnimation.get();
    if (!view || animation.empty()) return;
    const std::shared_ptr<engine::TrackEntry> entry = view->SetAnimation(kTrack, animation, false);
    if (!entry) return;
    // The entry is shared and may outlive this component, so the handler holds a Ref and checks it
    // before returning to idle.
    engine::Ref<CharacterAnimationInRoom> self(this);
    entry->onComplete = [self](engine::TrackEntry&) {
        if (CharacterAnimationInRoom* player = self.get()) player->PlayIdle();
    };
}

void CharacterAnimationInRoom::OnEmojiBtnClick(const EventEmojiBtnClick& event) {
    const GameVariables* variables = GameVariables::instance();
    // Each subscribed player receives the event; this comparison lets only the selected one react,
    // and without GameVariables none does.
    if (variables && variables->CharacterAnimation.get() == this) PlayEmotion(event.Index);
}

void ReadCharacterAnimationInRoomFields(CharacterAnimationInRoom& self,
                                        const engine::FieldReader& in) {
    // Scene data uses these keys, so renaming one means changing the data as well.
    in("animIdle", self._animIdle);
    in("animIdleLay", self._animIdleLay);
    in("animIdleSit", self._animIdleSit);
    in("animDrag", self._animDrag);
    in("animDropStand", self._animDropStand);
    in("animDropLay", self._animDropLay);
    in("animDropSit", self._animDropSit);
    in("animEat", self._animEat);
    in("animYoyo", self._animYoyo);
    in("animEmotion", self._animEmotion);
}

REGISTER_COMPONENT(CharacterAnimationInRoom, &ReadCharacterAnimationInRoomFields);

}  // namespace game
