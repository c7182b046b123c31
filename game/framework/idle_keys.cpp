/*
 * Counts keys in a linear-probing hash table whose lookups, additions and removals all walk from a
 * key's home slot to the key or the first empty slot. Growth keeps empty slots available to end
 * that walk, and removal closes gaps so that it never stops short of a stored key.
 */
#include "game/framework/idle_keys.h"

#include <utility>

namespace game {

namespace {
constexpr size_t kFirstSize = 16;
}  // namespace

bool IdleKeys::Contains(uint64_t key) const {
    return key != 0 && !_slots.empty() && _slots[Probe(key)].key == key;
}

void IdleKeys::Add(uint64_t key) {
    if (key == 0) return;
    // Runs before probing because growing moves the slots: with 16 slots and 8 used, (8 + 1) * 2 =
    // 18 exceeds 16, so the table doubles to 32.
    if ((_used + 1) * 2 > _slots.size()) Grow();
    Slot& slot = _slots[Probe(key)];
    if (slot.key != key) {
        slot.key = key;
        ++_used;
    }
    ++slot.count;
}

void IdleKeys::Remove(uint64_t key) {
    if (!Contains(key)) return;
    size_t hole = Probe(key);
    if (--_slots[hole].count > 0) return;
    // Backward-shift deletion: pull later entries of the run into the hole unless that would put
    // them before their home slot.
    const size_t mask = _slots.size() - 1;
    for (size_t next = (hole + 1) & mask; _slots[next].key != 0; next = (next + 1) & mask) {
        const size_t home = Home(_slots[next].key);
        // The second form covers a run that wraps: with hole 14 and next 1, home 15 stays, while
        // home 13 moves back.
        const bool stays =
            hole <= next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (stays) continue;
        _slots[hole] = _slots[next];
        hole = next;
    }
    _slots[hole] = {};
    --_used;
}

void IdleKeys::Clear() {
    for (Slot& slot : _slots)
        slot = {};
    _used = 0;
}

size_t IdleKeys::Home(uint64_t key) const {
    // splitmix64's finaliser: slot ids and addresses differ mostly in a few bits.
    key ^= key >> 30;
    key *= 0xbf58476d1ce4e5b9ull;
    key ^= key >> 27;
    key *= 0x94d049bb133111ebull;
    key ^= key >> 31;
    return static_cast<size_t>(key) & (_slots.size() - 1);
}

size_t IdleKeys::Probe(uint64_t key) const {
    const size_t mask = _slots.size() - 1;
    size_t i = Home(key);
    while (_slots[i].key != 0 && _slots[i].key != key)
        i = (i + 1) & mask;
    return i;
}

void IdleKeys::Grow() {
    const size_t size = _slots.empty() ? kFirstSize : _slots.size() * 2;
    std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(size));
    _used = 0;
    for (const Slot& slot : old) {
        if (slot.key == 0) continue;
        _slots[Probe(slot.key)] = slot;
        ++_used;
    }
}

}  // namespace game
