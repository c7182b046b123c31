#pragma once
// How many times each key is on a pool's idle stack: an open-addressed table, so asking whether
// an object is idle costs one probe instead of a walk over the stack. It allocates only when it
// grows, so a warm pool allocates nothing. Key 0 (an empty handle) is never held.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class IdleKeys {
public:
    [[nodiscard]] bool Contains(uint64_t key) const;
    void Add(uint64_t key);
    // Takes one count of key away; unknown keys are ignored.
    void Remove(uint64_t key);
    void Clear();

private:
    struct Slot {
        uint64_t key = 0;  // 0: empty
        int count = 0;
    };

    [[nodiscard]] size_t Home(uint64_t key) const;
    // The slot holding key, or the empty slot where it would go.
    [[nodiscard]] size_t Probe(uint64_t key) const;
    void Grow();

    std::vector<Slot> _slots;  // a power of two in size, at most half used
    size_t _used = 0;
};

}  // namespace game
