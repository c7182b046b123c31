#pragma once
// Slots that hand out generation-checked ids: an id stores its slot and the slot's generation,
// so an id of a released entry resolves to nothing, even after the slot is reused.

#include <cstdint>
#include <vector>

namespace engine {

struct SlotId {
    uint32_t index = 0;  // 0 is "nothing"
    uint32_t generation = 0;
    constexpr bool operator==(const SlotId&) const = default;
};

template <class T>
class HandleTable {
public:
    SlotId Add(T& entry) {
        uint32_t index;
        if (!_free.empty()) {
            index = _free.back();
            _free.pop_back();
        } else {
            index = static_cast<uint32_t>(_slots.size());
            _slots.push_back({});
        }
        _slots[index].entry = &entry;
        return {index, _slots[index].generation};
    }

    // Frees the slot of a live id; ids already released are ignored.
    void Release(SlotId id) {
        if (Resolve(id) == nullptr) return;
        Slot& s = _slots[id.index];
        s.entry = nullptr;
        ++s.generation;
        _free.push_back(id.index);
    }

    [[nodiscard]] T* Resolve(SlotId id) const noexcept {
        if (id.index == 0 || id.index >= _slots.size()) return nullptr;
        const Slot& s = _slots[id.index];
        return s.generation == id.generation ? s.entry : nullptr;
    }

private:
    struct Slot {
        T* entry = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> _slots{Slot{}};  // slot 0 stays empty
    std::vector<uint32_t> _free;
};

}  // namespace engine
