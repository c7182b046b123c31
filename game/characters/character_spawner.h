#pragma once
// The selection bar's characters, in four rows: babies, teens and adults (the default characters
// by body size) and the player's own characters. One second after the first frame (real time)
// it fills the rows, leaving out characters already in the room, and it keeps them laid out:
// neighbours `spacing` apart, centred on the row. Tab selections show one row; a character
// dropped back on the bar returns to its row, which is shown alone.
//
// Designer fields: "rootBaby", "rootTeen", "rootAdult", "rootUser" (the rows' nodes, whose
// children are their characters), "character" (the template every bar character is made from:
// a CharacterProfile on its root, a CharacterSkin on it or below), "spacing".

#include <set>

#include "engine/core/object.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/characters/body_size.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"

namespace engine {
class Node;
}

namespace game {

class CharacterProfile;
class CharacterSkin;

class CharacterSpawner : public MonoCached {
public:
    static constexpr float kStartDelaySeconds = 1;
    static constexpr float kLayoutSeconds = 0.5f;
    static constexpr float kRowDepth = -20;
    static constexpr int kBarDrawingOrder = 1100;

    // Fills the rows now (the delayed start calls this).
    void CreateCharactersDefault();
    void CreateUserCharacters();

    [[nodiscard]] int characterBabyAmount() const { return _characterBabyAmount; }
    [[nodiscard]] int characterTeenAmount() const { return _characterTeenAmount; }
    [[nodiscard]] int characterAdultAmount() const { return _characterAdultAmount; }
    [[nodiscard]] engine::Node* rootBaby() const { return _rootBaby.get(); }
    [[nodiscard]] engine::Node* rootTeen() const { return _rootTeen.get(); }
    [[nodiscard]] engine::Node* rootAdult() const { return _rootAdult.get(); }
    [[nodiscard]] engine::Node* rootUser() const { return _rootUser.get(); }
    [[nodiscard]] float spacing() const { return _spacing; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend struct CharacterSpawnerFields;

    void OnTabSelection(const EventCharacterTabSelection& event);
    void OnTabSelectionEnd(const EventCharacterTabSelectionEnd& event);
    void OnCharacterStack(const EventCharacterStack& event);

    // The row of a body size, or nullptr for a number that is no size.
    [[nodiscard]] engine::Node* RowOf(int bodySize) const;
    // A new bar character from the template, under parent (nullptr: a root).
    [[nodiscard]] engine::Node* Create(engine::Node* parent);
    // The non-zero ids of the characters standing in the room (not on this bar).
    [[nodiscard]] std::set<int> IdsInRoom() const;
    // Places the row's children side by side, at once or tweened.
    void Layout(engine::Node& row, bool immediately);

    engine::Ref<engine::Node> _rootBaby;
    engine::Ref<engine::Node> _rootTeen;
    engine::Ref<engine::Node> _rootAdult;
    engine::Ref<engine::Node> _rootUser;
    engine::Template _character;
    float _spacing = 2;
    int _characterBabyAmount = 0;
    int _characterTeenAmount = 0;
    int _characterAdultAmount = 0;
    engine::Tween _startCall;
};

}  // namespace game
