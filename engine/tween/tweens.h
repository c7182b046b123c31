#pragma once
// Shortcuts for making tweens: node moves, jumps, scales and rotations, and the generic pieces
// other modules build their own shortcuts on (fades, colours, anchored positions, volumes).
//
//   Tweens::LocalMove(node, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack);
//   Tweens::Jump(item, landing, 1.5f, 1, 0.5f).SetEase(Ease::Linear).OnComplete(landed);
//   Tweens::DelayedCall(1, [this] { SpawnCharacters(); }, true);  // real time
//
//   // A module's own shortcut, on the generic piece:
//   Tween Fade(CanvasGroup& g, float alpha, float seconds) {
//       return Tweens::To(g, [&g] { return g.alpha(); }, [&g](float a) { g.SetAlpha(a); },
//                         alpha, seconds);
//   }
//
// A shortcut on a node or component makes that object the tween's target: KillTweensOf finds it,
// and once the object is destroyed the tween stops silently, its getter and setter never called
// again (so capturing the object by reference in them is safe). Target-less calls use the world
// most recently made (World::Current()); calls with a target use the target's world.
// Duration and settings rules are in tween.h; sequences in sequence.h.
//
// Tweens is a namespace (not a class) so other modules can add their shortcuts to it.

#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class Node;
class Object;
class TweenSystem;
class World;

namespace Tweens {

// The tween system of a world (made on first use).
[[nodiscard]] TweenSystem& SystemOf(World& world);
// The tween system of the world the object (a node or component) lives in.
[[nodiscard]] TweenSystem& SystemOf(const Object& object);

// ---- Generic ----
// From the getter's value when the tween starts to `end`. T: float, Vec2, Vec3 or Color.
template <TweenValue T>
Tween To(std::type_identity_t<TweenGetter<T>> getter, std::type_identity_t<TweenSetter<T>> setter,
         T end, float duration);
// The same with a target object (a node or component).
template <TweenValue T>
Tween To(const Object& target, std::type_identity_t<TweenGetter<T>> getter,
         std::type_identity_t<TweenSetter<T>> setter, T end, float duration);
// A value nothing owns, handed to onValue each update.
Tween Virtual(float from, float to, float duration, TweenSetter<float> onValue);
// Calls back once after `seconds` of game time, or of real time.
Tween DelayedCall(float seconds, TweenCallback callback, bool realTime = false);
Sequence CreateSequence();

// ---- Node: position ----
// World position. Snapping rounds to whole units.
Tween Move(Node& node, Vec3 end, float duration, bool snapping = false);
Tween MoveX(Node& node, float end, float duration, bool snapping = false);
Tween MoveY(Node& node, float end, float duration, bool snapping = false);
Tween MoveZ(Node& node, float end, float duration, bool snapping = false);
// Local position (relative to the parent).
Tween LocalMove(Node& node, Vec3 end, float duration, bool snapping = false);
Tween LocalMoveX(Node& node, float end, float duration, bool snapping = false);
Tween LocalMoveY(Node& node, float end, float duration, bool snapping = false);
// Moves to `end` (world, or local) in `count` hops of height `power`.
Tween Jump(Node& node, Vec3 end, float power, int count, float duration, bool snapping = false);
Tween LocalJump(Node& node, Vec3 end, float power, int count, float duration,
                bool snapping = false);

// ---- Node: scale (local) ----
Tween Scale(Node& node, float end, float duration);  // all three axes
Tween Scale(Node& node, Vec3 end, float duration);
Tween ScaleX(Node& node, float end, float duration);
Tween ScaleY(Node& node, float end, float duration);
Tween ScaleXY(Node& node, Vec2 end, float duration);  // z left as it is

// ---- Node: rotation (Euler angles in degrees) ----
Tween Rotate(Node& node, Vec3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Node& node, Vec3 end, float duration, RotateMode mode = RotateMode::Fast);

// ---- Killing and finding ----
int KillTweensOf(const Object& target, bool complete = false);
[[nodiscard]] int CountTweensOf(const Object& target);
// Every tween of the current world.
int KillAll(bool complete = false);

}  // namespace Tweens
}  // namespace engine
