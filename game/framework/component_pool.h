#pragma once
// A pool of components, each on its own instance of a template whose root carries a T. By
// default taking an object activates its node and giving it back deactivates it.
//
// Instances are made as roots of the world's active scene, or under parent when one is given
// (keeping the template's local placement there; roots again once the parent is gone). The world
// must outlive the pool. An idle instance destroyed with its scene is dropped by the pool
// (object_pool.h); an instance given back beyond the idle cap stays, inactive, where it is. All
// variants keep collectionCheck on and at most 10000 idle objects.

#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "game/framework/object_pool.h"

namespace game {

template <class T>
class ComponentPool : public ObjectPool<engine::Ref<T>> {
public:
    using Base = ObjectPool<engine::Ref<T>>;
    using Hook = typename Base::Hook;
    using CreateHook = std::function<void(T&)>;

    ComponentPool(engine::World& world, engine::Template tpl, int defaultCapacity,
                  engine::Node* parent = nullptr)
        : ComponentPool(world, std::move(tpl), &Activate, &Deactivate, defaultCapacity, parent) {}
    ComponentPool(engine::World& world, engine::Template tpl, Hook onGet, Hook onRelease,
                  int defaultCapacity, engine::Node* parent = nullptr)
        : Base(Maker(world, std::move(tpl), parent, {}), std::move(onGet), std::move(onRelease),
               false, true, defaultCapacity, kMaxSize) {}
    // onCreate runs on each new component; no hooks on taking or giving back.
    ComponentPool(engine::World& world, engine::Template tpl, CreateHook onCreate,
                  int defaultCapacity, engine::Node* parent = nullptr)
        : Base(Maker(world, std::move(tpl), parent, std::move(onCreate)), nullptr, nullptr, false,
               true, defaultCapacity, kMaxSize) {}

private:
    static constexpr int kMaxSize = 10000;

    static void Activate(const engine::Ref<T>& c) { c->node().SetActive(true); }
    static void Deactivate(const engine::Ref<T>& c) { c->node().SetActive(false); }

    // The create function: an instance and its root's T, or nothing (logged) when the template
    // fails or its root has no T.
    static typename Base::CreateFunction Maker(engine::World& world, engine::Template tpl,
                                               engine::Node* parent, CreateHook onCreate) {
        return [&world, tpl = std::move(tpl), parent = engine::Ref<engine::Node>(parent),
                onCreate = std::move(onCreate)]() -> engine::Ref<T> {
            engine::Node* root =
                world.System<engine::SceneManager>().Instantiate(tpl, parent.get(), false);
            if (!root) return {};
            T* component = root->GetComponent<T>();
            if (!component) {
                engine::Log::Error("ComponentPool: the root of '" + tpl.name() +
                                   "' has no component of the pooled type");
                root->Destroy();
                return {};
            }
            if (onCreate) onCreate(*component);
            return engine::Ref<T>(component);
        };
    }
};

}  // namespace game
