/*
 * Keeps one entry per costume type by searching a short vector before each change.
 */
#include "game/characters/outfit.h"

#include "game/characters/costume.h"

namespace game {

void Outfit::Put(Costume& costume) {
    Set(costume.type(), costume);
}

void Outfit::Set(CostumeType type, engine::Ref<Costume> costume) {
    for (Entry& entry : _entries) {
        if (entry.first == type) {
            // Overwriting in place keeps the type's position: after Hair, Shirt and another Hair,
            // the order is still Hair, Shirt.
            entry.second = costume;
            return;
        }
    }
    _entries.emplace_back(type, costume);
}

Costume* Outfit::Get(CostumeType type) const {
    for (const Entry& entry : _entries)
        if (entry.first == type) return entry.second.get();
    return nullptr;
}

bool Outfit::Has(CostumeType type) const {
    // True even for a type filed with no costume, where Get answers nullptr.
    for (const Entry& entry : _entries)
        if (entry.first == type) return true;
    return false;
}

}  // namespace game
