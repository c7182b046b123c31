// Choosing where a dropped item lands in a room of 300 items (the downward ray and the ordered
// tests over its hits, without the fall), against the same ray alone from the same seeded
// points; and laying out the room's depth again after one drop.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/layers.h"
#include "game/framework/factory_config.h"
#include "game/rooms/drop_scan.h"
#include "game/rooms/item.h"
#include "game/rooms/room_draw_order.h"

namespace {

constexpr int kContainers = 40;
constexpr int kItems = 300;  // every item of the room but the floor
constexpr int kPoints = 1000;
constexpr float kRoomHalfWidth = 40;
constexpr uint32_t kSeed = 20240611;

engine::LayerMask InteractMask() {
    const game::FactoryConfig* config = game::FactoryConfig::instance();
    return config ? config->layerMaskInteract() : engine::kAllLayers;
}

// A room: a floor, tables and shelves on it at many heights, small things on them and on the
// floor, and one more thing held by the finger.
class Room {
public:
    Room() {
        std::mt19937 random(kSeed);
        auto uniform = [&](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(random);
        };
        const int layer = std::max(engine::Layers::NameToLayer("Interact"), 0);
        _floor = &Make("Floor", {0, -3, 0}, {2 * kRoomHalfWidth + 10, 1}, -0.5f, layer);
        _floor->floor = true;
        _floor->contain = true;
        _floor->size = 100;
        for (int i = 0; i < kContainers; ++i) {
            const float top = uniform(-2.5f, 3);
            game::Item& surface = Make("Surface" + std::to_string(i),
                                       {uniform(-kRoomHalfWidth, kRoomHalfWidth), -3, 0},
                                       {uniform(1, 3), 0.3f}, top + 3 - 0.15f, layer);
            surface.contain = true;
            surface.size = uniform(1, 4);
            Rest(surface, *_floor);
            _surfaces.push_back({&surface, top});
        }
        for (int i = kContainers; i < kItems; ++i) {
            const bool onFloor = i % 5 == 0;
            const Surface& on = _surfaces[random() % _surfaces.size()];
            const float y = onFloor ? -3 : on.top;
            const float x = onFloor ? uniform(-kRoomHalfWidth, kRoomHalfWidth)
                                    : on.item->transform().position().x + uniform(-0.5f, 0.5f);
            game::Item& thing =
                Make("Thing" + std::to_string(i), {x, y, 0}, {0.5f, 0.5f}, 0.25f, layer);
            thing.move = true;
            thing.size = uniform(0.5f, 2);
            Rest(thing, onFloor ? *_floor : *on.item);
        }
        _dragged = &Make("Dragged", {0, 4, 0}, {0.5f, 0.5f}, 0.25f, layer);
        _dragged->move = true;
        _dragged->size = 1;
        for (int i = 0; i < kPoints; ++i)
            _points.push_back({uniform(-kRoomHalfWidth, kRoomHalfWidth), uniform(-2, 5)});
        world.Step(1.0f / 60);  // first-frame steps
        game::RoomDrawOrder::Sort(floors());
    }

    [[nodiscard]] std::vector<game::Item*> floors() const { return {_floor}; }
    [[nodiscard]] const std::vector<engine::Vec2>& points() const { return _points; }
    [[nodiscard]] game::Item& dragged() const { return *_dragged; }
    [[nodiscard]] game::Item& surface(size_t i) const {
        return *_surfaces[i % _surfaces.size()].item;
    }
    [[nodiscard]] game::Item& floorItem() const { return *_floor; }

    engine::World world;

private:
    struct Surface {
        game::Item* item;
        float top;
    };

    // An item whose collider and sprite sit on a direct child, like every room item.
    game::Item& Make(const std::string& name, engine::Vec3 at, engine::Vec2 size, float bodyY,
                     int layer) {
        engine::Node& node = world.CreateNode(name);
        node.transform().SetPosition(at);
        engine::Node& body = world.CreateNode("Body", &node);
        body.SetLayer(layer);
        body.transform().SetLocalPosition({0, bodyY, 0});
        body.AddComponent<engine::BoxCollider2D>().SetSize(size);
        body.AddComponent<engine::SpriteRenderer>();
        return node.AddComponent<game::Item>();
    }
    static void Rest(game::Item& item, game::Item& on) {
        on.itemPutOns.emplace_back(&item);
        item.SetItemContain(&on);
    }

    game::Item* _floor = nullptr;
    game::Item* _dragged = nullptr;
    std::vector<Surface> _surfaces;
    std::vector<engine::Vec2> _points;
};

Room& TheRoom() {
    static Room room;
    return room;
}

// The finger holds the dragged item at each point; the query starts from there.
void BM_DropRay(benchmark::State& state) {
    Room& room = TheRoom();
    auto& physics = room.world.System<engine::Physics2D>();
    const engine::LayerMask mask = InteractMask();
    engine::Transform& held = room.dragged().transform();
    std::vector<engine::RaycastHit2D> hits;
    size_t count = 0;
    size_t point = 0;
    for (auto _ : state) {
        const engine::Vec2 at = room.points()[point++ % room.points().size()];
        held.SetPosition({at, 0});
        physics.RaycastAll(held.position().xy(), {0, -10}, game::DropScan::kRayLength, mask, hits);
        count += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits/ray"] =
        static_cast<double>(count) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DropRay);

void BM_DropDecision(benchmark::State& state) {
    Room& room = TheRoom();
    game::Item& dragged = room.dragged();
    engine::Transform& held = dragged.transform();
    size_t landedOnFloor = 0;
    size_t point = 0;
    for (auto _ : state) {
        const engine::Vec2 at = room.points()[point++ % room.points().size()];
        held.SetPosition({at, 0});
        game::DropScan scan(dragged, nullptr, nullptr);
        benchmark::DoNotOptimize(scan.Run());
        const engine::Node* chosen = dragged.selectedHit().node();
        landedOnFloor += chosen && chosen->parent() == &room.floorItem().node();
    }
    state.counters["floor share"] =
        static_cast<double>(landedOnFloor) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DropDecision);

// One item moves from one surface to another, as a drop leaves it, then the room is laid out.
void BM_SortRoomDrawOrder(benchmark::State& state) {
    Room& room = TheRoom();
    const std::vector<game::Item*> floors = room.floors();
    size_t drop = 0;
    for (auto _ : state) {
        game::Item& from = room.surface(drop);
        game::Item& to = room.surface(drop + 7);
        ++drop;
        if (from.itemPutOns.empty() || &from == &to) continue;
        game::Item& moved = *from.itemPutOns.back();
        moved.ResetItem();
        moved.transform().SetPosition(to.transform().position() + engine::Vec3{0, 1, 0});
        to.itemPutOns.emplace_back(&moved);
        moved.SetItemContain(&to);
        game::RoomDrawOrder::Sort(floors);
    }
}
BENCHMARK(BM_SortRoomDrawOrder);

}  // namespace
