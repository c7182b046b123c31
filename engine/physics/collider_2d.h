#pragma once
// Base of the 2D colliders: a shape on a node that Physics2D's ray and point queries find and that
// takes part in trigger overlaps.
//
// A collider takes part while it is enabled and its node is active in the hierarchy; it goes by its
// node's layer (query masks) and tag. Its shape follows the node's world transform: position,
// rotation about z and scale in x and y. The offset is in the node's local space, so it turns and
// scales with the node. Setters take effect at once; queries also see moves made since the last
// one.
//
// Trigger colliders tell the TriggerReceiver components of their node, and of the node of every
// collider they start or stop overlapping (see trigger_receiver.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

class b2Body;
class b2Shape;

namespace engine {

class Physics2D;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    // Centre of the shape in the node's local space.
    [[nodiscard]] Vec2 offset() const { return _offset; }
    void SetOffset(Vec2 offset);
    // A trigger reports enter and exit with the colliders it overlaps. Ray and point queries hit
    // triggers like any other collider.
    [[nodiscard]] bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    // The node the collider sits on, for its layer, tag and components.
    [[nodiscard]] Node& attachedNode() const { return node(); }
    [[nodiscard]] int layer() const;
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    // Whether the shape, where the node is now, contains a world point (edges included); false
    // while the collider takes no part.
    [[nodiscard]] bool OverlapPoint(Vec2 point) const;

    // Creation order among all colliders: the last tie-break of query results.
    [[nodiscard]] uint64_t creationOrder() const { return _creationOrder; }

protected:
    Collider2D();

    // Subclasses call this when a field of their shape changed.
    void ShapeChanged();
    // Adds the collider's shapes to its body, in body space: the offset and the shape's own
    // fields multiplied by the node's signed world scale. Adding nothing is allowed (too thin).
    virtual void AttachShapes(b2Body& body, Vec2 scale) const = 0;
    // Adds one shape to the body as a fixture of this collider (Box2D copies the shape).
    void AttachShape(b2Body& body, const b2Shape& shape) const;
    [[nodiscard]] Vec2 ScaledOffset(Vec2 scale) const {
        return {_offset.x * scale.x, _offset.y * scale.y};
    }

private:
    friend class Physics2D;

    void OnEnable() final;
    void OnDisable() final;

    // What Physics2D keeps on a collider while it takes part.
    struct Registration {
        Physics2D* physics = nullptr;  // null: takes no part
        b2Body* body = nullptr;
        size_t index = 0;          // slot in Physics2D's list of colliders
        uint64_t syncedStamp = 0;  // the transform's changeStamp the body was placed by
        Vec2 builtScale;           // the world scale the fixtures were built with
        bool overlapsDirty = false;
        std::vector<Collider2D*> overlaps;  // trigger partners, by creation order
        uint64_t queryStamp = 0;            // the last query that hit this collider
        size_t queryHit = 0;                // and where that hit sits in the query's results
    };

    Vec2 _offset;
    bool _isTrigger = false;
    uint64_t _creationOrder;
    Registration _reg;
};

}  // namespace engine
