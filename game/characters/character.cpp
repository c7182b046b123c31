/*
 * Passes hello, pose, idle and stop requests to a character's animation player and voice. Awake
 * looks these two up, while the skin is searched for when first asked for. Hellos and poses go
 * through TakeInteractTurn and share one time stamp; idle and stop are not limited.
 */
#include "game/characters/character.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "game/characters/character_screen_animation.h"
#include "game/characters/character_sfx.h"
#include "game/characters/character_skin.h"

namespace game {

void Character::Awake() {
    // The player is recognised by a cast and kept as a plain component, which anim() casts back.
    // The first match wins.
    for (engine::Component* part : node().GetComponentsInChildren<engine::Component>(true)) {
        if (dynamic_cast<CharacterScreenAnimation*>(part)) {
            _animation = part;
            break;
        }
    }
    _sfx = node().GetComponentInChildren<CharacterSFX>(true);
}

CharacterSkin* Character::skin() {
    if (!_skin) _skin = node().GetComponentInChildren<CharacterSkin>(true);
    return _skin.get();
}

CharacterScreenAnimation* Character::anim() const {
    return dynamic_cast<CharacterScreenAnimation*>(_animation.get());
}

CharacterSFX* Character::sfx() const {
    return _sfx.get();
}

bool Character::TakeInteractTurn() {
    const double now = world().time().time;
    // With a cooldown of 2, a hello accepted at 10.0 blocks a pose at 11.5 and allows one at 12.0.
    // A refused call leaves the time stamp alone, so fast tapping does not lengthen the wait.
    if (now - _lastTimePlayInteract < s_playInteractCooldown) return false;
    _lastTimePlayInteract = now;
    return true;
}

void Character::PlayHello() {
    if (!TakeInteractTurn()) return;
    if (CharacterScreenAnimation* animation = anim()) animation->PlayHello();
    if (CharacterSFX* voice = sfx()) voice->PlayInteract();
}

void Character::PlayPose(bool playSfx) {
    if (!TakeInteractTurn()) return;
    if (CharacterScreenAnimation* animation = anim()) animation->PlayPose();
    // A silent pose has used up the turn too, so a hello right after it is refused.
    if (CharacterSFX* voice = sfx(); voice && playSfx) voice->PlayInteract();
}

void Character::PLayIdle() {
    if (CharacterScreenAnimation* animation = anim()) animation->PlayIdle();
}

void Character::StopAnim() {
    if (CharacterScreenAnimation* animation = anim()) animation->Stop();
}

REGISTER_COMPONENT(Character);

}  // namespace game
