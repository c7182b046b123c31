#pragma once
// Plays a room character's or pet's animations on track 0 of the skeletal view in its subtree,
// each replacing what played there. The yo-yo and the landing on its feet go back to idle when
// they end; the other one-shots hold their last pose until the next call.
//
// While it is the game variables' CharacterAnimation (the character last pressed), the emoji
// menu's buttons play its emotions.
//
//   {"type": "CharacterAnimationInRoom", "animIdle": "idle", "animIdleSit": "sit",
//    "animIdleLay": "lay", "animDrag": "drag", "animDropStand": "drop_stand",
//    "animDropSit": "drop_sit", "animDropLay": "drop_lay", "animEat": "eat",
//    "animYoyo": "yoyo", "animEmotion": ["happy", "sad", "angry", "love"]}
//
// Without a skeletal view every call does nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"

namespace engine {
class FieldReader;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class CharacterAnimationInRoom final : public MonoCached {
public:
    void PlayIdle();
    void PlayIdleSit();
    void PlayIdleLay();
    void PlayDrag();
    void PlayDropSit();
    void PlayDropStand();
    void PlayDropLay();
    void PlayEat();
    // The yo-yo trick, then idle.
    void PlayYoyo();
    // Landing on its feet, then idle.
    void PlayDropStandToIdle();
    // The emotion of that emoji button, looped; an index without one does nothing.
    void PlayEmotion(int index);
    // Plays any animation of the rig looped (a restored character's saved one).
    void PlayLooped(std::string_view animation);

    // The animation playing on track 0, or "".
    [[nodiscard]] std::string currentAnimation() const;
    // The view it plays on, or nullptr.
    [[nodiscard]] engine::SkeletonAnimation* skeletonAnimation() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend void ReadCharacterAnimationInRoomFields(CharacterAnimationInRoom& self,
                                                   const engine::FieldReader& in);

    void Play(const std::string& animation, bool loop);
    // Plays a one-shot, then idle when it completes.
    void PlayThenIdle(const std::string& animation);
    void OnEmojiBtnClick(const EventEmojiBtnClick& event);

    // ---- Designer fields ----
    std::string _animIdle;
    std::string _animIdleLay;
    std::string _animIdleSit;
    std::string _animDrag;
    std::string _animDropStand;
    std::string _animDropLay;
    std::string _animDropSit;
    std::string _animEat;
    std::string _animYoyo;
    std::vector<std::string> _animEmotion;

    engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
};

void ReadCharacterAnimationInRoomFields(CharacterAnimationInRoom& self,
                                        const engine::FieldReader& in);

}  // namespace game
