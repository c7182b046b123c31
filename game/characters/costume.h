#pragma once
// One costume of the catalogue: a designer-made node naming one skin of the character rig.
// Wearing it adds that skin to the character's combined skin (character_skin.h). Its lock flags
// live in the costume save record under its skin name.
//
//   {"name": "costume_shirt_3", "components": [{"type": "Costume", "skin": "shirt/avatar_3",
//    "costumeType": "Shirt", "sprFolded": "characters/folded/shirt_3"}]}
//
// Designer fields: "skin", "costumeType" (a CostumeType name), "color" (the body colour of a Skin
// costume), "size" (the BodySize of a BodySize costume), "isDefault" (its type's default choice
// in the dress-up screen), "icon" (the picture of its choice button), "sprFolded" (the picture
// of it lying folded, shown by clothes in rooms; pictures are art names) and "lists" (the
// catalogue lists it joins when it sits below the catalogue's "catalogue" node).

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/framework/mono_cached.h"
#include "game/persistence/costume_type.h"

namespace game {

struct CostumeData;

// The catalogue lists a costume can join by naming them on its own line (costume_manager.h).
enum class CatalogueList : int {
    Costumes = 0,
    CostumeFulls = 1,
    BaseCostumes = 2,
    RandomCostumes = 3,
    HairCostumes = 4,
};

class Costume : public MonoCached {
public:
    [[nodiscard]] const std::string& skin() const { return _skin; }
    void SetSkin(std::string skin) { _skin = std::move(skin); }
    [[nodiscard]] CostumeType type() const { return _type; }
    void SetType(CostumeType type) { _type = type; }
    [[nodiscard]] engine::Color color() const { return _color; }
    void SetColor(engine::Color color) { _color = color; }
    [[nodiscard]] int size() const { return _size; }
    void SetSize(int size) { _size = size; }
    [[nodiscard]] bool isDefault() const { return _isDefault; }
    void SetIsDefault(bool isDefault) { _isDefault = isDefault; }
    [[nodiscard]] const std::string& icon() const { return _icon; }
    void SetIcon(std::string icon) { _icon = std::move(icon); }
    [[nodiscard]] const std::string& sprFolded() const { return _sprFolded; }
    void SetSprFolded(std::string sprite) { _sprFolded = std::move(sprite); }
    [[nodiscard]] const std::vector<CatalogueList>& lists() const { return _lists; }

    // Its record in the costume save record (made, all flags false, the first time its skin
    // name is asked for).
    [[nodiscard]] CostumeData& data() const;
    [[nodiscard]] bool isReward() const;
    [[nodiscard]] bool isChangeColor() const;
    // A costume that is no reward item is always open.
    [[nodiscard]] bool isUnlocked() const;

    // The node name without "costume_": the key of shop locks and unlock requests.
    [[nodiscard]] std::string shortId() const;

private:
    friend struct CostumeFields;

    std::string _skin;
    CostumeType _type = CostumeType::Unset;
    engine::Color _color = engine::Color::White();
    int _size = 0;
    bool _isDefault = false;
    std::string _icon;
    std::string _sprFolded;
    std::vector<CatalogueList> _lists;
};

namespace CostumeExtensions {
// The costume exists and names a skin; composition and saving pass over invalid entries.
[[nodiscard]] bool IsValid(const Costume* costume);
}  // namespace CostumeExtensions

}  // namespace game
