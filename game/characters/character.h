#pragma once
// The general face of a character, in a room or on a screen: its look (CharacterSkin), its
// screen animations (CharacterScreenAnimation) and its voice (CharacterSFX). Hellos and poses
// are rate-limited so a child tapping fast does not restart them every frame.
//
//   {"type": "Character"}   // on the character's root node, beside its CharacterSkin
//
// The barber machine and the character screens reach a character through this component. Its
// parts are looked up on the node and below it; a part that is missing plays nothing.

#include <limits>

#include "engine/core/object.h"
#include "game/framework/mono_cached.h"

namespace engine {
class Component;
}

namespace game {

class CharacterScreenAnimation;
class CharacterSFX;
class CharacterSkin;

class Character final : public MonoCached {
public:
    // Seconds of game time between two accepted hellos or poses.
    static constexpr float s_playInteractCooldown = 2;

    // Found on first use; nullptr when there is none.
    [[nodiscard]] CharacterSkin* skin();
    [[nodiscard]] CharacterScreenAnimation* anim() const;
    [[nodiscard]] CharacterSFX* sfx() const;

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
    // The component that is the screen animation player.
    engine::Ref<engine::Component> _animation;
    engine::Ref<CharacterSFX> _sfx;
    double _lastTimePlayInteract = -std::numeric_limits<double>::infinity();
};

}  // namespace game
