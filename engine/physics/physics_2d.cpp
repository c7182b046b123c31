/*
 * Keeps one static Box2D body per registered collider, answers ray and point queries from those
 * bodies and turns changes in trigger overlaps into enter and exit callbacks. Transform change
 * stamps decide which bodies are moved before a query or a fixed step. A query collects into
 * `_hits`, one entry per collider, sorts it and copies the results out, as the next query reuses
 * the buffer. Placing a body also marks its collider for the next FixedStep, which compares old
 * and new partners, queues events and then delivers them.
 */
#include "engine/physics/physics_2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/trigger_receiver.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Where a body goes and the scale its shapes are built with, read off the node's world map.
// Rotation and scale are split as rotation * scale; a skewed map (a rotated child of a
// non-uniformly scaled parent) keeps its column lengths and loses the skew.
struct Pose {
    b2Vec2 position;
    float angle;
    Vec2 scale;
};

// The x scale is the length of the first column and never negative; the determinant divided by it
// gives y its sign. A node mirrored in x, with a = -1 and d = 1, comes out as angle pi and scale
// (1, -1), which is the same map.
Pose PoseOf(const Transform& transform) {
    const Affine2D& m = transform.localToWorld();
    const float sx = std::hypot(m.a, m.b);
    if (sx > 0) return {{m.tx, m.ty}, std::atan2(m.b, m.a), {sx, (m.a * m.d - m.b * m.c) / sx}};
    // With x collapsed to nothing the angle comes from the second column, which a rotation turns
    // into (-sin, cos).
    return {{m.tx, m.ty}, std::atan2(-m.c, m.d), {0, std::hypot(m.c, m.d)}};
}

// The tolerance is relative to the larger magnitude, and two zeros match. Place compares with the
// scale of the last build rather than of the last move, so slow growth adds up until it causes a
// rebuild.
bool SameScale(Vec2 a, Vec2 b) {
    auto close = [](float x, float y) {
        return std::fabs(x - y) <= kScaleTolerance * std::max(std::fabs(x), std::fabs(y));
    };
    return close(a.x, b.x) && close(a.y, b.y);
}

Collider2D& ColliderOf(const b2Fixture& fixture) {
    // Box2D 2.4 reads user data through a non-const accessor only.
    return *reinterpret_cast<Collider2D*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

bool Hittable(const Collider2D& collider, LayerMask layerMask) {
    return layerMask.Contains(collider.layer()) && !collider.isDestroying();
}

bool ByCreation(const Collider2D* a, const Collider2D* b) {
    return a->creationOrder() < b->creationOrder();
}

int SortingOrderOf(const Node& node) {
    const Renderer* renderer = node.GetComponentInParent<Renderer>();
    return renderer ? renderer->sortingOrder() : 0;
}

// Box2D's callbacks as lambdas.
template <class Fn>
class QueryCallback final : public b2QueryCallback {
public:
    explicit QueryCallback(Fn fn) : _fn(std::move(fn)) {}
    bool ReportFixture(b2Fixture* fixture) override { return _fn(*fixture); }

private:
    Fn _fn;
};

template <class Fn>
class RayCastCallback final : public b2RayCastCallback {
public:
    explicit RayCastCallback(Fn fn) : _fn(std::move(fn)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        return _fn(*fixture, point, normal, fraction);
    }

private:
    Fn _fn;
};

}  // namespace

Physics2D::Physics2D(World&) {}

Physics2D::~Physics2D() {
    assert(_colliders.empty() && "colliders outlive their world's physics");
}

// ---- Colliders joining and leaving --------------------------------------------------------

void Physics2D::Register(Collider2D& collider) {
    assert(!collider._reg.physics && "collider registered twice");
    collider._reg.physics = this;
    collider._reg.index = _colliders.size();
    _colliders.push_back(&collider);
    CreateBody(collider);
    MarkOverlapsDirty(collider);
}

