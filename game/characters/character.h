#pragma once
// The general face of a character, in a room or on a screen: its look (CharacterSkin), its
// screen animations (CharacterAnimation), its voice (CharacterSFX) and its dress-up effect.
// Hellos and poses are rate-limited so a child tapping fast does not restart them every frame.
//
//   {"type": "Character"}   // on the character's root node, beside its CharacterSkin
//
// The barber machine and the character screens reach a character through this component.

#include "engine/core/object.h"
#include "game/framework/mono_cached.h"

namespace game {

class CharacterAnimation;
class CharacterEffect;
class CharacterSFX;
class CharacterSkin;

class Character final : public MonoCached {
public:
    // Seconds of game time between two accepted hellos or poses.
    static constexpr float s_playInteractCooldown = 2;

    // Found on first use, on the node or below it; nullptr when there is none.
    [[nodiscard]] CharacterSkin* skin();
    [[nodiscard]] CharacterAnimation* anim() const { return _animation.get(); }
    [[nodiscard]] CharacterEffect* effect() const { return _effect.get(); }

    // A random hello with the next interaction sound, unless one played within the cooldown.
    void PlayHello();
    // A random pose, the sound only when playSfx; the same cooldown.
    void PlayPose(bool playSfx);
    void PLayIdle();
    void StopAnim();

protected:
    void Awake() override;

private:
    // True, remembering now, when the cooldown since the last accepted one is over.
    bool TakeInteractTurn();

    engine::Ref<CharacterSkin> _skin;
    engine::Ref<CharacterAnimation> _animation;
    engine::Ref<CharacterSFX> _sfx;
    engine::Ref<CharacterEffect> _effect;
    double _lastTimePlayInteract = -1e300;
};

}  // namespace game
