#pragma once
// The look of a human character: which costume it wears per CostumeType, the colour chosen per
// recolorable type, and its body size. From that it builds, on every change, one combined skin
// (its kind's base skin, the extra base skins, then the costumes' skins in ascending type order,
// later ones covering earlier ones) and puts it on the skeletal view among the node's
// descendants (a SkeletonAnimation in rooms, a SkeletonGraphic on screens), tints the slot groups
// and scales the node to the body size.
//
// Designer fields: "skinBases" (extra base skins), the slot groups "bodySlots" (skin tone),
// "hairSlots", "eyeSlots", "eyeBrowSlots", "faceDecorSlots", "shirtSlots", "coatSlots",
// "pantSlots" (the colours of Hair, Eye, Eyebrow, FaceDecor, Shirt, Coat, Pant), "baseSize" and
// "baseSkin" (costume references worn after clearing), "equipCostumeBaseAtStart".
//
// A batch of changes goes through the variants that do not rebuild, then one rebuild. Every
// operation may be called before the first frame.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game/characters/body_size.h"
#include "game/characters/outfit.h"
#include "game/framework/mono_cached.h"
#include "game/persistence/costume_type.h"

namespace engine {
class SkeletonView;
}  // namespace engine

namespace game {

class Costume;

class CharacterSkin : public MonoCached {
public:
    // Uniform scales of the body sizes.
    static constexpr float s_smallSize = 1.0f;
    static constexpr float s_mediumSize = 1.3f;
    static constexpr float s_largeSize = 1.69f;
    static constexpr float kSizeTweenSeconds = 0.5f;
    // The scale of a BodySize value; none for a number that is no size.
    [[nodiscard]] static std::optional<float> ScaleOf(int size);

    // The base skin of the node's character kind (CharacterProfile), else the Avatar's.
    void SetSkinbase();
    // A whole outfit: worn as given, rebuilt, the size set at once. None: the base size and skin
    // are put on without a rebuild, then the base outfit when equipBase.
    void Equip(std::optional<Outfit> costumes, bool equipBase);
    // One costume, replacing its type's; rebuilt when updateSkin, the size tweened when
    // isUpdateCharSize.
    void Equip(Costume& costume, bool updateSkin, bool isUpdateCharSize);
    // Exactly these costumes (a later one of a type replaces an earlier), rebuilt, the size set
    // at once; then the character refreshes (CharacterProfile::OnOutfitChanged).
    void EquipChar(const std::vector<engine::Ref<Costume>>& costumes);
    // Exactly the catalogue's base outfit; rebuilt with the size set at once when updateSkin.
    void EquipBase(bool updateSkin);
    // Nothing but the base size and skin.
    void Clear(bool updateSkin);
    // Takes the type's costume off (the type stays, worn as nothing).
    void Unequip(CostumeType type, bool updateSkin, bool updateBodySize);
    // The colour of one type; rebuilt with the size tweened.
    void ColorItem(CostumeType type, engine::Color color);
    // All colours: rebuilt with the size set at once. None: no colours, no rebuild.
    void ColorItems(std::optional<CostumeColors> colors);

    // The costume worn for the type; nullptr for BodySize and for a type worn as nothing.
    [[nodiscard]] Costume* GetCostume(CostumeType type) const;
    // The skin names of every worn costume, in the order the types were put on: what character
    // records save.
    [[nodiscard]] std::vector<std::string> GetCostumesString() const;
    // A random outfit drawn from the catalogue's random lists (BodySize `size` unless
    // isRandomSize); isUnlockedRequire keeps to open costumes. Drawn with the shared Random.
    [[nodiscard]] Outfit GetRandomCostume(bool isUnlockedRequire, bool isRandomSize,
                                          BodySize size) const;
    // A random palette colour for Eye, Hair, Shirt, Pant, Coat, Eyebrow and FaceDecor.
    [[nodiscard]] CostumeColors GetRandomColor() const;

    // Builds the combined skin from the state and puts it on; then the body size, at once or
    // tweened, when isUpdateCharSize.
    void UpdateCombinedSkin(bool updateBodySizeImmediately, bool isUpdateCharSize);
    // Scales the node to the worn BodySize costume (none worn: kept).
    void UpdateBodySize(bool updateImmediately);

    [[nodiscard]] const Outfit& costumeDict() const { return _costumeDict; }
    [[nodiscard]] const CostumeColors& colorDict() const { return _colorDict; }
    [[nodiscard]] const std::string& skinBase() const { return _skinBase; }
    // The skeletal view it dresses, or nullptr.
    [[nodiscard]] engine::SkeletonView* view();

    // ---- Designer data ----
    // The slot groups that take a colour: the skin tone, then one per recolorable type.
    enum class SlotGroup { Body, Hair, Eye, EyeBrow, FaceDecor, Shirt, Coat, Pant, Count };
    void SetSlotNames(SlotGroup group, std::vector<std::string> names);
    void SetSkinBases(std::vector<std::string> names) { _skinBases = std::move(names); }
    void SetBaseSize(engine::Ref<Costume> costume) { _baseSize = costume; }
    void SetBaseSkin(engine::Ref<Costume> costume) { _baseSkin = costume; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend struct CharacterSkinFields;
    static constexpr size_t kGroupCount = static_cast<size_t>(SlotGroup::Count);

    // Finds the view and its slots, once.
    void InitLazy();
    void ColorGroup(SlotGroup group, engine::Color color);
    void PutOn(Costume* costume);

    std::vector<std::string> _skinBases;
    std::array<std::vector<std::string>, kGroupCount> _slotNames;
    engine::Ref<Costume> _baseSize;
    engine::Ref<Costume> _baseSkin;
    bool _equipCostumeBaseAtStart = false;

    std::string _skinBase;
    Outfit _costumeDict;
    CostumeColors _colorDict;
    // The component carrying the view (on the node or a descendant), and the slots of each
    // group by index, in the order of the names (names the rig lacks left out).
    engine::Ref<engine::Component> _viewComponent;
    std::array<std::vector<int>, kGroupCount> _slots;
    engine::Tween _tween;
};

}  // namespace game
