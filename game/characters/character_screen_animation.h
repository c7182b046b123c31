#pragma once
// What the character face (Character) asks of the screen animation player of a character shown
// in an interface screen: its idle loop, a random hello or pose that goes back to idle, and a
// stop. The player is a component beside or below the Character; it derives from a component
// base and from this, and the Character finds it by casting:
//
//   class CharacterAnimation : public MonoCached, public CharacterScreenAnimation { ... };
//
// A character without one (every room character) plays nothing on these calls.

namespace game {

class CharacterScreenAnimation {
public:
    virtual void PlayIdle() = 0;
    // A random animation of its hello list, then idle.
    virtual void PlayHello() = 0;
    // A random animation of its pose list, then idle.
    virtual void PlayPose() = 0;
    // Stops the running play-then-idle routine.
    virtual void Stop() = 0;

protected:
    CharacterScreenAnimation() = default;
    CharacterScreenAnimation(const CharacterScreenAnimation&) = delete;  // part of a component
    CharacterScreenAnimation& operator=(const CharacterScreenAnimation&) = delete;
    virtual ~CharacterScreenAnimation() = default;
};

}  // namespace game
