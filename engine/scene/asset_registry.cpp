/*
 * Keeps asset types in one process-wide table that static registrations fill and lookups search by
 * C++ type.
 */
#include "engine/scene/asset_registry.h"

#include "engine/scene/type_table.h"

namespace engine {
namespace {

// Built on first call, so registrations from other source files can reach it in whatever order
// their static initialisers run.
scene_detail::TypeTable<AssetRegistry::Entry>& Table() {
    static scene_detail::TypeTable<AssetRegistry::Entry> table;
    return table;
}

}  // namespace

void AssetRegistry::Add(std::string_view writtenName, std::type_index type,
                        std::shared_ptr<void> (*make)(),
                        std::function<void(void*, const FieldReader&)> load) {
    Table().Add(
        {std::string(scene_detail::ShortTypeName(writtenName)), type, make, std::move(load)});
}

const AssetRegistry::Entry* AssetRegistry::Find(std::type_index type) {
    return Table().Find(type);
}

}  // namespace engine
