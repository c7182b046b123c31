#pragma once
// Tuning numbers of the 2D physics module, each with its unit and the reason it exists.

namespace engine {

// World units. Hits whose distances differ by less than this count as equally far and follow the
// tie order, so shapes whose edges line up are not ordered by float rounding.
inline constexpr float kRayTieDistance = 1e-4f;

// World units. Rays are cut to this length (an unlimited distance means this far): rooms are tens
// of units across, and Box2D's segment maths loses precision on very long rays.
inline constexpr float kMaxRayDistance = 1000.0f;

// World units. A shape thinner than this takes no part in queries (a node scaled to zero, a sliver
// of a polygon): Box2D welds polygon points closer than half of its linear slop (0.005).
inline constexpr float kMinShapeExtent = 0.005f;

// Relative. World scales closer than this keep the shapes already built: the recomputed transform
// of a rotating node wobbles in its last bits, which must not rebuild fixtures every frame.
inline constexpr float kScaleTolerance = 1e-5f;

}  // namespace engine
