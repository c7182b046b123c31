/*
 * Keeps an outfit, chosen colours and a base skin as state and turns them into what the node
 * shows. The setters change that state and, when asked to, end in UpdateCombinedSkin, which wears
 * the joined skin, tints the slot groups and hands over to UpdateBodySize. InitLazy finds the view
 * and slot indices on first need, so this works even before Awake. Taking costumes off leaves
 * _colorDict alone, so a chosen colour comes back with the next recolorable costume of its type.
 * The random getters change nothing here; a caller passes their results back in to wear them.
 */
#include "game/characters/character_skin.h"

#include <algorithm>
#include <utility>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/scene/component_registry.h"
#include "engine/skeleton/skeleton_view.h"
#include "engine/tween/tweens.h"
#include "game/characters/character_profile.h"
#include "game/characters/costume.h"
#include "game/characters/costume_manager.h"
#include "game/characters/costume_type_helper.h"
#include "game/characters/skin_cache.h"
#include "game/characters/skin_composition.h"
#include "game/characters/skin_manager.h"
#include "game/persistence/unlock_blocks.h"

namespace game {

struct CharacterSkinFields {
    static void Read(CharacterSkin& self, const engine::FieldReader& in) {
        using Group = CharacterSkin::SlotGroup;
        // Writes the names straight into _slotNames, without the view reset that SetSlotNames
        // does, so they must be in place before InitLazy first finds a view.
        const auto group = [&](const char* key, Group g) {
            in(key, self._slotNames[static_cast<size_t>(g)]);
        };
        in("skinBases", self._skinBases);
        group("bodySlots", Group::Body);
        group("hairSlots", Group::Hair);
        group("eyeSlots", Group::Eye);
        group("eyeBrowSlots", Group::EyeBrow);
        group("faceDecorSlots", Group::FaceDecor);
        group("shirtSlots", Group::Shirt);
        group("coatSlots", Group::Coat);
        group("pantSlots", Group::Pant);
        in("baseSize", self._baseSize);
        in("baseSkin", self._baseSkin);
        in("equipCostumeBaseAtStart", self._equipCostumeBaseAtStart);
    }
};

REGISTER_COMPONENT(CharacterSkin, &CharacterSkinFields::Read);

namespace {

// Every human character shares one rig, so one cache serves them all for the whole run.
SkinCache& HumanSkins() {
    static SkinCache cache;
    return cache;
}

// The slot group a chosen colour of the type tints; none for the other types.
std::optional<CharacterSkin::SlotGroup> ColorGroupOf(CostumeType type) {
    using Group = CharacterSkin::SlotGroup;
    switch (type) {
        case CostumeType::Hair:
            return Group::Hair;
        case CostumeType::Eye:
            return Group::Eye;
        case CostumeType::Eyebrow:
            return Group::EyeBrow;
        case CostumeType::FaceDecor:
            return Group::FaceDecor;
        case CostumeType::Shirt:
            return Group::Shirt;
        case CostumeType::Coat:
            return Group::Coat;
        case CostumeType::Pant:
            return Group::Pant;
        default:
            return std::nullopt;
    }
}

// The drawn number is used as an index unchecked, so Range has to exclude its upper bound: a list
// of 3 may give 0, 1 or 2. An empty list returns before any number is drawn.
template <class List>
Costume* PickUniform(const List& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].get();
}

// The types of a random outfit after the body size, in drawing order, with their chances.
struct RandomDraw {
    CostumeType type;
    // A draw up to and including this value keeps the type.
    float chance;
};
// The rows take their numbers from the shared Random one after the other, so reordering them
// changes the outfit that a given random state produces.
constexpr RandomDraw kRandomDraws[] = {
    {CostumeType::Skin, 1.0f},  {CostumeType::FaceDecor, 0.7f}, {CostumeType::Shirt, 1.0f},
    {CostumeType::Pant, 1.0f},  {CostumeType::Eye, 1.0f},       {CostumeType::Eyebrow, 1.0f},
    {CostumeType::Hair, 1.0f},  {CostumeType::Coat, 0.5f},      {CostumeType::Mouth, 1.0f},
    {CostumeType::Shoes, 1.0f}, {CostumeType::Glasses, 0.7f},   {CostumeType::Bag, 0.7f},
    {CostumeType::Hat, 0.3f},   {CostumeType::Tie, 0.2f},       {CostumeType::Mask, 0.2f},
};
// A coat is only drawn for when this first draw passes: one outfit in four wears one.
constexpr float kCoatFirstDraw = 0.5f;

// These are the types ColorGroupOf maps to a slot group; a type added here alone would get a
// colour that tints nothing.
constexpr CostumeType kRandomColorTypes[] = {
    CostumeType::Eye,  CostumeType::Hair,    CostumeType::Shirt,     CostumeType::Pant,
    CostumeType::Coat, CostumeType::Eyebrow, CostumeType::FaceDecor,
};

// The tabs that lock a whole type: a random outfit leaves the type out while its tab is locked.
bool IsTabLocked(CostumeType type) {
    // This is the lock of the whole tab, separate from the isUnlocked of the single costumes;
    // types other than these three count as open here.
    if (type != CostumeType::Eyebrow && type != CostumeType::Mouth && type != CostumeType::Glasses)
        return false;
    return !DataCostume::GetDataTab(std::string(CostumeTypeHelper::Name(type))).isUnlocked;
}

}  // namespace

