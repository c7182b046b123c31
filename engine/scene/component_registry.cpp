/*
 * Keeps component types in one process-wide table, searched by short name or by C++ type.
 */
#include "engine/scene/component_registry.h"

#include "engine/scene/type_table.h"

namespace engine {
namespace {

// A function-local static exists by the time the first registration needs it, whichever source
// file initialises first.
scene_detail::TypeTable<ComponentRegistry::Entry>& Table() {
    static scene_detail::TypeTable<ComponentRegistry::Entry> table;
    return table;
}

}  // namespace

void ComponentRegistry::Add(std::string_view writtenName, std::type_index type,
                            std::unique_ptr<Component> (*make)(),
                            std::function<void(Component&, const FieldReader&)> load) {
    // Shortening drops the namespace, so equally named classes from two namespaces clash. The name
    // lookup then answers null, and IsAmbiguous tells that apart from an unknown name.
    Table().Add(
        {std::string(scene_detail::ShortTypeName(writtenName)), type, make, std::move(load)});
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) {
    return Table().Find(name);
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::type_index type) {
    return Table().Find(type);
}

bool ComponentRegistry::IsAmbiguous(std::string_view name) {
    return Table().IsAmbiguous(name);
}

std::string ComponentRegistry::NameOf(const Component& component) {
    // typeid looks through the base reference to the actual class.
    if (const Entry* e = Table().Find(std::type_index(typeid(component)))) return e->name;
    return std::string(scene_detail::ShortTypeName(component.typeName()));
}

std::vector<std::string> ComponentRegistry::Names() {
    return Table().Names();
}

}  // namespace engine
