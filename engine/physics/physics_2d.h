#pragma once
// 2D physics queries and trigger overlaps over the colliders of every loaded scene.
//
//   auto& physics = world().System<Physics2D>();
//   const LayerMask interact = Layers::Mask({"Interact"});
//   for (const RaycastHit2D& hit : physics.RaycastAll(from, {0, -1}, 10, interact))
//       if (Item* item = hit.node()->parent()->GetComponent<Item>()) ...
//
// Each scene keeps its own Box2D world of static bodies, dropped when the scene unloads; queries
// look at all of them. Before a query (and before each fixed step) the colliders whose transforms
// changed since they were last placed are moved; when no transform changed anywhere this costs
// nothing. Colliders take part only while enabled on active nodes; colliders being destroyed
// this frame are not hit.
//
// Order of results, for RaycastAll and OverlapPointAll alike:
//   1. distance along the ray, nearest first; a collider around the origin is at distance 0;
//   2. for equal distances (within kRayTieDistance): smaller world z of the collider's node first
//      (the front-most), then the higher sorting order first, then the older collider first
//      (creationOrder). The sorting order is that of the first Renderer found on the collider's
//      node or else on its nearest ancestor having one; 0 when there is none.
// A collider is reported once, at its nearest hit. Triggers are hit like other colliders.
//
// Not thread-safe; queries may be made from anywhere on the main thread, trigger callbacks
// included.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world_system.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/scene/layers.h"

class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class Scene;
class World;

// The default mask of every query.
inline constexpr LayerMask kAllLayers{0xFFFFFFFFu};

class Physics2D final : public WorldSystem {
public:
    explicit Physics2D(World& world);
    Physics2D(const Physics2D&) = delete;  // colliders point at it
    Physics2D& operator=(const Physics2D&) = delete;
    ~Physics2D() override;

    // Every collider on the layers of `layerMask` that the ray from `origin` along `direction`
    // meets within `distance` (cut to kMaxRayDistance), in the order above. A zero direction or
    // distance makes it a point test: only the colliders around the origin.
    [[nodiscard]] std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                       LayerMask layerMask = kAllLayers);
    // The same, into `hits` (cleared first), so a caller can keep one buffer.
    void RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask,
                    std::vector<RaycastHit2D>& hits);
    // The first of RaycastAll's hits, or an empty hit.
    [[nodiscard]] RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance,
                                       LayerMask layerMask = kAllLayers);
    // The first collider containing the point (edges included) in the tie order, or nullptr.
    [[nodiscard]] Collider2D* OverlapPoint(Vec2 point, LayerMask layerMask = kAllLayers);
    // Every collider containing the point, in the tie order.
    [[nodiscard]] std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                           LayerMask layerMask = kAllLayers);

    void FixedStep() override;
    void EndFrame() override;
    void SceneUnloading(Scene& scene) override;

private:
    friend class Collider2D;

    struct SceneWorld {
        const Scene* scene;
        std::unique_ptr<b2World> world;
    };
    struct Hit {
        Collider2D* collider;
        Vec2 point;
        Vec2 normal;
        float distance;
        float fraction;
    };
    struct TriggerEvent {
        Ref<Collider2D> self;  // whose node hears it
        Ref<Collider2D> other;
        bool enter;
    };

    // Colliders joining and leaving (from their OnEnable and OnDisable), and shape changes.
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    void Rebuild(Collider2D& collider);

    // Placing bodies.
    void SyncMoved();
    void SyncIfMoved(Collider2D& collider);
    void Place(Collider2D& collider, bool rebuildShapes);
    void CreateBody(Collider2D& collider);
    void BuildShapes(Collider2D& collider, Vec2 scale);
    void MoveToOwnSceneWorld(Collider2D& collider);
    b2World& WorldOf(const Scene& scene);

    // Queries: each fills _hits in the result order.
    void RunRayQuery(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask);
    void RunPointQuery(Vec2 point, LayerMask layerMask);
    void BeginQuery();
    void CollectAround(Vec2 point, LayerMask layerMask, Vec2 normal);
    void CollectAlongRay(Vec2 origin, Vec2 direction, float length, LayerMask layerMask);
    void AddHit(Collider2D& collider, Vec2 point, Vec2 normal, float distance, float fraction);
    void SortHits();

    // Trigger overlaps.
    void MarkOverlapsDirty(Collider2D& collider);
    void UpdateOverlaps();
    void FindOverlaps(const Collider2D& collider);
    void ApplyOverlaps(Collider2D& collider);
    void EndOverlaps(Collider2D& collider);
    void Tell(Collider2D& self, Collider2D& other, bool enter);
    void DeliverTriggerEvents();
    void Deliver(const TriggerEvent& event);

    std::vector<SceneWorld> _worlds;
    std::vector<Collider2D*> _colliders;  // every collider taking part
    uint64_t _syncedGlobalStamp = 0;

    uint64_t _queryStamp = 0;
    std::vector<Hit> _hits;  // the current query's results, reused

    std::vector<Ref<Collider2D>> _overlapsDirty;  // moved since the last fixed step
    std::vector<Collider2D*> _found;              // scratch of FindOverlaps
    std::vector<TriggerEvent> _events;
    bool _delivering = false;
    const Scene* _unloadingScene = nullptr;  // its nodes hear nothing while it goes
};

}  // namespace engine
