/*
 * Builds node trees from scene and template JSON as a chain of coroutines that Run advances
 * through _driver. BuildScene and BuildInstance each open a ReferenceScope for their file, build
 * nodes through BuildNode, and resolve the references once those nodes exist. BuildNode either
 * makes a node or instantiates a template and then lays the entry's own fields, components,
 * children and overrides over it. Locations and contexts are passed by reference between the
 * coroutines, so each caller's frame must stay alive until the awaited task ends. CountNodes walks
 * the same structure without creating nodes.
 */
#include "engine/scene/node_builder.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/content.h"
#include "engine/scene/layers.h"
#include "engine/scene/read_context.h"
#include "engine/scene/reference_scope.h"
#include "engine/scene/scene_load_error.h"
#include "engine/scene/template_file.h"

namespace engine::scene_detail {
namespace {

using nlohmann::json;

// Node keys with a shape of their own.
struct Rotation {
    // In degrees; a bare number in the file sets z and leaves x and y at 0.
    Vec3 euler;
};
// Has its own type because a file may give one number for all axes, and because a missing z means
// 1 here, not 0.
struct Scale {
    Vec3 value;
};
struct LayerNumber {
    int value = 0;
};

// This overload and the two below are found by argument-dependent lookup when FieldReader reads
// these types, and win over the generic ReadField template.
void ReadField(const FieldValue& v, Rotation& out) {
    if (v.json().is_number()) {
        out.euler = {0, 0, v.json().get<float>()};
        return;
    }
    // The size is checked here because the Vec3 reader would also accept two elements.
    if (!v.json().is_array() || v.json().size() != 3)
        v.Fail("expected a rotation: z degrees or [x, y, z]");
    engine::ReadField(v, out.euler);
}

void ReadField(const FieldValue& v, Scale& out) {
    if (v.json().is_number()) {
        const float s = v.json().get<float>();
        out.value = {s, s, s};
        return;
    }
    if (!v.json().is_array() || (v.json().size() != 2 && v.json().size() != 3))
        v.Fail("expected a scale: a number, [x, y] or [x, y, z]");
    engine::ReadField(v, out.value);
    // The Vec3 reader fills a missing z with 0, which would flatten the node: [2, 3] has to become
    // (2, 3, 1).
    if (v.json().size() == 2) out.value.z = 1;
}

void ReadField(const FieldValue& v, LayerNumber& out) {
    if (v.json().is_string()) {
        const std::string& name = v.json().get_ref<const std::string&>();
        out.value = Layers::NameToLayer(name);
        if (out.value < 0) v.Fail("unknown layer '" + name + "'");
        return;
    }
    if (!v.json().is_number_integer()) v.Fail("expected a layer name or number");
    engine::ReadField(v, out.value);
    // Matches the 32 bits of a LayerMask.
    if (out.value < 0 || out.value > 31) v.Fail("layers are 0..31");
}

// The keys a node object may carry besides "template" and "overrides".
struct NodeFields {
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<LayerNumber> layer;
    std::optional<bool> active;
    std::optional<Vec3> position;
    std::optional<Rotation> rotation;
    std::optional<Scale> scale;
    // Points into the JSON document, as does children, so the document must outlive these fields.
    // Null means the key is absent.
    const json* components = nullptr;
    const json* children = nullptr;
};

// Leaves out empty when the key is absent, so a default is never mistaken for a value from the
// file. T must not hold a Ref: it would be filled in later, after the local value is gone.
template <class T>
void ReadOptional(const FieldReader& in, std::string_view key, std::optional<T>& out) {
    T value{};
    if (in(key, value)) out = std::move(value);
}

NodeFields ReadNodeFields(const FieldReader& in) {
    NodeFields f;
    ReadOptional(in, "name", f.name);
    ReadOptional(in, "tag", f.tag);
    ReadOptional(in, "layer", f.layer);
    ReadOptional(in, "active", f.active);
    ReadOptional(in, "position", f.position);
    ReadOptional(in, "rotation", f.rotation);
    ReadOptional(in, "scale", f.scale);
    f.components = in.Raw("components");
    f.children = in.Raw("children");
    return f;
}

// Everything but components and children; "active" first, so a node built inactive never
// asks for its components to wake.
void ApplyNodeFields(Node& node, const NodeFields& f) {
    // Fields missing from the entry leave the node as it is, so an override changes only what it
    // names.
    if (f.active) node.SetActive(*f.active);
    if (f.name) node.SetName(*f.name);
    if (f.tag) node.SetTag(*f.tag);
    if (f.layer) node.SetLayer(f.layer->value);
    if (f.position) node.transform().SetLocalPosition(*f.position);
    if (f.rotation) node.transform().SetLocalEulerAngles(f.rotation->euler);
    if (f.scale) node.transform().SetLocalScale(f.scale->value);
}

[[noreturn]] void FailAt(const ReadContext& context, const JsonLocation& where,
                         std::string_view message) {
    throw SceneLoadError(context.file(), where.Pointer(), message);
}

const json& ExpectArray(const json* value, const ReadContext& context, const JsonLocation& where) {
    if (!value->is_array()) FailAt(context, where, "expected an array");
    return *value;
}

// Gives the first component of this type that no earlier list entry has claimed, in the node's own
// order, or null when none is left.
Component* FirstUnmatched(const Node& node, std::string_view type,
                          const std::vector<Component*>& matched) {
    for (const auto& c : node.components())
        if (std::find(matched.begin(), matched.end(), c.get()) == matched.end() &&
            ComponentRegistry::NameOf(*c) == type)
            return c.get();
    return nullptr;
}

// ---- Counting ------------------------------------------------------------------------------

class NodeCounter {
public:
    // Counts the nodes an entry will create. A template reference adds no node of its own, because
    // the template's root takes its place: a template of 5 nodes, an override adding 2 children
    // and 1 child of the entry make 8. Malformed entries are tolerated here and fail when they are
    // built.
    int Entry(const json& entry) {
        if (!entry.is_object()) return 1;
        int count = 0;
        if (const auto t = entry.find("template"); t != entry.end() && t->is_string()) {
            count += TemplateNodes(t->get_ref<const std::string&>());
            if (const auto o = entry.find("overrides"); o != entry.end() && o->is_object())
                for (const json& target : *o)
                    count += Children(target);
        } else {
            count = 1;
        }
        return count + Children(entry);
    }

private:
    int Children(const json& entry) {
        const auto c = entry.find("children");
        if (!entry.is_object() || c == entry.end() || !c->is_array()) return 0;
        int count = 0;
        for (const json& child : *c)
            count += Entry(child);
        return count;
    }

