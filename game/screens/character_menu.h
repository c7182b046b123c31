#pragma once
// The side panel of a location's interface that opens the character selection bar: one tab per
// row of the bar (CharacterMenuItem) and a button that leads to the dress scene to make a new
// character. Closed, only its open button shows.
//
//   {"type": "CharacterMenu", "expandDuration": 0.3, "collapseDuration": 0.2,
//    "expandEase": "OutBack", "collapseEase": "InBack", "btnShow": "@Show/Button",
//    "btnHide": "@Panel/Hide/Button", "background": "@Panel",
//    "btnAddCharacter": "@Panel/Add/Button", "dressScene": "Dress"}
//
// One menu per scene: a second one destroys itself. The add button shows only while the dress
// scene can open.

#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/framework/mono_cached.h"

namespace engine {
class Button;
class FieldReader;
class Node;
}  // namespace engine

namespace game {

class CharacterMenu final : public MonoCached {
public:
    static constexpr const char* kCloseInterstitial = "Btn_Back_Show_List_Character";
    // The row of the selection bar the panel opens on: the adults.
    static constexpr int kOpeningRow = 2;

    // The live menu, or nullptr.
    [[nodiscard]] static CharacterMenu* instance() { return s_instance.get(); }

    // The panel is open or opening.
    [[nodiscard]] bool IsOpened() const;
    void Open();
    void Close();
    // Saves the room and goes to the dress scene, which opens the dress-up screen at once and
    // comes back here.
    void AddCharacter();

    // Reads "expandDuration", "collapseDuration", "expandEase", "collapseEase", "btnShow",
    // "btnHide", "background", "btnAddCharacter" and "dressScene".
    static void ReadFields(CharacterMenu& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Wire(engine::Button* button, engine::SignalToken& token, void (CharacterMenu::*action)());
    void Unwire(engine::Button* button, engine::SignalToken token);
    void OnClosed();

    float expandDuration = 0.3f;
    float collapseDuration = 0.2f;
    engine::Ease expandEase = engine::Ease::OutBack;
    engine::Ease collapseEase = engine::Ease::InBack;
    engine::Ref<engine::Button> btnShow;
    engine::Ref<engine::Button> btnHide;
    engine::Ref<engine::Node> background;
    engine::Ref<engine::Button> btnAddCharacter;
    std::string _dressScene = "Dress";

    bool _wired = false;
    bool _leaving = false;
    engine::SignalToken _showToken = 0;
    engine::SignalToken _hideToken = 0;
    engine::SignalToken _addToken = 0;
    engine::Tween _tweenPanel;
    engine::Tween _tweenAdd;
    engine::Tween _tweenShow;

    static inline engine::Ref<CharacterMenu> s_instance;
};

}  // namespace game
