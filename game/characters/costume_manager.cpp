/*
 * Gathers the costumes of a scene's catalogue into lists, drops those the rig cannot draw and
 * indexes the rest by skin name and by type. Read fills the designer lists, Awake runs Init to
 * complete and index them, and the static lookups then go through instance(), answering with empty
 * lists or nullptr when there is none. The lists by type are handed out writable and
 * GetRandomNotUnlocked reorders one in place, so their order can change during a scene.
 */
#include "game/characters/costume_manager.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/enum_names.h"
#include "engine/skeleton/rigs.h"
#include "engine/skeleton/skeleton_data.h"
#include "game/characters/costume_names.h"
#include "game/persistence/data_character.h"

namespace game {

namespace {

// "Mother" -> "motherCostumes": the designer field of a kind's fixed outfit.
std::string FixedCostumesField(std::string_view skinTypeName) {
    std::string field(skinTypeName);
    // Shifts the first letter to lower case by its distance from 'A', so "Market5" gives
    // "market5Costumes". This holds only for names that start with a capital from A to Z.
    if (!field.empty()) field[0] = static_cast<char>(field[0] - 'A' + 'a');
    return field + "Costumes";
}

const CostumeManager::Costumes& NoCostumes() {
    static const CostumeManager::Costumes none;
    return none;
}

// A writable empty list for the lookups made while the app quits (no catalogue is handed out
// then); emptied again for each caller.
CostumeManager::Costumes& NoCostumesWhileQuitting() {
    static CostumeManager::Costumes none;
    none.clear();
    return none;
}

void LogDuplicate(const std::string& skin) {
    engine::Log::Error("CostumeManager: a costume with the same skin is already listed: " + skin);
}

template <class Index>
void AddFirst(Index& index, Costume& costume) {
    // emplace leaves an existing entry alone, so the first costume of a skin wins and a later one
    // is only logged.
    if (!index.emplace(costume.skin(), costume).second) LogDuplicate(costume.skin());
}

}  // namespace

struct CostumeManagerFields {
    static void Read(CostumeManager& self, const engine::FieldReader& in) {
        in("costumeFulls", self._costumeFulls);
        in("costumes", self._costumes);
        in("baseCostumes", self._baseCostumes);
        // The fixed outfit fields come from the registered SkinType names, so a newly registered
        // kind gets its field without a line here. Values of 0 or less are passed over, and the
        // upper bound keeps the index inside the array.
        for (const engine::EnumTable::Entry& kind : engine::EnumNames<SkinType>().entries())
            if (kind.value > 0 && static_cast<size_t>(kind.value) < self._fixedCostumes.size())
                in(FixedCostumesField(kind.name),
                   self._fixedCostumes[static_cast<size_t>(kind.value)]);
        in("colors", self._colors);
        in("randomCostumes", self._randomCostumes);
        in("hairCostumes", self._hairCostumes);
        in("rig", self._rig);
        in("catalogue", self._catalogue);
    }
};

REGISTER_COMPONENT(CostumeManager, &CostumeManagerFields::Read);

void CostumeManager::Awake() {
    MonoSingleton::Awake();
    // A component that is not the current instance stops here, so it builds no indexes and leaves
    // the base costume names as they are.
    if (!isInstance()) return;
    // Init has to come before the names are taken: it adds the catalogue node's costumes to the
    // base list and removes the undrawable ones.
    Init();
    // The player's first character wears the base outfit; the names outlive this scene, so a
    // character block first read in a later scene still finds them.
    if (std::vector<std::string> names = GetNamesByCostumes(_baseCostumes); !names.empty())
        DataCharacter::SetBaseCostumeNames([names = std::move(names)] { return names; });
}

// Walks the costumes below the catalogue node and appends each to every list it names; one that
// names none joins nothing. Each call appends again, so a second run on the same component would
// list the costumes twice.
void CostumeManager::JoinCatalogueLists() {
    const engine::Node* catalogue = _catalogue.get();
    if (!catalogue) return;
    for (Costume* costume : catalogue->GetComponentsInChildren<Costume>(true)) {
        for (const CatalogueList list : costume->lists()) {
            switch (list) {
                case CatalogueList::Costumes:
                    _costumes.emplace_back(costume);
                    break;
                case CatalogueList::CostumeFulls:
                    _costumeFulls.emplace_back(costume);
                    break;
                case CatalogueList::BaseCostumes:
                    _baseCostumes.emplace_back(costume);
                    break;
                case CatalogueList::RandomCostumes:
                    _randomCostumes.emplace_back(costume);
                    break;
                case CatalogueList::HairCostumes:
                    _hairCostumes.emplace_back(costume);
                    break;
            }
        }
    }
}

// Filters every costume list before it is indexed. Without a rig name, or when loading throws, rig
// stays null and only references to no costume are removed, so an unreadable rig does not empty
// the catalogue.
void CostumeManager::LeaveOutUndrawable() {
    std::shared_ptr<const engine::SkeletonData> rig;
    if (!_rig.empty()) {
        try {
            rig = engine::Rigs::Load(_rig);
        } catch (const std::exception& e) {
            engine::Log::Error(
                "CostumeManager: the rig cannot be read, costumes are not checked: " +
                std::string(e.what()));
        }
    }
    // Shared by all the lists, so a missing skin named in three of them is dropped three times but
    // logged once.
    std::set<std::string, std::less<>> logged;
    const auto undrawable = [&](const engine::Ref<Costume>& ref) {
        const Costume* costume = ref.get();
        if (!costume) {
            if (logged.insert("").second)
                engine::Log::Error("CostumeManager: a list names no costume");
            return true;
        }
        // A skin such as "hair/none" stays although the rig may lack it, since it stands for
        // wearing nothing and is never drawn.
        if (!rig || costume->skin().empty() || IsNoneSkin(costume->skin())) return false;
        if (rig->FindSkin(costume->skin())) return false;
        if (logged.insert(costume->skin()).second)
            engine::Log::Error("CostumeManager: the rig '" + _rig + "' has no skin '" +
                               costume->skin() + "', left out: " + costume->node().name());
        return true;
    };
    // erase_if keeps the remaining entries in their order, which matters because the lists carry
    // the button order.
    const auto leaveOut = [&](Costumes& list) { std::erase_if(list, undrawable); };
    leaveOut(_costumeFulls);
    leaveOut(_costumes);
    leaveOut(_baseCostumes);
    for (Costumes& outfit : _fixedCostumes)
        leaveOut(outfit);
    leaveOut(_randomCostumes);
    leaveOut(_hairCostumes);
}

// Joining comes first so that catalogue costumes are filtered too, and filtering comes before the
// loops below, which dereference each reference without a null check.
void CostumeManager::Init() {
    JoinCatalogueLists();
    LeaveOutUndrawable();
    _costumeDict.clear();
    _costumeDictFull.clear();
    _configByTypeDict.clear();
    _randomCostumesByType.clear();
    _hairCostumeDict.clear();
    // A duplicate keeps its place in its type's list: only the skin index keeps the first.
    for (const engine::Ref<Costume>& ref : _costumes) {
        // Both loops feed the same list by type, the dress-up costumes first. With A and B in
        // _costumes and A again in _costumeFulls, all of one type, that list becomes A, B, A; no
        // duplicate is logged, since each source has its own skin index.
        _configByTypeDict[ref->type()].push_back(ref);
        AddFirst(_costumeDict, *ref);
    }
    for (const engine::Ref<Costume>& ref : _costumeFulls) {
        _configByTypeDict[ref->type()].push_back(ref);
        AddFirst(_costumeDictFull, *ref);
    }
    for (const engine::Ref<Costume>& ref : _randomCostumes)
        _randomCostumesByType[ref->type()].push_back(ref);
    for (const engine::Ref<Costume>& ref : _hairCostumes)
        AddFirst(_hairCostumeDict, *ref);
}

const CostumeManager::Costumes& CostumeManager::costumes() {
    const CostumeManager* self = instance();
    return self ? self->_costumes : NoCostumes();
}

const CostumeManager::Costumes& CostumeManager::costumeFulls() {
    const CostumeManager* self = instance();
    return self ? self->_costumeFulls : NoCostumes();
}

const CostumeManager::Costumes& CostumeManager::baseCostume() {
    const CostumeManager* self = instance();
    return self ? self->_baseCostumes : NoCostumes();
}

const CostumeManager::Costumes& CostumeManager::randomCostumes() {
    const CostumeManager* self = instance();
    return self ? self->_randomCostumes : NoCostumes();
}

const CostumeManager::Costumes& CostumeManager::hairCostumes() {
    const CostumeManager* self = instance();
    return self ? self->_hairCostumes : NoCostumes();
}

const std::vector<engine::Color>& CostumeManager::colors() {
    static const std::vector<engine::Color> none;
    const CostumeManager* self = instance();
    return self ? self->_colors : none;
}

const CostumeManager::Costumes& CostumeManager::FixedCostumes(SkinType skinType) {
    const CostumeManager* self = instance();
    const auto index = static_cast<size_t>(skinType);
    // A negative kind turns into a huge size_t in the cast, so this one comparison catches values
    // out of range on both sides.
    if (!self || index >= self->_fixedCostumes.size()) return NoCostumes();
    return self->_fixedCostumes[index];
}

namespace {

// The maps compare with std::less<>, so a string_view key is searched for without building a
// string.
template <class Index>
Costume* Lookup(const Index& index, std::string_view skin) {
    const auto it = index.find(skin);
    return it == index.end() ? nullptr : it->second.get();
}

}  // namespace

Costume* CostumeManager::GetCostume(std::string_view skin) {
    const CostumeManager* self = instance();
    return self ? Lookup(self->_costumeDict, skin) : nullptr;
}

Costume* CostumeManager::GetCostumeFull(std::string_view skin) {
    const CostumeManager* self = instance();
    return self ? Lookup(self->_costumeDictFull, skin) : nullptr;
}

Costume* CostumeManager::GetHairCostume(std::string_view skin) {
    const CostumeManager* self = instance();
    return self ? Lookup(self->_hairCostumeDict, skin) : nullptr;
}

CostumeManager::Costumes& CostumeManager::GetCostumesByType(CostumeType type) {
    CostumeManager* self = instance();
    if (!self) return NoCostumesWhileQuitting();
    // The brackets add an empty list for a type not seen before, which is why self is not const.
    // Other types added later leave the returned reference valid, as map nodes do not move, but
    // Init's clear() ends it.
    return self->_configByTypeDict[type];
}

CostumeManager::Costumes& CostumeManager::GetRandomCostumeByType(CostumeType type) {
    CostumeManager* self = instance();
    if (!self) return NoCostumesWhileQuitting();
    return self->_randomCostumesByType[type];
}

// The first match in list order wins if the base outfit holds two costumes of a type.
Costume* CostumeManager::GetBaseCostume(CostumeType type) {
    for (const engine::Ref<Costume>& ref : baseCostume())
        if (ref->type() == type) return ref.get();
    return nullptr;
}

// References to no costume are skipped, so the result can be shorter than the input and positions
// need not match.
std::vector<std::string> CostumeManager::GetNamesByCostumes(const Costumes& costumes) {
    std::vector<std::string> names;
    names.reserve(costumes.size());
    for (const engine::Ref<Costume>& ref : costumes)
        if (const Costume* costume = ref.get()) names.push_back(costume->skin());
    return names;
}

// Shuffles the stored list, then takes the first locked costume, so the choice among the locked
// ones varies between calls.
Costume* CostumeManager::GetRandomNotUnlocked(CostumeType type) {
    Costumes& list = GetCostumesByType(type);
    // Swaps a random slot below n with the last unsettled one. For three costumes, slot 2 is
    // settled from slots 0 to 2, then slot 1 from slots 0 and 1, and the loop ends at n = 1; lists
    // of none or one are left alone.
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int k = engine::Random::Range(0, n);
        --n;
        std::swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(n)]);
    }
    for (const engine::Ref<Costume>& ref : list)
        if (!ref->isUnlocked()) return ref.get();
    return nullptr;
}

}  // namespace game
