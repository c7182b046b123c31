/*
 * Free-function shortcuts that find the right TweenSystem and forward to it. A call with a target
 * goes through SystemOf, which takes the world from the node or component; a call without one uses
 * the current world. The node shortcuts wrap a transform property in a getter and a setter and
 * pass the node as target, which is what stops the tween from touching the node after it is gone.
 * Axis handles one component of a vector property and Whole all three.
 */
#include "engine/tween/tweens.h"

#include <cassert>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine::Tweens {
namespace {

TweenSystem& CurrentSystem() {
    World* world = World::Current();
    assert(world && "Tweens: no world exists to run the tween in");
    return SystemOf(*world);
}

// Float getters and setters for one axis of a vector property of a node's transform.
// The node pointer is safe: a tween never calls them once its target node is gone.
template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3)>
Tween Axis(Node& node, float Vec3::*axis, float end, float duration, bool snapping) {
    // The lambdas capture this pointer and the axis by value, since they outlive the call and its
    // parameters.
    Node* n = &node;
    return SystemOf(node)
        .To<float>(
            node, [n, axis] { return (n->transform().*Get)().*axis; },
            [n, axis](float v) {
                // The vector is read again at each write and just one component replaced, so MoveX
                // and MoveY can run on the same node at once without undoing each other.
                Vec3 p = (n->transform().*Get)();
                p.*axis = v;
                (n->transform().*Set)(p);
            },
            end, duration)
        .SetSnapping(snapping);
}

template <Vec3 (Transform::*Get)() const, void (Transform::*Set)(Vec3)>
Tween Whole(Node& node, Vec3 end, float duration, bool snapping) {
    // Writes all three components at each update. If an Axis tween drives the same property in the
    // same pass, the one later in the system's list has the last word.
    Node* n = &node;
    return SystemOf(node)
        .To<Vec3>(
            node, [n] { return (n->transform().*Get)(); },
            [n](Vec3 v) { (n->transform().*Set)(v); }, end, duration)
        .SetSnapping(snapping);
}

}  // namespace

TweenSystem& SystemOf(World& world) {
    return world.System<TweenSystem>();
}

// Killing and counting by target use this same lookup as making a tween, so they search the list
// the tween was put in. For an object that is neither a node nor a component, that holds as long
// as the current world stays the same.
TweenSystem& SystemOf(const Object& object) {
    if (auto* node = dynamic_cast<const Node*>(&object)) return SystemOf(node->world());
    if (auto* component = dynamic_cast<const Component*>(&object))
        return SystemOf(component->world());
    return CurrentSystem();
}

// ---- Generic ----

template <TweenValue T>
Tween To(std::type_identity_t<TweenGetter<T>> getter, std::type_identity_t<TweenSetter<T>> setter,
         T end, float duration) {
    // T is deduced from `end` alone, as type_identity_t keeps the other two parameters out of
    // deduction; that lets callers pass plain lambdas.
    return CurrentSystem().To<T>(std::move(getter), std::move(setter), end, duration);
}

template <TweenValue T>
Tween To(const Object& target, std::type_identity_t<TweenGetter<T>> getter,
         std::type_identity_t<TweenSetter<T>> setter, T end, float duration) {
    return SystemOf(target).To<T>(target, std::move(getter), std::move(setter), end, duration);
}

// One line per value type and overload, because the template bodies are visible only in this
// source. A new value type needs its lines here and in the system's own list.
template Tween To<float>(TweenGetter<float>, TweenSetter<float>, float, float);
template Tween To<Vec2>(TweenGetter<Vec2>, TweenSetter<Vec2>, Vec2, float);
template Tween To<Vec3>(TweenGetter<Vec3>, TweenSetter<Vec3>, Vec3, float);
template Tween To<Color>(TweenGetter<Color>, TweenSetter<Color>, Color, float);
template Tween To<float>(const Object&, TweenGetter<float>, TweenSetter<float>, float, float);
template Tween To<Vec2>(const Object&, TweenGetter<Vec2>, TweenSetter<Vec2>, Vec2, float);
template Tween To<Vec3>(const Object&, TweenGetter<Vec3>, TweenSetter<Vec3>, Vec3, float);
template Tween To<Color>(const Object&, TweenGetter<Color>, TweenSetter<Color>, Color, float);

Tween Virtual(float from, float to, float duration, TweenSetter<float> onValue) {
    // No target is set, so the tween does not end when some object goes away; whatever onValue
    // captures must live as long as the tween may run.
    return CurrentSystem().Virtual<float>(from, to, duration, std::move(onValue));
}

Tween DelayedCall(float seconds, TweenCallback callback, bool realTime) {
    return CurrentSystem().DelayedCall(seconds, std::move(callback), realTime);
}

Sequence CreateSequence() {
    return CurrentSystem().CreateSequence();
}

// ---- Node: position ----

