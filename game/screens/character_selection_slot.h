#pragma once
// One slot of the character selection carousel: a preview of one of the player's characters, the
// create-new sign of an empty slot, or the advertisement sign of the locked last slot. The centred
// slot stands raised.
//
//   {"type": "CharacterSelectionISlot", "character": "@Root/Character/Character",
//    "btn": "@Button/Button", "objCreateNew": "@Root/CreateNew", "objAds": "@Root/Ads",
//    "rootChar": "@Root/RectTransform", "showDuration": 0.5, "hideDuration": 0.2}
//
// A tap on a slot that is not centred asks for it to be centred; on the centred one it opens the
// dress-up screen for that character, or, on the locked slot, offers the rewarded advertisement
// that unlocks it.

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "game/framework/mono_cached.h"

namespace engine {
class Button;
class FieldReader;
class Node;
class RectTransform;
}  // namespace engine

namespace game {

class Character;
class CharacterData;

class CharacterSelectionISlot final : public MonoCached {
public:
    // The raised anchor of the preview's rectangle.
    static constexpr float kRaisedAnchorY = 0.22f;
    // The rewarded placement of the locked slot and the parameter it is logged with.
    static constexpr const char* kUnlockPlacement = "UnlockCharacterSlot";
    static constexpr const char* kUnlockParameter = "slot_unlock";

    // Shows the record's character at slot index; isLast makes it the locked slot.
    void Construct(const CharacterData& record, int index, bool isLast);
    void Raise();
    void Lower();
    // Lowers at once, without a tween.
    void LowerNow();

    [[nodiscard]] int index() const { return _index; }
    [[nodiscard]] bool isLast() const { return _isLast; }
    [[nodiscard]] bool canBeSelected() const { return _canBeSeleted; }
    void SetCanBeSelected(bool centred) { _canBeSeleted = centred; }
    // True while the unlock advertisement it asked for has not answered.
    [[nodiscard]] bool waitingForAd() const { return _waitingForAd; }
    [[nodiscard]] Character* character() const;
    [[nodiscard]] engine::Button* btn() const;

    // Reads "character", "btn", "objCreateNew", "objAds", "rootChar", "showDuration" and
    // "hideDuration".
    static void ReadFields(CharacterSelectionISlot& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
    void AskUnlock();
    void OnUnlocked();
    void MoveRoot(float anchorY, float duration);

    engine::Ref<Character> _character;
    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::Node> _objCreateNew;
    engine::Ref<engine::Node> _objAds;
    engine::Ref<engine::RectTransform> _rootChar;
    float _showDuration = 0.5f;
    float _hideDuration = 0.2f;

    int _index = 0;
    bool _isLast = false;
    bool _canBeSeleted = false;
    bool _waitingForAd = false;
    engine::Tween _tween;
    engine::Ref<engine::Button> _subscribed;
    engine::SignalToken _clickToken = 0;
};

}  // namespace game
