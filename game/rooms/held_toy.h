#pragma once
// A toy that does something when a character takes it into a hand: the umbrella opens, the
// yo-yo starts, the cube puzzle turns. Toy item classes derive from Item and from this.

namespace game {

class HeldToy {
public:
    // It was just placed in a hand (the left one or the right one).
    virtual void OnTakenInHand(bool left) = 0;

protected:
    HeldToy() = default;
    HeldToy(const HeldToy&) = delete;  // part of a component
    HeldToy& operator=(const HeldToy&) = delete;
    virtual ~HeldToy() = default;
};

}  // namespace game