void Physics2D::Unregister(Collider2D& collider) {
    Collider2D::Registration& reg = collider._reg;
    // The last collider fills the freed slot, so removal needs no search and shifts nothing. If
    // the collider is itself the last, its slot is rewritten with its own pointer and then popped.
    Collider2D* last = _colliders.back();
    _colliders[reg.index] = last;
    last->_reg.index = reg.index;
    _colliders.pop_back();
    reg.body->GetWorld()->DestroyBody(reg.body);
    reg.body = nullptr;
    // Cleared before any event goes out: a callback may enable the collider again, and Register
    // expects it to be free. Its entry in `_overlapsDirty` stays behind, but with the flag off
    // UpdateOverlaps passes over it.
    reg.physics = nullptr;
    reg.overlapsDirty = false;
    EndOverlaps(collider);
    DeliverTriggerEvents();
}

void Physics2D::Rebuild(Collider2D& collider) {
    Place(collider, true);
}

// ---- Placing bodies -----------------------------------------------------------------------

void Physics2D::SyncMoved() {
    const uint64_t global = Transform::globalChangeStamp();
    if (global == _syncedGlobalStamp) return;
    _syncedGlobalStamp = global;
    for (Collider2D* collider : _colliders)
        SyncIfMoved(*collider);
}

// Leaves `_syncedGlobalStamp` alone, so after Collider2D::OverlapPoint has synced one collider the
// next SyncMoved still checks the others.
void Physics2D::SyncIfMoved(Collider2D& collider) {
    if (collider.transform().changeStamp() != collider._reg.syncedStamp) Place(collider, false);
}

// A move alone keeps the fixtures, since scale is built into the shapes while position and
// rotation live on the body. Rebuild forces new ones because a changed field does not show in the
// scale.
void Physics2D::Place(Collider2D& collider, bool rebuildShapes) {
    Collider2D::Registration& reg = collider._reg;
    const Pose pose = PoseOf(collider.transform());
    reg.syncedStamp = collider.transform().changeStamp();
    reg.body->SetTransform(pose.position, pose.angle);
    if (rebuildShapes || !SameScale(pose.scale, reg.builtScale)) BuildShapes(collider, pose.scale);
    MarkOverlapsDirty(collider);
}

void Physics2D::BuildShapes(Collider2D& collider, Vec2 scale) {
    b2Body& body = *collider._reg.body;
    // Destroying a fixture unlinks it, so the head of the list is read anew each time.
    // AttachShapes may add nothing; the body then stays without fixtures and no query finds it
    // until a later build.
    while (b2Fixture* f = body.GetFixtureList())
        body.DestroyFixture(f);
    collider._reg.builtScale = scale;
    collider.AttachShapes(body, scale);
}

// Overwrites the registration's body, so a previous one must have been destroyed by now. The body
// is static, the default of b2BodyDef.
void Physics2D::CreateBody(Collider2D& collider) {
    const Pose pose = PoseOf(collider.transform());
    b2BodyDef def;
    def.position = pose.position;
    def.angle = pose.angle;
    collider._reg.body = WorldOf(*collider.node().scene()).CreateBody(&def);
    collider._reg.syncedStamp = collider.transform().changeStamp();
    BuildShapes(collider, pose.scale);
}

void Physics2D::MoveToOwnSceneWorld(Collider2D& collider) {
    collider._reg.body->GetWorld()->DestroyBody(collider._reg.body);
    CreateBody(collider);
}

// A scene's world is made when its first collider needs it, without gravity. The push may move the
// SceneWorld entries, but the b2World behind the pointer keeps its address.
b2World& Physics2D::WorldOf(const Scene& scene) {
    for (SceneWorld& w : _worlds)
        if (w.scene == &scene) return *w.world;
    _worlds.push_back({&scene, std::make_unique<b2World>(b2Vec2(0, 0))});
    return *_worlds.back().world;
}

void Physics2D::EndFrame() {
    // Nothing is simulated, but moved bodies wait in Box2D's broad-phase buffer until a step.
    for (SceneWorld& w : _worlds)
        w.world->Step(0, 0, 0);
}

