/*
 * Fills the rows of a selection bar and moves characters back onto it. Start delays the two Create
 * methods; both ask IdsInRoom first, so a character standing in the room is not made twice. Each
 * new character comes from Create, gets its identity through its profile, then its outfit and
 * colours through its skin. After that the bar lives on events: the tab handlers only switch rows
 * on and off, while OnCharacterStack reparents a character, lays out its row and posts tab events
 * that this class handles itself.
 */
#include "game/characters/character_spawner.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "game/characters/character_default_costume_manager.h"
#include "game/characters/character_outfit.h"
#include "game/characters/character_profile.h"
#include "game/characters/character_skin.h"
#include "game/characters/costume.h"
#include "game/framework/static_bus.h"
#include "game/persistence/data_character.h"

namespace game {

struct CharacterSpawnerFields {
    static void Read(CharacterSpawner& self, const engine::FieldReader& in) {
        in("rootBaby", self._rootBaby);
        in("rootTeen", self._rootTeen);
        in("rootAdult", self._rootAdult);
        in("rootUser", self._rootUser);
        in("character", self._character);
        in("spacing", self._spacing);
    }
};

REGISTER_COMPONENT(CharacterSpawner, &CharacterSpawnerFields::Read);

namespace {

// Rows are designer references and may be unset; such a row is passed over.
void SetRowActive(const engine::Ref<engine::Node>& row, bool active) {
    if (engine::Node* node = row.get()) node->SetActive(active);
}

}  // namespace

// Subscribes before the rows are filled, so tab events arriving during the start delay already
// switch them. Each subscription has its counterpart in OnDestroy.
void CharacterSpawner::Awake() {
    StaticBus<EventCharacterTabSelection>::Subscribe<&CharacterSpawner::OnTabSelection>(*this);
    StaticBus<EventCharacterTabSelectionEnd>::Subscribe<&CharacterSpawner::OnTabSelectionEnd>(
        *this);
    StaticBus<EventCharacterStack>::Subscribe<&CharacterSpawner::OnCharacterStack>(*this);
}

void CharacterSpawner::Start() {
    _startCall = engine::Tweens::DelayedCall(
                     kStartDelaySeconds,
                     [this] {
                         // The default characters come first, but the order does not affect the id
                         // checks, since IdsInRoom leaves out whatever stands on the bar.
                         CreateCharactersDefault();
                         CreateUserCharacters();
                     },
                     true)
                     .SetTarget(*this);
}

void CharacterSpawner::OnDestroy() {
    StaticBus<EventCharacterTabSelection>::Unsubscribe<&CharacterSpawner::OnTabSelection>(*this);
    StaticBus<EventCharacterTabSelectionEnd>::Unsubscribe<&CharacterSpawner::OnTabSelectionEnd>(
        *this);
    StaticBus<EventCharacterStack>::Unsubscribe<&CharacterSpawner::OnCharacterStack>(*this);
    // The delayed call captures this, so it must not fire once the component is gone.
    _startCall.Kill();
}

engine::Node* CharacterSpawner::RowOf(int bodySize) const {
    switch (static_cast<BodySize>(bodySize)) {
        case BodySize::Small:
            return _rootBaby.get();
        case BodySize::Medium:
            return _rootTeen.get();
        case BodySize::Large:
            return _rootAdult.get();
    }
    return nullptr;
}

// Returns nullptr when the template is missing or could not be instantiated; callers then skip
// that character and go on.
engine::Node* CharacterSpawner::Create(engine::Node* parent) {
    if (!_character.valid()) {
        engine::Log::Error("CharacterSpawner: no character template");
        return nullptr;
    }
    engine::Node* made = world().System<engine::SceneManager>().Instantiate(_character, parent);
    if (!made) return nullptr;
    if (CharacterProfile* profile = FindCharacterProfile(*made))
        profile->SetDrawingOrder(kBarDrawingOrder);
    return made;
}

std::set<int> CharacterSpawner::IdsInRoom() const {
    std::set<int> ids;
    // Being on the bar means sitting under one of the four rows, whether or not that row is shown.
    const auto onBar = [this](const engine::Node& node) {
        for (const engine::Ref<engine::Node>* row :
             {&_rootBaby, &_rootTeen, &_rootAdult, &_rootUser})
            if (const engine::Node* root = row->get(); root && node.IsChildOf(*root)) return true;
        return false;
    };
    for (CharacterProfile* profile : world().FindComponents<CharacterProfile>(true)) {
        // The lookup yields the profile interface, so a cast to the component is needed to reach
        // its node.
        const auto* component = dynamic_cast<const engine::Component*>(profile);
        // Id 0 stands for no identity and is left out, otherwise one unnumbered character would
        // block the others.
        if (profile->id() != 0 && component && !onBar(component->node())) ids.insert(profile->id());
    }
    return ids;
}

// Call it once: characters on the bar do not count as in use, so a second call would make them
// again and raise the amounts further.
void CharacterSpawner::CreateCharactersDefault() {
    std::set<int> inUse = IdsInRoom();
    // CreateUserCharacters handles these records under the same ids, so a default character with
    // such an id would appear twice.
    for (const std::shared_ptr<CharacterData>& record : DataCharacter::dataCharacterFreeStyles())
        if (record && record->id() != 0) inUse.insert(record->id());

    const CharacterDefaultCostumeManager* defaults = CharacterDefaultCostumeManager::instance();
    if (!defaults) return;
    for (const CharacterDefault& character : defaults->characterDefaults()) {
        if (inUse.contains(character.id)) {
            engine::Log::Info("da ton tai: " + std::to_string(character.id));
            continue;
        }
        const int size = character.bodySize();
        engine::Node* row = RowOf(size);
        // Left outside every row it would stand about in the room, out of the player's reach.
        if (!row) {
            engine::Log::Warning("CharacterSpawner: default character " +
                                 std::to_string(character.id) + " has no body size row");
            continue;
        }
        engine::Node* made = Create(row);
        if (!made) continue;
        // Set before EquipChar, which ends in the profile's OnOutfitChanged, so that refresh
        // already sees the id.
        if (CharacterProfile* profile = FindCharacterProfile(*made)) profile->SetId(character.id);
        // RowOf has turned away other numbers by now, so the last branch can only be the large
        // size.
        ++(size == 0   ? _characterBabyAmount
           : size == 1 ? _characterTeenAmount
                       : _characterAdultAmount);

        std::vector<engine::Ref<Costume>> costumes;
        CostumeColors colors;
        for (const CostumeConfig& config : character.costumeConfigs) {
            const Costume* costume = config.costume.get();
            if (!costume) continue;
            costumes.push_back(config.costume);
            // When two configs share a type, the later colour wins here, just as the later costume
            // wins in EquipChar, so the pair stays together.
            colors[costume->type()] = config.color;
        }
        if (CharacterSkin* skin = made->GetComponentInChildren<CharacterSkin>(true)) {
            skin->EquipChar(costumes);
            skin->ColorItems(std::move(colors));
        }
    }
    // Placed once the rows are complete, because each position depends on the number of children.
    for (engine::Node* row : {_rootBaby.get(), _rootTeen.get(), _rootAdult.get()})
        if (row) Layout(*row, true);
}

void CharacterSpawner::CreateUserCharacters() {
    engine::Node* row = _rootUser.get();
    if (!row) return;
    std::vector<std::shared_ptr<CharacterData>> records;
    // Custom records without costumes are left out before counting, so they take up no place;
    // freestyle records are kept either way.
    for (const std::shared_ptr<CharacterData>& record : DataCharacter::dataCharacterCustoms())
        if (record && record->costumes()) records.push_back(record);
    for (const std::shared_ptr<CharacterData>& record : DataCharacter::dataCharacterFreeStyles())
        if (record) records.push_back(record);

    const std::set<int> inRoom = IdsInRoom();
    const int n = static_cast<int>(records.size());
    for (int i = 0; i < n; ++i) {
        const std::shared_ptr<CharacterData>& record = records[static_cast<size_t>(i)];
        if (record->id() != 0 && inRoom.contains(record->id())) {
            // Its place stays empty.
            engine::Log::Info("DA ton tai: " + std::to_string(record->id()));
            continue;
        }
        engine::Node* made = Create(row);
        if (!made) continue;
        // Uses the record's index and the full count, skipped records included. With 5 records and
        // a spacing of 2 the places are -4, -2, 0, 2 and 4; if the second is in the room, -2 stays
        // free until Layout next closes the row up.
        made->transform().SetLocalPosition(
            {_spacing * static_cast<float>(i - n / 2), 0, kRowDepth});
        if (CharacterProfile* profile = FindCharacterProfile(*made)) {
            profile->SetCharacterUser(true);
            profile->SetId(record->id());
            profile->SetSkinType(record->skinType());
            profile->SetCharacterData(record);
        }
        if (CharacterSkin* skin = made->GetComponentInChildren<CharacterSkin>(true)) {
            // Needs the skin type set on the profile above, as SetSkinbase reads it from there. It
            // also has to come before Equip, whose rebuild then uses the right base skin.
            skin->SetSkinbase();
            skin->Equip(GetCostumeDictFull(*record), false);
            skin->ColorItems(record->typeWithColor());
        }
    }
}

void CharacterSpawner::Layout(engine::Node& row, bool immediately) {
    // Which rows show is the tabs' choice alone: a row shown at start would stand below the
    // room with its characters' heads in view while the bar is closed.
    const int n = row.childCount();
    // The halving is a whole-number division, so an even count sits half a step to the left: 4
    // children at a spacing of 2 go to -4, -2, 0 and 2. Inactive children take a place too.
    for (int i = 0; i < n; ++i) {
        engine::Node& child = *row.GetChild(i);
        const engine::Vec3 place{_spacing * static_cast<float>(i - n / 2), 0, kRowDepth};
        if (immediately)
            child.transform().SetLocalPosition(place);
        else
            engine::Tweens::LocalMove(child, place, kLayoutSeconds).SetEase(engine::Ease::Linear);
    }
}

// For a user character the size is ignored and only the user row shows. A size outside 0 to 2
// without that flag hides all four rows.
void CharacterSpawner::OnTabSelection(const EventCharacterTabSelection& event) {
    SetRowActive(_rootBaby, !event.isUserCharacter && event.size == 0);
    SetRowActive(_rootTeen, !event.isUserCharacter && event.size == 1);
    SetRowActive(_rootAdult, !event.isUserCharacter && event.size == 2);
    SetRowActive(_rootUser, event.isUserCharacter);
}

void CharacterSpawner::OnTabSelectionEnd(const EventCharacterTabSelectionEnd& /*event*/) {
    for (const engine::Ref<engine::Node>* row : {&_rootBaby, &_rootTeen, &_rootAdult, &_rootUser})
        SetRowActive(*row, false);
}

void CharacterSpawner::OnCharacterStack(const EventCharacterStack& event) {
    if (!event.characterTransform) return;
    engine::Node& character = event.characterTransform->node();
    const int size = static_cast<int>(event.bodySize);
    engine::Node* row = event.isUserCharacter ? _rootUser.get() : RowOf(size);
    // Without a row the character keeps its parent and place, but the steps below still run.
    if (row) {
        character.SetParent(row);
        // Tweened, so the neighbours slide to their new places instead of jumping.
        Layout(*row, false);
        if (!event.isUserCharacter && size == 0) row->SetActive(false);
    }
    CharacterProfile* profile = FindCharacterProfile(character);
    if (profile) {
        profile->Idle();
        profile->ReleaseHands();
    }
    // The end event goes first because its handler here hides the four rows; posted second, it
    // would hide the row just shown.
    StaticBus<EventCharacterTabSelectionEnd>::Post();
    // The profile's own flag decides which tab opens; the event's flag is used only when the
    // character has no profile.
    StaticBus<EventCharacterTabSelection>::Post(
        {size, profile ? profile->isCharacterUser() : event.isUserCharacter});
}

}  // namespace game
