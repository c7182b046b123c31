#pragma once
// The large preview character of the dress-up screen: it puts on and takes off what the grid,
// the drag and the shuffle button choose, keeping a dress and a shirt or trousers apart, and
// recolours the type last touched. Every change it confirms to the grid's buttons.
//
//   {"type": "CostumeChoiceCharacter", "character": "@./CharacterSkin",
//    "itemManager": "@Grid/CostumeChoiceItemManager", "unlock": "@./CostumeChoiceUnlock"}
//
// Put-on effects: the character's own dress effect (CharacterDressEffect), big for the body and
// whole garments, small for the face and small pieces, none for bags, hats, masks and wings.

#include "engine/core/object.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"
#include "game/persistence/costume_type.h"

namespace engine {
class FieldReader;
}  // namespace engine

namespace game {

class CharacterSkin;
class Costume;
class CostumeChoiceItemManager;
class CostumeChoiceUnlock;

class CostumeChoiceCharacter final : public MonoCached {
public:
    enum class DressEffect { None, Small, Big };

    [[nodiscard]] static DressEffect EffectOf(CostumeType type);
    [[nodiscard]] CostumeType curType() const { return _curType; }
    [[nodiscard]] CharacterSkin* character() const { return _character.get(); }

    static void ReadFields(CostumeChoiceCharacter& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnItem(const EventCostumeChoiceItem& event);
    void OnItemNone(const EventCostumeChoiceItemNone& event);
    void OnTabItem(const EventCostumeChoiceTabItem& event);
    void OnColor(const EventCostumeChoiceColor& event);
    void OnShuffle(const EventCostumeChoiceCharacterShuffle&);
    void PutOn(Costume& costume);
    void TakeOff(Costume& costume);
    // A dress and a shirt or trousers are never worn together.
    void KeepOutfitWhole(const Costume& costume);
    void PlayEffect(CostumeType type);
    // Closed screens take no more changes (a shuffle tapped in the frame of the back button).
    [[nodiscard]] bool isDressing() const;

    engine::Ref<CharacterSkin> _character;
    engine::Ref<CostumeChoiceItemManager> _itemManager;
    engine::Ref<CostumeChoiceUnlock> _unlock;
    CostumeType _curType = CostumeType::Unset;
};

}  // namespace game
