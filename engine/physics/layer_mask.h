#pragma once
// Which node layers a query looks at: bit n stands for layer n (0..31). Header only, so modules
// that only read or store masks (scene files) need not link physics.

#include <cstdint>

namespace engine {

struct LayerMask {
    uint32_t bits = 0xFFFFFFFFu;  // every layer unless told otherwise

    constexpr LayerMask() = default;
    // A mask is its bits: 0b101 is layers 0 and 2.
    constexpr LayerMask(uint32_t layerBits) : bits(layerBits) {}

    [[nodiscard]] static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
    [[nodiscard]] static constexpr LayerMask None() { return {0u}; }
    // Layer 0..31 alone; combine several with |.
    [[nodiscard]] static constexpr LayerMask Of(int layer) {
        return {uint32_t{1} << static_cast<unsigned>(layer)};
    }

    [[nodiscard]] constexpr bool Contains(int layer) const {
        return (bits >> static_cast<unsigned>(layer) & 1u) != 0;
    }
    [[nodiscard]] constexpr LayerMask operator|(LayerMask other) const {
        return {bits | other.bits};
    }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