void Physics2D::SceneUnloading(Scene& scene) {
    auto owned = std::find_if(_worlds.begin(), _worlds.end(),
                              [&](const SceneWorld& w) { return w.scene == &scene; });
    if (owned == _worlds.end()) return;
    // Held as a plain pointer because registering or moving colliders below may add to `_worlds`
    // and invalidate `owned`.
    const b2World* closing = owned->world.get();
    _unloadingScene = &scene;
    // Exit callbacks may enable colliders again: repeat until the world is empty.
    for (;;) {
        // A snapshot of refs, since Unregister reorders `_colliders` and its callbacks may destroy
        // or disable others. Each one is checked again before use.
        std::vector<Ref<Collider2D>> inside;
        for (Collider2D* c : _colliders)
            if (c->_reg.body->GetWorld() == closing) inside.emplace_back(c);
        if (inside.empty()) break;
        for (const Ref<Collider2D>& ref : inside) {
            Collider2D* c = ref.get();
            if (!c || !c->_reg.physics || c->_reg.body->GetWorld() != closing) continue;
            // Nodes moved to another scene (kept across the load) keep their colliders.
            if (c->node().scene() == &scene)
                Unregister(*c);
            else
                MoveToOwnSceneWorld(*c);
        }
    }
    _unloadingScene = nullptr;
    std::erase_if(_worlds, [&](const SceneWorld& w) { return w.world.get() == closing; });
}

// ---- Queries ------------------------------------------------------------------------------

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                LayerMask layerMask) {
    std::vector<RaycastHit2D> hits;
    RaycastAll(origin, direction, distance, layerMask, hits);
    return hits;
}

void Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask,
                           std::vector<RaycastHit2D>& hits) {
    RunRayQuery(origin, direction, distance, layerMask);
    hits.clear();
    hits.reserve(_hits.size());
    for (const Hit& h : _hits)
        hits.push_back({h.collider, h.point, h.normal, h.distance, h.fraction});
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask) {
    RunRayQuery(origin, direction, distance, layerMask);
    if (_hits.empty()) return {};
    const Hit& h = _hits.front();
    return {h.collider, h.point, h.normal, h.distance, h.fraction};
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask layerMask) {
    RunPointQuery(point, layerMask);
    return _hits.empty() ? nullptr : _hits.front().collider;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, LayerMask layerMask) {
    RunPointQuery(point, layerMask);
    std::vector<Collider2D*> colliders;
    colliders.reserve(_hits.size());
    for (const Hit& h : _hits)
        colliders.push_back(h.collider);
    return colliders;
}

void Physics2D::RunRayQuery(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask) {
    SyncMoved();
    BeginQuery();
    const Vec2 unit = direction.Normalized();
    // Written to turn NaN into 0 as well.
    const float length = distance > 0 ? std::min(distance, kMaxRayDistance) : 0.0f;
    // Box2D's ray cast skips shapes around the origin: a point test finds those.
    CollectAround(origin, layerMask, -unit);
    // Colliders around the origin are already in with distance 0, so a ray hit on another piece of
    // the same collider cannot replace them. A ray without length is left out because Box2D's tree
    // asserts on one.
    if (length > 0 && unit != Vec2{}) CollectAlongRay(origin, unit, length, layerMask);
    SortHits();
}

void Physics2D::RunPointQuery(Vec2 point, LayerMask layerMask) {
    SyncMoved();
    BeginQuery();
    CollectAround(point, layerMask, {});
    SortHits();
}

void Physics2D::BeginQuery() {
    // A new stamp outdates the marks the previous query left on colliders, so none need resetting.
    // The first query runs with 1, which keeps it apart from the 0 of a fresh registration.
    ++_queryStamp;
    _hits.clear();
}

// The box query compares bounding boxes only, so TestPoint has the last word. Hits get distance
// and fraction 0; the caller supplies the normal, which for a ray faces back along it.
void Physics2D::CollectAround(Vec2 point, LayerMask layerMask, Vec2 normal) {
    const b2Vec2 p(point.x, point.y);
    QueryCallback callback([&](const b2Fixture& fixture) {
        Collider2D& c = ColliderOf(fixture);
        if (Hittable(c, layerMask) && fixture.TestPoint(p)) AddHit(c, point, normal, 0, 0);
        return true;
    });
    b2AABB box;
    box.lowerBound = box.upperBound = p;
    for (const SceneWorld& w : _worlds)
        w.world->QueryAABB(&callback, box);
}

