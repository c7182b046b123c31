#pragma once
// The designer fields every collider shares, for the scene loaders of the concrete colliders.

namespace engine {
class Collider2D;
class FieldReader;
}  // namespace engine

namespace engine::internal {

// Reads "offset" and "isTrigger".
void ReadColliderFields(Collider2D& self, const FieldReader& in);

}  // namespace engine::internal
