#pragma once
// What a character wears: at most one costume per type, kept in the order the types were first
// put on (the order a character record saves the skin names in). A type may be kept with no
// costume, as after taking a costume off. The colours chosen per type go beside it.

#include <map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/persistence/costume_type.h"

namespace game {

class Costume;

using CostumeColors = std::map<CostumeType, engine::Color>;

class Outfit {
public:
    using Entry = std::pair<CostumeType, engine::Ref<Costume>>;

    // Wears costume under its own type, replacing what was worn there.
    void Put(Costume& costume);
    // Files costume (none: nothing) under type, replacing what was filed there.
    void Set(CostumeType type, engine::Ref<Costume> costume);
    // The costume worn for the type, or nullptr (none filed, or filed as nothing).
    [[nodiscard]] Costume* Get(CostumeType type) const;
    [[nodiscard]] bool Has(CostumeType type) const;
    void Clear() { _entries.clear(); }

    [[nodiscard]] bool empty() const { return _entries.empty(); }
    [[nodiscard]] size_t size() const { return _entries.size(); }
    [[nodiscard]] const std::vector<Entry>& entries() const { return _entries; }

private:
    // A vector: an outfit holds a handful of types, and the order matters.
    std::vector<Entry> _entries;
};

}  // namespace game
