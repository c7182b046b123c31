#pragma once
// A tab of the character menu: one row of the character selection bar (0 babies, 1 teens,
// 2 adults, 3 the player's own characters). The chosen tab grows wider and shows its selected
// icon; the one chosen before shrinks back.
//
//   {"type": "CharacterMenuItem", "rectTransform": "@RectTransform", "objectTrans": "@Icon/Image",
//    "textureChange": "ui/select_tab_adult_on", "button": "@Button", "index": 2}

#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/tween/tween.h"
#include "game/framework/game_events.h"
#include "game/framework/mono_cached.h"

namespace engine {
class Button;
class FieldReader;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class CharacterMenuItem final : public MonoCached {
public:
    static constexpr int kUserCharacters = 3;
    static constexpr float kGrowth = 1.2f;
    static constexpr float kGrowSeconds = 0.2f;

    // Shows this tab's row of the selection bar and makes it the chosen tab.
    void OnItemClick();
    // Sets the tab's row; the click is already wired to its button.
    void SetIndex(int index) { _index = index; }

    [[nodiscard]] int index() const { return _index; }
    [[nodiscard]] bool isClicked() const { return _isClicked; }

    // Reads "rectTransform", "objectTrans", "textureChange", "button" and "index".
    static void ReadFields(CharacterMenuItem& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnMenuItemClick(const EventCharacterMenuItemClick& event);
    void Resize(float growth);

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> objectTrans;
    std::string textureChange;
    std::string originalTexture;
    engine::Ref<engine::Button> _button;
    int _index = 0;
    float _firstSizeDeltaX = 0;
    bool _isClicked = false;
    bool _started = false;

    engine::Tween _tweenWidth;
    engine::Tween _tweenIcon;
    engine::Ref<engine::Button> _subscribed;
    engine::SignalToken _clickToken = 0;
};

}  // namespace game
