/*
 * Ties a collider component to Physics2D: enabling registers it, disabling takes it out, and
 * `_reg.physics` is null while it takes no part. Setters store their field first and then ask for
 * a rebuild, which reads the stored value. Each fixture carries a pointer to its collider so that
 * query callbacks can find it.
 */
#include "engine/physics/collider_2d.h"

#include <box2d/box2d.h>

#include <cassert>

#include "engine/core/world.h"
#include "engine/physics/collider_fields.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/field_reader.h"

namespace engine {
namespace {
uint64_t s_lastCreationOrder = 0;
}

Collider2D::Collider2D() : _creationOrder(++s_lastCreationOrder) {}

Collider2D::~Collider2D() {
    assert(!_reg.physics && "a collider is destroyed while Physics2D still holds it");
}

void Collider2D::SetOffset(Vec2 offset) {
    _offset = offset;
    ShapeChanged();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    // Pairs depend on the flag: the next fixed step looks at this collider's overlaps again.
    ShapeChanged();
}

int Collider2D::layer() const {
    return node().layer();
}
const std::string& Collider2D::tag() const {
    return node().tag();
}
bool Collider2D::CompareTag(std::string_view tag) const {
    return node().CompareTag(tag);
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!_reg.physics) return false;
    // The const_cast is needed because placing moves the body and updates the registration. Only
    // this collider is synced.
    _reg.physics->SyncIfMoved(const_cast<Collider2D&>(*this));
    for (const b2Fixture* f = _reg.body->GetFixtureList(); f; f = f->GetNext())
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

void Collider2D::ShapeChanged() {
    // Without a registration the new value just waits: Register builds the shapes from the current
    // fields.
    if (_reg.physics) _reg.physics->Rebuild(*this);
}

void Collider2D::AttachShape(b2Body& body, const b2Shape& shape) const {
    b2FixtureDef def;
    def.shape = &shape;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body.CreateFixture(&def);
}

void Collider2D::OnEnable() {
    world().System<Physics2D>().Register(*this);
}

void Collider2D::OnDisable() {
    // SceneUnloading may have unregistered the collider already.
    if (_reg.physics) _reg.physics->Unregister(*this);
}

namespace internal {

void ReadColliderFields(Collider2D& self, const FieldReader& in) {
    in("offset", [&](Vec2 offset) { self.SetOffset(offset); });
    in("isTrigger", [&](bool isTrigger) { self.SetIsTrigger(isTrigger); });
}

}  // namespace internal
}  // namespace engine