    // A template that cannot be loaded counts as 0; the error surfaces when the build reaches it.
    // Results are kept per file, so a template used many times is walked once.
    int TemplateNodes(const std::string& name) {
        if (!Content::IsSafeName(name)) return 0;
        engine::Template tpl;
        try {
            tpl = engine::Template::Load(name);
        } catch (const SceneLoadError&) {
            return 0;
        }
        const TemplateFile* file = &tpl.file();
        if (auto it = _counted.find(file); it != _counted.end()) return it->second;
        // The file is already being counted further up the call chain, and going on would recurse
        // without end.
        if (!_visiting.insert(file).second) return 0;  // a cycle
        const int count = Entry(file->json->document);
        _visiting.erase(file);
        _counted.emplace(file, count);
        return count;
    }

    std::unordered_map<const TemplateFile*, int> _counted;
    std::unordered_set<const TemplateFile*> _visiting;
};

}  // namespace

// A document without a "nodes" array gives 0 rather than an error; BuildScene does the strict
// checks.
int NodeBuilder::CountNodes(const JsonFile& scene) {
    const json& doc = scene.document;
    const auto nodes = doc.is_object() ? doc.find("nodes") : doc.end();
    if (!doc.is_object() || nodes == doc.end() || !nodes->is_array()) return 0;
    NodeCounter counter;
    int count = 0;
    for (const json& entry : *nodes)
        count += counter.Entry(entry);
    return count;
}

// ---- Running -------------------------------------------------------------------------------

void NodeBuilder::StartScene(std::shared_ptr<const JsonFile> file) {
    _driver.emplace(BuildScene(std::move(file)));
}

// The root has no parent and no outer file, so it is recorded in _roots, and errors leave without
// an outer location added. The finished root arrives in _instanceRoot.
void NodeBuilder::StartInstance(Template tpl) {
    _driver.emplace(BuildInstance(std::move(tpl), nullptr, &_instanceRoot, nullptr, nullptr));
}

// StartScene or StartInstance must come first, and again after DestroyBuilt, which empties
// _driver.
bool NodeBuilder::Run(int budget) {
    return _driver->Run(budget);
}

void NodeBuilder::DestroyBuilt() {
    // The tasks hold no nodes of their own, but stop them before their nodes go.
    _driver.reset();
    // Only parentless nodes are recorded in _roots, and a Ref that no longer yields a node is
    // skipped.
    for (const Ref<Node>& root : _roots)
        if (Node* n = root.get()) _world.DestroyImmediate(*n);
    _roots.clear();
    _instanceRoot = nullptr;
}

// Every node the builder creates passes through here, which keeps _roots and _built complete.
Node& NodeBuilder::MakeNode(std::string name, Node* parent) {
    Node& node = parent ? _world.CreateNode(std::move(name), parent)
                        : _world.CreateNodeInScene(std::move(name), _scene);
    if (!parent) _roots.emplace_back(&node);
    ++_built;
    return node;
}

// ---- Building ------------------------------------------------------------------------------

BuildTask NodeBuilder::BuildScene(std::shared_ptr<const JsonFile> file) {
    ReferenceScope scope(*file, _scene);
    const ReadContext context(file->path, &scope);
    const JsonLocation top;
    if (!file->document.is_object()) FailAt(context, top, "a scene is an object with \"nodes\"");
    const FieldReader in(context, file->document, top);
    int version = 1;
    if (in("version", version) && version != 1) in.Fail("version", "unsupported version");
    std::string name;
    // The name is optional, but when present it has to equal the name of the scene being filled.
    if (in("name", name) && name != _scene.name())
        in.Fail("name", "the scene in this file is '" + _scene.name() + "'");
    const json* nodes = in.Raw("nodes");
    // Runs before the first node is made, so an unknown top-level key fails with nothing built.
    in.CheckAllRead();
    if (!nodes) co_return;
    const JsonLocation nodesAt{&top, "nodes"};
    const json& list = ExpectArray(nodes, context, nodesAt);
    for (size_t i = 0; i < list.size(); ++i) {
        const JsonLocation at{&nodesAt, {}, static_cast<int>(i)};
        co_await BuildNode(list[i], at, nullptr, context, nullptr, false);
    }
    // Waits until the whole list is built, so a node can refer to one that comes later in the
    // file.
    scope.ResolveAll();
}

// Builds one template under parent with its own scope, so its paths are resolved within the
// template and before the outer entry renames anything. out must not be null: BuildNode stores the
// root there, and SetRoot reads it back.
BuildTask NodeBuilder::BuildInstance(Template tpl, Node* parent, Node** out,
                                     const ReadContext* outer, const JsonLocation* outerWhere) {
    const TemplateFile& file = tpl.file();
    // Stays on the stack while the template's nodes are built, which is how BuildNode recognises a
    // template that contains itself.
    _templateStack.push_back(&file);
    ReferenceScope scope(*file.json);
    const ReadContext context(file.json->path, &scope);
    const JsonLocation top;
    try {
        co_await BuildNode(file.json->document, top, parent, context, out, true);
        scope.SetRoot(**out);
        scope.ResolveAll();
    } catch (const SceneLoadError& e) {
        if (!outer) throw;
        // Adds the place in the outer file that asked for this template. With nested templates
        // each level does so in turn, so the error carries the whole chain.
        throw e.Within(outer->file(), outerWhere->Pointer());
    }
    _templateStack.pop_back();
}

BuildTask NodeBuilder::BuildNode(const json& entry, const JsonLocation& where, Node* parent,
                                 const ReadContext& context, Node** out, bool fileRoot) {
    if (!entry.is_object()) FailAt(context, where, "expected a node object");
    const FieldReader in(context, entry, where);
    // Only the root entry of a template file may carry "version"; on other nodes it is an unknown
    // field.
    if (fileRoot) {
        int version = 1;
        if (in("version", version) && version != 1) in.Fail("version", "unsupported version");
    }
    const NodeFields fields = ReadNodeFields(in);
    const json* templateName = in.Raw("template");
    // Read only next to "template", so "overrides" on a plain node is rejected by the check below.
    const json* overrides = templateName ? in.Raw("overrides") : nullptr;
    in.CheckAllRead();

    if (!templateName) {
        // Awaited once per node made, before the node exists. A template entry does not await it
        // itself, since the nested BuildNode does so for the template's root.
        co_await _driver->Pass();
        Node& node = MakeNode(fields.name.value_or("Node"), parent);
        if (out) *out = &node;
        ApplyNodeFields(node, fields);
        AddComponents(node, fields.components, where, context, false);
        co_await BuildChildren(node, fields.children, where, context);
        co_return;
    }

    const JsonLocation templateAt{&where, "template"};
    Template tpl;
    engine::ReadField(FieldValue(context, *templateName, templateAt), tpl);
    // Compares files by address against those being built. If A contains B and B names A again,
    // the message reads "A -> B -> A".
    if (std::find(_templateStack.begin(), _templateStack.end(), &tpl.file()) !=
        _templateStack.end()) {
        std::string cycle;
        for (const TemplateFile* t : _templateStack)
            cycle += t->name + " -> ";
        FailAt(context, templateAt, "template cycle: " + cycle + tpl.name());
    }
    Node* root = nullptr;
    co_await BuildInstance(std::move(tpl), parent, &root, &context, &where);
    if (out) *out = root;
    // Override targets are found first, by the names the template gave them.
    const JsonLocation overridesAt{&where, "overrides"};
    std::vector<std::pair<Node*, json::const_iterator>> targets;
    if (overrides) {
        if (!overrides->is_object()) FailAt(context, overridesAt, "expected an object of paths");
        for (auto it = overrides->begin(); it != overrides->end(); ++it) {
            // Must happen before the entry's own name and children are applied, because either
            // could change which node a path finds.
            Node* target = root->Find(it.key());
            if (!target)
                FailAt(context, JsonLocation{&overridesAt, it.key()},
                       "no node '" + it.key() + "' in the template");
            targets.emplace_back(target, it);
        }
    }
    // The template is complete at this point, so the entry's values replace the ones it set.
    // References read from here on belong to the outer file's scope.
    ApplyNodeFields(*root, fields);
    AddComponents(*root, fields.components, where, context, true);
    co_await BuildChildren(*root, fields.children, where, context);
    for (const auto& [target, it] : targets) {
        const JsonLocation at{&overridesAt, it.key()};
        co_await ApplyOverride(*target, it.value(), at, context);
    }
}

// Changes a node that already exists. "template" and "overrides" are not read, so they fail as
// unknown fields here.
BuildTask NodeBuilder::ApplyOverride(Node& target, const json& entry, const JsonLocation& where,
                                     const ReadContext& context) {
    if (!entry.is_object()) FailAt(context, where, "expected a node object");
    const FieldReader in(context, entry, where);
    const NodeFields fields = ReadNodeFields(in);
    in.CheckAllRead();
    ApplyNodeFields(target, fields);
    AddComponents(target, fields.components, where, context, true);
    co_await BuildChildren(target, fields.children, where, context);
}

BuildTask NodeBuilder::BuildChildren(Node& node, const json* children, const JsonLocation& where,
                                     const ReadContext& context) {
    if (!children) co_return;
    const JsonLocation childrenAt{&where, "children"};
    const json& list = ExpectArray(children, context, childrenAt);
    for (size_t i = 0; i < list.size(); ++i) {
        const JsonLocation at{&childrenAt, {}, static_cast<int>(i)};
        co_await BuildNode(list[i], at, &node, context, nullptr, false);
    }
}

// With matchExisting, an entry first looks for a component of its type to change and adds one only
// when none is left. If the template's node has two of a type, the first two entries change those
// in order and a third adds another.
void NodeBuilder::AddComponents(Node& node, const json* components, const JsonLocation& where,
                                const ReadContext& context, bool matchExisting) {
    if (!components) return;
    const JsonLocation componentsAt{&where, "components"};
    const json& list = ExpectArray(components, context, componentsAt);
    std::vector<Component*> matched;
    for (size_t i = 0; i < list.size(); ++i) {
        const JsonLocation at{&componentsAt, {}, static_cast<int>(i)};
        if (!list[i].is_object()) FailAt(context, at, "expected a component object");
        const FieldReader in(context, list[i], at);
        const json* type = in.Raw("type");
        if (!type) FailAt(context, at, "a component needs a \"type\"");
        const JsonLocation typeAt{&at, "type"};
        if (!type->is_string()) FailAt(context, typeAt, "expected a component type name");
        const std::string& typeName = type->get_ref<const std::string&>();
        const ComponentRegistry::Entry* registered = ComponentRegistry::Find(typeName);
        if (!registered)
            FailAt(context, typeAt,
                   ComponentRegistry::IsAmbiguous(typeName)
                       ? "component type '" + typeName + "' is registered by two classes"
                       : "unknown component type '" + typeName + "'");
        Component* component = matchExisting ? FirstUnmatched(node, typeName, matched) : nullptr;
        if (!component) component = &node.AddComponent(registered->make());
        // New components are listed too, so a later entry of the same type does not change the one
        // just added.
        matched.push_back(component);
        bool enabled = true;
        // Without the key the component keeps its state, so an override does not switch on
        // something the template disabled.
        if (in("enabled", enabled)) component->SetEnabled(enabled);
        if (registered->load) registered->load(*component, in);
        // Has to follow load, which reads the type's own keys. A type without a load function
        // accepts only "type" and "enabled".
        in.CheckAllRead();
    }
}

}  // namespace engine::scene_detail
