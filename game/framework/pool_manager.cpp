/*
 * Keeps two sets of lists keyed by group id and object id, one for idle copies and one for copies
 * handed out, and moves nodes between them. Start fills the idle lists from the designer data;
 * Activate takes from them, making a further copy when none will do, and Deactivate puts a node
 * back. Neither changes a node's position, so placing a copy is up to the caller.
 */
#include "game/framework/pool_manager.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/scene/scene_manager.h"

namespace game::VantleCommon {

namespace {
// Where copies wait, out of every room's view.
constexpr engine::Vec3 kParkedPosition{1000, 1000, 1000};
}  // namespace

engine::Ref<PoolManager> PoolManager::s_instance;

void ReadFields(const engine::FieldReader& in, PoolObject& self) {
    in("id", self.id);
    in("ob", self.ob);
    in("amount", self.amount);
}

void ReadFields(const engine::FieldReader& in, PoolGroup& self) {
    in("name", self.name);
    in("id", self.id);
    in("listPoolObject", self.listPoolObject);
}

REGISTER_COMPONENT(PoolManager, [](PoolManager& self, const engine::FieldReader& in) {
    in("listPoolGroup", self.listPoolGroup);
});

void PoolManager::Awake() {
    s_instance = this;
    world().DontDestroyOnLoad(node());
}

void PoolManager::Start() {
    for (const PoolGroup& group : listPoolGroup) {
        for (const PoolObject& entry : group.listPoolObject) {
            // Every declared entry gets its list, so one declared with no copies still hands out.
            allListObject[group.id][entry.id];
            // Entries that share both ids fill one list: amounts of 2 and 3 give 5 idle copies. An
            // amount of 0 or less makes none.
            for (int i = 0; i < entry.amount; ++i)
                MakeCopy(group.id, entry);
        }
    }
}

void PoolManager::OnDestroy() {
    // An older manager destroyed after a newer one woke must not clear the newer one's reference.
    if (s_instance == this) s_instance.Reset();
}

engine::Node* PoolManager::Activate(int groupId, int id) {
    auto* idle = Find(allListObject, groupId, id);
    if (!idle) return nullptr;
    // Copies destroyed from outside are forgotten.
    std::erase_if(*idle, [](const engine::Ref<engine::Node>& n) { return !n; });
    // An idle copy that other code has switched on is passed over and stays in the list.
    auto it = std::find_if(idle->begin(), idle->end(),
                           [](const engine::Ref<engine::Node>& n) { return !n->activeSelf(); });
    engine::Node* node = nullptr;
    if (it != idle->end()) {
        node = it->get();
        idle->erase(it);
    } else {
        const PoolObject* entry = FindEntry(groupId, id);
        node = entry ? MakeCopy(groupId, *entry) : nullptr;
        if (!node) return nullptr;
        // MakeCopy has just put the copy at the end of the idle list; left there, it would be
        // listed as idle and as handed out at once.
        idle->pop_back();
    }
    node->SetActive(true);
    allListObjectActivate[groupId][id].push_back(node);
    return node;
}

void PoolManager::Deactivate(int groupId, int id, engine::Node& node) {
    auto* out = Find(allListObjectActivate, groupId, id);
    if (!out) return;
    auto it = std::find(out->begin(), out->end(), engine::Ref<engine::Node>(node));
    if (it == out->end()) return;
    out->erase(it);
    node.SetActive(false);
    // Extra copies made by Activate come back here too: with an amount of 5 and 6 out at once, 6
    // are idle afterwards.
    allListObject[groupId][id].push_back(node);
}

std::vector<engine::Ref<engine::Node>>* PoolManager::Find(Lists& lists, int groupId, int id) {
    auto group = lists.find(groupId);
    if (group == lists.end()) return nullptr;
    auto list = group->second.find(id);
    return list == group->second.end() ? nullptr : &list->second;
}

const PoolObject* PoolManager::FindEntry(int groupId, int id) const {
    for (const PoolGroup& group : listPoolGroup) {
        if (group.id != groupId) continue;
        for (const PoolObject& entry : group.listPoolObject)
            if (entry.id == id) return &entry;
    }
    return nullptr;
}

engine::Node* PoolManager::MakeCopy(int groupId, const PoolObject& entry) {
    engine::Node* copy = world().System<engine::SceneManager>().Instantiate(
        entry.ob, kParkedPosition, engine::Vec3{}, &node());
    if (!copy) return nullptr;
    allListObject[groupId][entry.id].push_back(copy);
    copy->SetActive(false);
    return copy;
}

}  // namespace game::VantleCommon
