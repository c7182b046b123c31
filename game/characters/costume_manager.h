#pragma once
// The costume catalogue: the one list of everything a human character can wear, indexed by skin
// name and by type, with the base outfit, the fixed outfit of every non-player kind, the costumes
// random outfits draw from, the barber's hairstyles and the colour palette. A single-instance
// component of each scene that dresses characters, ending with its scene; the catalogue itself
// is content (content/templates/characters/costume_catalogue.json), every costume a child node.
//
// Designer fields, each a list of costume references ("@Costumes/costume_hair_1/Costume"):
// "costumeFulls" (every costume clothes in rooms may carry), "costumes" (the dress-up catalogue,
// in button order), "baseCostumes" (worn before anything is chosen), "motherCostumes" ...
// "market5Costumes" (one fixed outfit per non-player SkinType, named after it), "randomCostumes",
// "hairCostumes"; "colors" (the palette, in display order); "rig" (the character rig: costumes
// naming a skin it lacks are left out of the catalogue with a log line); "catalogue" (a node:
// every Costume below it, in order, joins the lists its own "lists" field names, after the
// lists' references, so adding a costume is one line).
//
// Every lookup is static and reads the current instance.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/characters/costume.h"
#include "game/framework/mono_singleton.h"
#include "game/persistence/costume_type.h"
#include "game/persistence/skin_type.h"

namespace engine {
class Node;
}

namespace game {

class CostumeManager : public MonoSingleton<CostumeManager> {
public:
    using Costumes = std::vector<engine::Ref<Costume>>;
    static constexpr size_t kSkinTypeCount = 26;

    // ---- The designer lists, as they are (less costumes the rig cannot draw) ----
    [[nodiscard]] static const Costumes& costumes();
    [[nodiscard]] static const Costumes& costumeFulls();
    [[nodiscard]] static const Costumes& baseCostume();
    [[nodiscard]] static const Costumes& randomCostumes();
    [[nodiscard]] static const Costumes& hairCostumes();
    [[nodiscard]] static const std::vector<engine::Color>& colors();
    // The fixed outfit of a non-player kind; empty for Avatar.
    [[nodiscard]] static const Costumes& FixedCostumes(SkinType skinType);

    // ---- Lookups ----
    // By skin name in the dress-up catalogue, the full list, the hairstyles; nullptr if absent.
    [[nodiscard]] static Costume* GetCostume(std::string_view skin);
    [[nodiscard]] static Costume* GetCostumeFull(std::string_view skin);
    [[nodiscard]] static Costume* GetHairCostume(std::string_view skin);
    // The type's costumes: the dress-up catalogue's, then the full list's, in list order. A type
    // without any gets an empty list that later calls return again.
    [[nodiscard]] static Costumes& GetCostumesByType(CostumeType type);
    // The type's costumes that random outfits may draw, with the same rule.
    [[nodiscard]] static Costumes& GetRandomCostumeByType(CostumeType type);
    // The base outfit's costume of the type, or nullptr.
    [[nodiscard]] static Costume* GetBaseCostume(CostumeType type);
    // The costumes' skin names, in list order.
    [[nodiscard]] static std::vector<std::string> GetNamesByCostumes(const Costumes& costumes);
    // Shuffles the type's list (for every later reader) and answers its first locked costume, or
    // nullptr when all are open.
    [[nodiscard]] static Costume* GetRandomNotUnlocked(CostumeType type);

protected:
    [[nodiscard]] bool _keepAcrossScenes() const override { return false; }
    void Awake() override;

private:
    friend struct CostumeManagerFields;

    // Builds the indexes from the designer lists.
    void Init();
    // Appends the costumes below the catalogue node to the lists they name.
    void JoinCatalogueLists();
    // Drops the entries that name no costume or a skin the rig lacks, logging the skins.
    void LeaveOutUndrawable();

    Costumes _costumeFulls;
    Costumes _costumes;
    Costumes _baseCostumes;
    std::array<Costumes, kSkinTypeCount> _fixedCostumes;  // by SkinType
    std::vector<engine::Color> _colors;
    Costumes _randomCostumes;
    Costumes _hairCostumes;
    std::string _rig;
    engine::Ref<engine::Node> _catalogue;

    std::map<std::string, engine::Ref<Costume>, std::less<>> _costumeDict;
    std::map<std::string, engine::Ref<Costume>, std::less<>> _costumeDictFull;
    std::map<CostumeType, Costumes> _configByTypeDict;
    std::map<CostumeType, Costumes> _randomCostumesByType;
    std::map<std::string, engine::Ref<Costume>, std::less<>> _hairCostumeDict;
};

}  // namespace game