std::optional<float> CharacterSkin::ScaleOf(int size) {
    switch (static_cast<BodySize>(size)) {
        case BodySize::Small:
            return s_smallSize;
        case BodySize::Medium:
            return s_mediumSize;
        case BodySize::Large:
            return s_largeSize;
    }
    return std::nullopt;
}

void CharacterSkin::Awake() {
    SetSkinbase();
    InitLazy();
}

void CharacterSkin::Start() {
    // Replaces whatever was put on before the first frame. It does not rebuild, since the
    // UpdateCombinedSkin below does that once.
    if (_equipCostumeBaseAtStart) EquipBase(false);
    UpdateBodySize(true);
    UpdateCombinedSkin(true, true);
}

void CharacterSkin::OnDestroy() {
    // The tween scales this node, so it must not outlive the component.
    _tween.Kill();
}

engine::SkeletonView* CharacterSkin::view() {
    return AsSkeletonView(_viewComponent.get());
}

void CharacterSkin::InitLazy() {
    // As long as no view component is found, each call searches again; once one is stored, the
    // slots are not looked up again until SetSlotNames resets it.
    if (_viewComponent) return;
    _viewComponent = FindSkeletonViewComponent(node());
    engine::SkeletonView* skeletal = view();
    if (!skeletal || !skeletal->hasRig()) return;
    const engine::SkeletonData& rig = skeletal->skeletonData();
    for (size_t group = 0; group < kGroupCount; ++group) {
        _slots[group].clear();
        // A name the rig lacks gives a negative index and is dropped, so _slots may be shorter
        // than _slotNames and the two can't be matched by position.
        for (const std::string& name : _slotNames[group])
            if (const int slot = rig.FindSlot(name); slot >= 0) _slots[group].push_back(slot);
    }
}

void CharacterSkin::SetSlotNames(SlotGroup group, std::vector<std::string> names) {
    _slotNames[static_cast<size_t>(group)] = std::move(names);
    _viewComponent.Reset();  // the slots are found again
}

// A node without a profile gets the avatar's skin; a profile whose skin type has no base skin gets
// an empty string. Nothing is rebuilt here, so the new base shows only after the next
// UpdateCombinedSkin.
void CharacterSkin::SetSkinbase() {
    const CharacterProfile* profile = FindCharacterProfile(node());
    const std::string* skin = profile ? SkinManager::GetSkinBaseString(profile->skinType())
                                      : &SkinManager::skinBaseAvatar();
    _skinBase = skin ? *skin : std::string();
}

void CharacterSkin::PutOn(Costume* costume) {
    // Unset references are skipped, so they add no entry for a type.
    if (costume) _costumeDict.Put(*costume);
}

void CharacterSkin::Equip(std::optional<Outfit> costumes, bool equipBase) {
    InitLazy();
    if (costumes) {
        _costumeDict = std::move(*costumes);
        UpdateCombinedSkin(true, true);
        return;
    }
    _costumeDict.Clear();
    PutOn(_baseSize.get());
    PutOn(_baseSkin.get());
    // EquipBase starts from an empty outfit again, so the base size and skin put on above stay
    // only when equipBase is false. In that case the view keeps its old look until a later
    // rebuild.
    if (equipBase) EquipBase(true);
}

