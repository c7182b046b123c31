#pragma once
// The common layer's pool of designer-declared objects: groups of templates, each copied a set
// number of times on the manager's first frame and handed out by group and object id.
//
//   {"type": "PoolManager", "listPoolGroup": [{"name": "Fx", "id": 1, "listPoolObject": [
//       {"id": 7, "ob": "fx/sparkle", "amount": 5}]}]}
//
// Copies live inactive under the manager's node, which survives scene changes. The newest
// manager created is INSTANCE().

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/template.h"

namespace engine {
class FieldReader;
class Node;
}  // namespace engine

namespace game::VantleCommon {

struct PoolObject {
    int id = 0;
    engine::Template ob;
    int amount = 0;  // copies made on the first frame
};

struct PoolGroup {
    std::string name;
    int id = 0;
    std::vector<PoolObject> listPoolObject;
};

void ReadFields(const engine::FieldReader& in, PoolObject& self);
void ReadFields(const engine::FieldReader& in, PoolGroup& self);

class PoolManager : public engine::Component {
public:
    // The newest live manager, or nullptr.
    [[nodiscard]] static PoolManager* INSTANCE() { return s_instance.get(); }

    // An idle copy of that object, activated and marked as handed out; a new copy when none is
    // idle. nullptr before the first frame and for ids the designer data does not declare.
    engine::Node* Activate(int groupId, int id);
    // Takes back a copy handed out under these ids: deactivates it and makes it idle again. A
    // node that is not out under these ids (or was given back already) is left alone.
    void Deactivate(int groupId, int id, engine::Node& node);

    // Designer data.
    std::vector<PoolGroup> listPoolGroup;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Lists = std::map<int, std::map<int, std::vector<engine::Ref<engine::Node>>>>;

    // The list of these ids in lists, or nullptr.
    static std::vector<engine::Ref<engine::Node>>* Find(Lists& lists, int groupId, int id);
    // The designer entry of these ids, or nullptr.
    const PoolObject* FindEntry(int groupId, int id) const;
    // An inactive copy of entry under this node, added to the idle list; nullptr when the
    // template fails.
    engine::Node* MakeCopy(int groupId, const PoolObject& entry);

    static engine::Ref<PoolManager> s_instance;

    Lists allListObject;          // idle copies: group id -> object id -> nodes
    Lists allListObjectActivate;  // handed-out copies, the same way
};

}  // namespace game::VantleCommon
