#pragma once
// Trigger notifications. A component that also derives from TriggerReceiver hears about the
// trigger overlaps of the colliders on its own node:
//
//   class Mop : public engine::Component, public engine::TriggerReceiver {
//       void OnTriggerEnter2D(engine::Collider2D& other) override {
//           if (other.CompareTag("Floor")) Scrub();
//       }
//   };
//
// A pair overlaps when at least one of its two colliders is a trigger and their shapes touch.
// Physics2D looks for new and ended overlaps of the colliders that moved (or appeared, or changed
// shape) at each fixed step, after FixedUpdate; both nodes hear of each change, each with the
// other's collider. A collider that stops taking part (disabled, its node deactivated or
// destroyed, its scene unloaded) ends its overlaps at once, with exits.
//
// Only enabled components on active nodes, not being destroyed, are called: when a node goes, the
// nodes it overlapped hear the exit and it does not. Otherwise every enter a receiver hears is
// followed by exactly one exit for the same pair, later. Callbacks may move, disable and destroy
// anything; what they cause is told after the change being told now.

namespace engine {

class Collider2D;

class TriggerReceiver {
public:
    virtual ~TriggerReceiver() = default;

    // A collider of this node and `other` started overlapping.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    // They stopped, or one of them stopped taking part.
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
