/*
 * Stores attachments in one name-ordered map per slot index. The outer list grows on demand, so a
 * slot beyond its end simply has no entries, and lookups treat it like a missing name.
 */
#include "engine/skeleton/skin.h"

#include <cassert>

namespace engine {

void Skin::SetAttachment(int slot, std::string name, Attachment attachment) {
    assert(slot >= 0 && "a skin files attachments under a slot index");
    // Filing under slot 4 of an empty skin makes five maps, with 0 to 3 left empty.
    if (static_cast<size_t>(slot) >= _bySlot.size()) _bySlot.resize(static_cast<size_t>(slot) + 1);
    _bySlot[static_cast<size_t>(slot)].insert_or_assign(std::move(name), std::move(attachment));
}

const Attachment* Skin::Find(int slot, std::string_view name) const {
    if (slot < 0 || static_cast<size_t>(slot) >= _bySlot.size()) return nullptr;
    const Entries& entries = _bySlot[static_cast<size_t>(slot)];
    const auto it = entries.find(name);
    return it == entries.end() ? nullptr : &it->second;
}

// The order of combining matters, as a later skin replaces entries with the same slot and name.
// Adding a skin to itself would change nothing, so it returns early.
void Skin::AddSkin(const Skin& other) {
    if (&other == this) return;
    if (_bySlot.size() < other._bySlot.size()) _bySlot.resize(other._bySlot.size());
    for (size_t slot = 0; slot < other._bySlot.size(); ++slot)
        for (const auto& [name, attachment] : other._bySlot[slot])
            _bySlot[slot].insert_or_assign(name, attachment);
}

size_t Skin::size() const {
    size_t count = 0;
    for (const Entries& entries : _bySlot)
        count += entries.size();
    return count;
}

}  // namespace engine