void Physics2D::CollectAlongRay(Vec2 origin, Vec2 direction, float length, LayerMask layerMask) {
    RayCastCallback callback(
        [&](const b2Fixture& fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) {
            Collider2D& c = ColliderOf(fixture);
            if (!Hittable(c, layerMask)) return -1.0f;  // ignore and go on
            // The fraction is relative to the cut length: on a ray cut to 8, fraction 0.25 is
            // distance 2.
            AddHit(c, {point.x, point.y}, {normal.x, normal.y}, fraction * length, fraction);
            return 1.0f;  // go on without clipping: every hit is wanted
        });
    const Vec2 end = origin + direction * length;
    for (const SceneWorld& w : _worlds)
        w.world->RayCast(&callback, {origin.x, origin.y}, {end.x, end.y});
}

void Physics2D::AddHit(Collider2D& collider, Vec2 point, Vec2 normal, float distance,
                       float fraction) {
    Collider2D::Registration& reg = collider._reg;
    // A collider made of several pieces is met once per piece: keep the nearest.
    if (reg.queryStamp == _queryStamp) {
        Hit& kept = _hits[reg.queryHit];
        if (distance < kept.distance) kept = {&collider, point, normal, distance, fraction};
        return;
    }
    reg.queryStamp = _queryStamp;
    // The index holds only while hits are being collected. SortHits moves the entries, so no
    // AddHit may follow it in the same query.
    reg.queryHit = _hits.size();
    _hits.push_back({&collider, point, normal, distance, fraction});
}

// Works in two passes because a tolerance inside the comparison would not be transitive, which
// std::sort requires. In a point query each distance is 0, so the hits form a single run and come
// out in pure tie order.
void Physics2D::SortHits() {
    std::sort(_hits.begin(), _hits.end(),
              [](const Hit& a, const Hit& b) { return a.distance < b.distance; });
    // Runs of equally far hits follow the tie order; its keys are looked up for those alone.
    struct Tie {
        float z;
        int sortingOrder;
        uint64_t creationOrder;
        Hit hit;
    };
    std::vector<Tie> run;
    for (size_t start = 0; start < _hits.size();) {
        // The run is measured from its first hit, so it cannot creep on: with a tolerance of 0.01,
        // distances 1, 1.008 and 1.016 give a run of two, and the third starts a new one.
        size_t end = start + 1;
        while (end < _hits.size() && _hits[end].distance - _hits[start].distance <= kRayTieDistance)
            ++end;
        if (end - start > 1) {
            run.clear();
            for (size_t i = start; i < end; ++i) {
                const Collider2D& c = *_hits[i].collider;
                run.push_back({c.transform().position().z, SortingOrderOf(c.node()),
                               c.creationOrder(), _hits[i]});
            }
            std::sort(run.begin(), run.end(), [](const Tie& a, const Tie& b) {
                if (a.z != b.z) return a.z < b.z;
                if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                return a.creationOrder < b.creationOrder;
            });
            for (size_t i = start; i < end; ++i)
                _hits[i] = run[i - start].hit;
        }
        start = end;
    }
}

// ---- Trigger overlaps ---------------------------------------------------------------------

void Physics2D::FixedStep() {
    // The sync marks the moved colliders that UpdateOverlaps then looks at. Callbacks run last,
    // when no overlap list is being walked, so they may enable, disable or move colliders.
    SyncMoved();
    UpdateOverlaps();
    DeliverTriggerEvents();
}

void Physics2D::MarkOverlapsDirty(Collider2D& collider) {
    if (collider._reg.overlapsDirty) return;
    collider._reg.overlapsDirty = true;
    _overlapsDirty.emplace_back(&collider);
}

// A pair whose two colliders both moved is looked at twice but told once: ApplyOverlaps writes the
// change into the partner's list too, so the second look finds nothing new.
void Physics2D::UpdateOverlaps() {
    std::vector<Ref<Collider2D>> moved;
    moved.swap(_overlapsDirty);
    for (const Ref<Collider2D>& ref : moved) {
        Collider2D* c = ref.get();
        if (!c || !c->_reg.overlapsDirty) continue;  // gone, or left and already counted
        c->_reg.overlapsDirty = false;
        FindOverlaps(*c);
        ApplyOverlaps(*c);
    }
}