void CharacterSkin::Equip(Costume& costume, bool updateSkin, bool isUpdateCharSize) {
    InitLazy();
    _costumeDict.Put(costume);
    if (updateSkin) UpdateCombinedSkin(false, isUpdateCharSize);
}

void CharacterSkin::EquipChar(const std::vector<engine::Ref<Costume>>& costumes) {
    InitLazy();
    _costumeDict.Clear();
    for (const engine::Ref<Costume>& costume : costumes)
        PutOn(costume.get());
    UpdateCombinedSkin(true, true);
    // Comes after the rebuild, so the profile refreshes with the new outfit already on.
    if (CharacterProfile* profile = FindCharacterProfile(node())) profile->OnOutfitChanged();
}

void CharacterSkin::EquipBase(bool updateSkin) {
    InitLazy();
    _costumeDict.Clear();
    for (const engine::Ref<Costume>& costume : CostumeManager::baseCostume())
        PutOn(costume.get());
    if (updateSkin) UpdateCombinedSkin(true, true);
}

void CharacterSkin::Clear(bool updateSkin) {
    InitLazy();
    _costumeDict.Clear();
    PutOn(_baseSize.get());
    PutOn(_baseSkin.get());
    // One rebuild for the three changes; the size change is tweened.
    if (updateSkin) UpdateCombinedSkin(false, true);
}

void CharacterSkin::Unequip(CostumeType type, bool updateSkin, bool updateBodySize) {
    // The type keeps its entry with nothing in it, and the check avoids adding an entry for a type
    // that was not there. With BodySize taken off, UpdateBodySize finds no costume and the node
    // keeps its scale.
    if (_costumeDict.Has(type)) _costumeDict.Set(type, nullptr);
    if (updateSkin) UpdateCombinedSkin(true, updateBodySize);
}

void CharacterSkin::ColorItem(CostumeType type, engine::Color color) {
    InitLazy();
    _colorDict[type] = color;
    UpdateCombinedSkin(false, true);
}

void CharacterSkin::ColorItems(std::optional<CostumeColors> colors) {
    InitLazy();
    if (!colors) {
        // The tints already on the slots stay until something else colours them.
        _colorDict.clear();
        return;
    }
    _colorDict = std::move(*colors);
    UpdateCombinedSkin(true, true);
}

Costume* CharacterSkin::GetCostume(CostumeType type) const {
    if (type == CostumeType::BodySize) return nullptr;
    return _costumeDict.Get(type);
}

std::vector<std::string> CharacterSkin::GetCostumesString() const {
    std::vector<std::string> names;
    names.reserve(_costumeDict.size());
    // Reads the entries directly rather than through GetCostume, which hides the body size, so
    // that costume can be listed too.
    for (const auto& [type, ref] : _costumeDict.entries())
        if (const Costume* costume = ref.get(); CostumeExtensions::IsValid(costume))
            names.push_back(costume->skin());
    return names;
}

Outfit CharacterSkin::GetRandomCostume(bool isUnlockedRequire, bool isRandomSize,
                                       BodySize size) const {
    Outfit outfit;
    const CostumeManager::Costumes& sizes =
        CostumeManager::GetCostumesByType(CostumeType::BodySize);
    Costume* bodySize = nullptr;
    if (isRandomSize) {
        // A random size is drawn from the unlocked ones whatever isUnlockedRequire says.
        CostumeManager::Costumes open;
        std::copy_if(sizes.begin(), sizes.end(), std::back_inserter(open),
                     [](const engine::Ref<Costume>& c) { return c->isUnlocked(); });
        bodySize = PickUniform(open);
    } else if (const auto index = static_cast<size_t>(size); index < sizes.size()) {
        // The enum value serves as the index, so the catalogue must list the sizes in the enum's
        // order. A value past its end leaves the outfit without a size; the lock is not checked
        // here.
        bodySize = sizes[index].get();
    }
    if (bodySize) outfit.Set(CostumeType::BodySize, bodySize);

    for (const RandomDraw& draw : kRandomDraws) {
        // A coat has to pass two draws: 0.6 passes this one, then 0.4 passes its chance of 0.5,
        // which makes 0.5 * 0.5 = 0.25 overall.
        if (draw.type == CostumeType::Coat && engine::Random::Value() <= kCoatFirstDraw) continue;
        // For a chance of 0.7, a draw of 0.75 leaves the type out and 0.6 goes on to the pick.
        if (engine::Random::Value() > draw.chance) continue;
        const CostumeManager::Costumes& candidates =
            CostumeManager::GetRandomCostumeByType(draw.type);
        Costume* pick = nullptr;
        // Skin tones are picked from the whole list, locked ones included, even with
        // isUnlockedRequire.
        if (draw.type == CostumeType::Skin) {
            pick = PickUniform(candidates);
        } else if (IsTabLocked(draw.type)) {
            continue;
        } else if (isUnlockedRequire) {
            // Shuffles a copy, because the catalogue owns the list. The first open costume after
            // the shuffle is a uniform pick among the open ones; if none is open, the type is left
            // out.
            CostumeManager::Costumes shuffled = candidates;
            std::shuffle(shuffled.begin(), shuffled.end(), engine::Random::Generator());
            const auto open = std::find_if(shuffled.begin(), shuffled.end(),
                                           [](const auto& c) { return c->isUnlocked(); });
            if (open != shuffled.end()) pick = open->get();
        } else {
            pick = PickUniform(candidates);
        }
        if (pick) outfit.Set(draw.type, pick);
    }
    return outfit;
}

