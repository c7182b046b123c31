#pragma once
// Layer names (from project.json) and masks of layers, for queries against layer masks.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// A set of layers as bits; read from files as a number or a list of layer names.
struct LayerMask {
    uint32_t value = 0;

    [[nodiscard]] constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (value >> layer) & 1u;
    }
    constexpr operator uint32_t() const { return value; }  // NOLINT: a mask is its bits
    constexpr bool operator==(const LayerMask&) const = default;
};

class Layers {
public:
    // The layer of a name, or -1 when no layer has it.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // The name of a layer; "" when it has none or is out of range.
    [[nodiscard]] static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    [[nodiscard]] static LayerMask Mask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
