/*
 * Translates between layer names and numbers using the project's name list, where a name's index
 * is its layer number. Mask skips unknown names, while the ReadField for files fails on them.
 */
#include "engine/scene/layers.h"

#include <nlohmann/json.hpp>

#include "engine/scene/field_reader.h"
#include "engine/scene/project.h"

namespace engine {

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers have an empty name, so "" must not be looked up.
    if (name.empty()) return -1;
    const auto& names = Project::Get().layerNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Project::kLayerCount) return {};
    return Project::Get().layerNames()[static_cast<size_t>(layer)];
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Names at indices 0 and 3 give 1 | 8 = 9.
    for (std::string_view name : names)
        if (const int layer = NameToLayer(name); layer >= 0) mask.value |= 1u << layer;
    return mask;
}

void ReadField(const FieldValue& v, LayerMask& out) {
    const nlohmann::json& j = v.json();
    // Negative, fractional or over-wide numbers fall through to the failure below.
    if (j.is_number_unsigned() && j.get<uint64_t>() <= UINT32_MAX) {
        out.value = j.get<uint32_t>();
        return;
    }
    std::vector<std::string> names;
    if (!j.is_array()) v.Fail("expected a layer mask (a number or a list of layer names)");
    ReadField(v, names);
    out = {};
    for (size_t i = 0; i < names.size(); ++i) {
        const int layer = Layers::NameToLayer(names[i]);
        if (layer < 0) v.Fail("unknown layer '" + names[i] + "'");
        out.value |= 1u << layer;
    }
}

}  // namespace engine