Tween Move(Node& node, Vec3 end, float duration, bool snapping) {
    // The getter and setter must work in the same space: here both use position, while the Local
    // versions pair localPosition with SetLocalPosition.
    return Whole<&Transform::position, &Transform::SetPosition>(node, end, duration, snapping);
}
Tween MoveX(Node& node, float end, float duration, bool snapping) {
    return Axis<&Transform::position, &Transform::SetPosition>(node, &Vec3::x, end, duration,
                                                               snapping);
}
Tween MoveY(Node& node, float end, float duration, bool snapping) {
    return Axis<&Transform::position, &Transform::SetPosition>(node, &Vec3::y, end, duration,
                                                               snapping);
}
Tween MoveZ(Node& node, float end, float duration, bool snapping) {
    return Axis<&Transform::position, &Transform::SetPosition>(node, &Vec3::z, end, duration,
                                                               snapping);
}
Tween LocalMove(Node& node, Vec3 end, float duration, bool snapping) {
    return Whole<&Transform::localPosition, &Transform::SetLocalPosition>(node, end, duration,
                                                                          snapping);
}
Tween LocalMoveX(Node& node, float end, float duration, bool snapping) {
    return Axis<&Transform::localPosition, &Transform::SetLocalPosition>(node, &Vec3::x, end,
                                                                         duration, snapping);
}
Tween LocalMoveY(Node& node, float end, float duration, bool snapping) {
    return Axis<&Transform::localPosition, &Transform::SetLocalPosition>(node, &Vec3::y, end,
                                                                         duration, snapping);
}

Tween Jump(Node& node, Vec3 end, float power, int count, float duration, bool snapping) {
    Node* n = &node;
    // Snapping rounds the position after the hop is added, so the arc too moves in whole units:
    // with the base at y 0, a height of 0.4 shows as 0.
    return SystemOf(node)
        .Jump(
            node, [n] { return n->transform().position(); },
            [n](Vec3 p) { n->transform().SetPosition(p); }, end, power, count, duration)
        .SetSnapping(snapping);
}

Tween LocalJump(Node& node, Vec3 end, float power, int count, float duration, bool snapping) {
    Node* n = &node;
    return SystemOf(node)
        .Jump(
            node, [n] { return n->transform().localPosition(); },
            [n](Vec3 p) { n->transform().SetLocalPosition(p); }, end, power, count, duration)
        .SetSnapping(snapping);
}

// ---- Node: scale ----

Tween Scale(Node& node, float end, float duration) {
    // The axes meet at the same end but each leaves from its own start: scale (1, 2, 1) going to 3
    // is at (2, 2.5, 2) when the eased fraction is 0.5.
    return Scale(node, Vec3{end, end, end}, duration);
}
Tween Scale(Node& node, Vec3 end, float duration) {
    // Snapping is off because it rounds to whole numbers, which would turn a scale from 1 to 2
    // into a single jump.
    return Whole<&Transform::localScale, &Transform::SetLocalScale>(node, end, duration, false);
}
Tween ScaleX(Node& node, float end, float duration) {
    return Axis<&Transform::localScale, &Transform::SetLocalScale>(node, &Vec3::x, end, duration,
                                                                   false);
}
Tween ScaleY(Node& node, float end, float duration) {
    return Axis<&Transform::localScale, &Transform::SetLocalScale>(node, &Vec3::y, end, duration,
                                                                   false);
}
Tween ScaleXY(Node& node, Vec2 end, float duration) {
    Node* n = &node;
    return SystemOf(node).To<Vec2>(
        node, [n] { return n->transform().localScale().xy(); },
        [n](Vec2 s) {
            // z is read at write time, not captured at the start, so a change made to it meanwhile
            // is kept.
            n->transform().SetLocalScale({s, n->transform().localScale().z});
        },
        end, duration);
}

// ---- Node: rotation ----

Tween Rotate(Node& node, Vec3 end, float duration, RotateMode mode) {
    Node* n = &node;
    // With RotateMode::Fast, an end of 720 from a start of 0 does not turn at all, since the
    // shortest way between them is 0 degrees; other modes go through the full difference.
    return SystemOf(node).ToAngles(
        node, [n] { return n->transform().eulerAngles(); },
        [n](Vec3 e) { n->transform().SetEulerAngles(e); }, end, duration, mode);
}

Tween LocalRotate(Node& node, Vec3 end, float duration, RotateMode mode) {
    Node* n = &node;
    return SystemOf(node).ToAngles(
        node, [n] { return n->transform().localEulerAngles(); },
        [n](Vec3 e) { n->transform().SetLocalEulerAngles(e); }, end, duration, mode);
}

// ---- Killing and finding ----

int KillTweensOf(const Object& target, bool complete) {
    return SystemOf(target).KillTweensOf(target, complete);
}

int CountTweensOf(const Object& target) {
    return SystemOf(target).CountTweensOf(target);
}

int KillAll(bool complete) {
    // Reaches the current world's tweens only; those of another world keep running.
    return CurrentSystem().KillAll(complete);
}

}  // namespace engine::Tweens