// Leaves the exact partners in `_found`, sorted by creation for the binary searches of
// ApplyOverlaps. A pair counts when at least one side is a trigger; layers play no part.
void Physics2D::FindOverlaps(const Collider2D& collider) {
    _found.clear();
    if (collider.isDestroying()) return;  // its pairs end now rather than at the end of the frame
    const b2Body& body = *collider._reg.body;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) {
        QueryCallback callback([&](const b2Fixture& candidate) {
            Collider2D& other = ColliderOf(candidate);
            if (&other == &collider || other.isDestroying()) return true;
            if (!collider.isTrigger() && !other.isTrigger()) return true;
            if (std::find(_found.begin(), _found.end(), &other) != _found.end()) return true;
            if (b2TestOverlap(f->GetShape(), 0, candidate.GetShape(), 0, body.GetTransform(),
                              candidate.GetBody()->GetTransform()))
                _found.push_back(&other);
            return true;
        });
        for (const SceneWorld& w : _worlds)
            w.world->QueryAABB(&callback, f->GetAABB(0));
    }
    std::sort(_found.begin(), _found.end(), ByCreation);
}

// If the old partners have creation orders 3 and 5 and the new ones 5 and 9, the pair with 3 ends,
// the pair with 9 starts and 5 causes no event. Both lists must be sorted for this.
void Physics2D::ApplyOverlaps(Collider2D& collider) {
    std::vector<Collider2D*>& was = collider._reg.overlaps;
    // Ended pairs first, then new ones, each by creation order of the partner.
    for (Collider2D* other : was) {
        if (std::binary_search(_found.begin(), _found.end(), other, ByCreation)) continue;
        std::erase(other->_reg.overlaps, &collider);
        Tell(collider, *other, false);
    }
    for (Collider2D* other : _found) {
        if (std::binary_search(was.begin(), was.end(), other, ByCreation)) continue;
        auto& theirs = other->_reg.overlaps;
        // Inserted at its sorted place, as the partner's list is binary searched when its own turn
        // comes.
        theirs.insert(std::upper_bound(theirs.begin(), theirs.end(), &collider, ByCreation),
                      &collider);
        Tell(collider, *other, true);
    }
    was = _found;
}

void Physics2D::EndOverlaps(Collider2D& collider) {
    for (Collider2D* other : collider._reg.overlaps) {
        std::erase(other->_reg.overlaps, &collider);
        Tell(collider, *other, false);
    }
    collider._reg.overlaps.clear();
}

void Physics2D::Tell(Collider2D& self, Collider2D& other, bool enter) {
    // The partner first: when a collider leaves, its own node is usually going too.
    _events.push_back({&other, &self, enter});
    _events.push_back({&self, &other, enter});
}

void Physics2D::DeliverTriggerEvents() {
    // Callbacks that end or start more overlaps queue them behind the current ones.
    if (_delivering) return;
    _delivering = true;
    for (size_t i = 0; i < _events.size(); ++i) {
        const TriggerEvent event = _events[i];  // the list may grow while this one is told
        Deliver(event);
    }
    _events.clear();
    _delivering = false;
}

void Physics2D::Deliver(const TriggerEvent& event) {
    Collider2D* self = event.self.get();
    if (!self || !event.other) return;
    // A snapshot, because a callback may change the node's components. The refs are looked up
    // again before each call, as an earlier receiver may have destroyed the other collider or
    // disabled the next receiver.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : self->node().components())
        if (dynamic_cast<TriggerReceiver*>(c.get())) receivers.emplace_back(c.get());
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        Collider2D* other = event.other.get();
        if (!c || !other || !c->isActiveAndEnabled() || c->isDestroying()) continue;
        if (c->node().scene() == _unloadingScene) continue;
        auto* receiver = dynamic_cast<TriggerReceiver*>(c);
        if (event.enter)
            receiver->OnTriggerEnter2D(*other);
        else
            receiver->OnTriggerExit2D(*other);
    }
}

}  // namespace engine