// Types are coloured independently, so two may share a colour. Types the outfit lacks get one too,
// which UpdateCombinedSkin passes over. An empty palette gives no colours.
CostumeColors CharacterSkin::GetRandomColor() const {
    CostumeColors colors;
    const std::vector<engine::Color>& palette = CostumeManager::colors();
    if (palette.empty()) return colors;
    for (const CostumeType type : kRandomColorTypes)
        colors[type] = palette[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(palette.size())))];
    return colors;
}

// Needs a view with a rig and does not check for it; UpdateCombinedSkin, its caller, does. The
// range check skips indices the current skeleton does not have.
void CharacterSkin::ColorGroup(SlotGroup group, engine::Color color) {
    std::vector<engine::Slot>& slots = view()->skeleton().slots();
    for (const int slot : _slots[static_cast<size_t>(group)])
        if (static_cast<size_t>(slot) < slots.size())
            slots[static_cast<size_t>(slot)].SetColor(color);
}

void CharacterSkin::UpdateCombinedSkin(bool updateBodySizeImmediately, bool isUpdateCharSize) {
    InitLazy();
    engine::SkeletonView* skeletal = view();
    if (skeletal && skeletal->hasRig()) {
        WearCombinedSkin(*skeletal, HumanSkins(), _skinBase, _skinBases, _costumeDict);
        const Costume* skinTone = GetCostume(CostumeType::Skin);
        // Without a Skin costume the body slots go to white, so the tone of an earlier one does
        // not linger.
        ColorGroup(SlotGroup::Body, skinTone ? skinTone->color() : engine::Color::White());
        for (const auto& [type, color] : _colorDict) {
            const Costume* costume = GetCostume(type);
            const std::optional<SlotGroup> group = ColorGroupOf(type);
            if (!costume || !group) continue;
            // A costume that can't be recoloured sets its group to white: when a red shirt gives
            // way to a fixed one, the red goes, though _colorDict still holds it for the next
            // recolorable shirt.
            ColorGroup(*group, costume->isChangeColor() ? color : engine::Color::White());
        }
    }
    // Outside the rig check, so a node without a skeletal view is scaled as well.
    if (isUpdateCharSize) UpdateBodySize(updateBodySizeImmediately);
}

void CharacterSkin::UpdateBodySize(bool updateImmediately) {
    // Asks _costumeDict directly, since GetCostume returns nullptr for BodySize.
    const Costume* bodySize = _costumeDict.Get(CostumeType::BodySize);
    if (!bodySize) return;
    const std::optional<float> scale = ScaleOf(bodySize->size());
    if (!scale) return;
    if (updateImmediately) {
        _tween.Kill();
        transform().SetLocalScale({*scale, *scale, *scale});
        return;
    }
    // A running tween would go on writing its old target over the new one. InOutBack overshoots,
    // so the scale briefly leaves the range between the old and new size.
    _tween.Kill();
    _tween =
        engine::Tweens::Scale(node(), *scale, kSizeTweenSeconds).SetEase(engine::Ease::InOutBack);
}

}  // namespace game
