// Downward rays through a room of boxes: the engine's sorted RaycastAll (with the point test for
// boxes around the origin) against a bare Box2D ray cast that only collects hits.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <random>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"

namespace {

constexpr int kBoxes = 500;
constexpr int kRays = 1000;
constexpr float kRoomWidth = 40;
constexpr float kRoomHeight = 20;

struct Box {
    engine::Vec2 centre, size;
};

// The same seeded room and ray origins for both benchmarks.
struct Room {
    std::vector<Box> boxes;
    std::vector<engine::Vec2> origins;

    Room() {
        // The fixed seed repeats the same sequence in every run, so results of the same build can
        // be compared.
        std::mt19937 random(20240611);
        std::uniform_real_distribution<float> x(-kRoomWidth / 2, kRoomWidth / 2);
        std::uniform_real_distribution<float> y(-kRoomHeight / 2, kRoomHeight / 2);
        std::uniform_real_distribution<float> side(0.2f, 2.0f);
        // Braced initialisers are evaluated left to right, so each box draws x, y, width and
        // height in that order; reordering the draws changes the whole room.
        for (int i = 0; i < kBoxes; ++i)
            boxes.push_back({{x(random), y(random)}, {side(random), side(random)}});
        for (int i = 0; i < kRays; ++i)
            origins.push_back({x(random), y(random)});
    }
};

// Built on the first call and shared after that, so whichever benchmark runs first pays for it
// outside its timed loop.
const Room& TheRoom() {
    static const Room room;
    return room;
}

void BM_EngineRaycastAll(benchmark::State& state) {
    const Room& room = TheRoom();
    engine::World world;
    for (const Box& b : room.boxes) {
        engine::Node& node = world.CreateNode("Box");
        node.transform().SetPosition({b.centre, 0});
        node.AddComponent<engine::BoxCollider2D>().SetSize(b.size);
    }
    auto& physics = world.System<engine::Physics2D>();
    size_t hits = 0;
    for (auto _ : state) {
        for (const engine::Vec2& origin : room.origins) {
            // The result is a new vector for each ray, while the Box2D loop refills one buffer, so
            // allocation is part of the difference between the two.
            const auto found = physics.RaycastAll(origin, {0, -1}, kRoomHeight);
            hits += found.size();
            benchmark::DoNotOptimize(found.data());
        }
    }
    // One iteration casts all 1,000 rays, so a time of 500 microseconds means 500 nanoseconds a
    // ray.
    state.SetItemsProcessed(state.iterations() * kRays);
    state.counters["hits/ray"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * kRays);
}
BENCHMARK(BM_EngineRaycastAll)->Unit(benchmark::kMicrosecond);

class CollectHits final : public b2RayCastCallback {
public:
    std::vector<b2Fixture*> hits;
    float ReportFixture(b2Fixture* fixture, const b2Vec2&, const b2Vec2&, float) override {
        hits.push_back(fixture);
        // Returning 1 leaves the ray at full length, so Box2D goes on to report the other
        // fixtures; returning the fraction would clip it to the nearest hit. Hits arrive in tree
        // order, not by distance.
        return 1;
    }
};

void BM_Box2DRaycastAll(benchmark::State& state) {
    const Room& room = TheRoom();
    b2World world(b2Vec2(0, 0));
    for (const Box& b : room.boxes) {
        // A body definition is static by default, and fixtures enter the broad phase when created,
        // so rays find them without a world step.
        b2BodyDef def;
        def.position.Set(b.centre.x, b.centre.y);
        b2Body* body = world.CreateBody(&def);
        b2PolygonShape shape;
        // SetAsBox takes half extents: a side of 2 is passed as 1.
        shape.SetAsBox(b.size.x / 2, b.size.y / 2);
        body->CreateFixture(&shape, 0);
    }
    CollectHits callback;
    size_t hits = 0;
    for (auto _ : state) {
        for (const engine::Vec2& origin : room.origins) {
            callback.hits.clear();
            // Box2D wants an end point, not a direction and length: an origin at y = 5 gives a ray
            // down to y = -15.
            world.RayCast(&callback, {origin.x, origin.y}, {origin.x, origin.y - kRoomHeight});
            hits += callback.hits.size();
            benchmark::DoNotOptimize(callback.hits.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * kRays);
    // This can come out below the engine's figure, because Box2D reports no hit on a polygon that
    // the ray starts inside.
    state.counters["hits/ray"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations() * kRays);
}
BENCHMARK(BM_Box2DRaycastAll)->Unit(benchmark::kMicrosecond);

}  // namespace
