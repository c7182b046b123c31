#pragma once
// The full-screen card the desktop back end shows in place of an advertisement: a friendly
// picture saying it stands for one, a countdown on real time and a close button.
//
//   card->Begin(10, [](bool ranToEnd) { ... });
//
// The card reports once: true when the countdown ran to its end (it then closes itself), false
// when it was closed early (its button, the back key) or destroyed before either. Quitting the
// app reports nothing: whoever asked may be gone already.
//
//   {"type": "PlaceholderAdCard", "txtCountdown": "@Badge/Count/Text", "btnClose": "@Close/Button"}

#include <functional>

#include "engine/core/object.h"
#include "game/ui/ui_popup_behaviour.h"

namespace engine {
class Button;
class FieldReader;
class Text;
}  // namespace engine

namespace game {

class PlaceholderAdCard final : public UIPopupBehaviour {
public:
    using OnFinished = std::function<void(bool ranToEnd)>;

    void Begin(float seconds, OnFinished onFinished);
    // Takes the card away at once without reporting (its owner has answered already).
    void Dismiss();

    // Real seconds left on the countdown.
    [[nodiscard]] float secondsLeft() const { return _secondsLeft; }

    static void ReadFields(PlaceholderAdCard& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Finish(bool ranToEnd);
    void TakeAway();
    void ShowSecondsLeft();

    engine::Ref<engine::Text> _txtCountdown;
    engine::Ref<engine::Button> _btnClose;
    OnFinished _onFinished;
    float _secondsLeft = 0;
    bool _counting = false;
};

}  // namespace game
