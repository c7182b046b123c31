#pragma once
// The root component of every popup template (next to a canvas group): the popup stacks itself
// above the open popups when it is made, plays its opening transitions (the UIPopupTransition
// components on its root, together, on real time), and when closed plays them backwards and
// destroys its node. Open popups through UIPopupHelper::Create.
//
//   {"type": "UIPopupBehaviour", "openDuration": 0.3, "closeDuration": 0.2, "allowClose": true}
//
// Only the top popup reacts: it alone is enabled, with its canvas group interactable, and hears
// the back key (closing with the click sound) and its background taps; the popups under it wait,
// disabled, until every popup above them is destroyed. A popup is opening (close requests are
// dropped), open, closing (its transitions run backwards; nothing reacts) or destroyed (out of the
// stack, wherever in it).
//
// While the top popup is closing no popup reacts; the one below becomes active when it is
// destroyed, at the end of that frame.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/tween/sequence.h"
#include "game/framework/mono_cached.h"

namespace engine {
class CanvasGroup;
class FieldReader;
}  // namespace engine

namespace game {

class UIPopupBehaviour : public MonoCached {
public:
    // How many popups are open (opening, open or closing), and the top one (nullptr when none).
    [[nodiscard]] static int popupCount();
    [[nodiscard]] static UIPopupBehaviour* top();

    [[nodiscard]] float openDuration() const { return _openDuration; }
    [[nodiscard]] float closeDuration() const { return _closeDuration; }
    // Whether the back key, Close() and a background tap may close it.
    [[nodiscard]] bool allowClose() const { return _allowClose; }
    void SetAllowClose(bool allow) { _allowClose = allow; }
    [[nodiscard]] engine::CanvasGroup* canvasGroup() const;

    // Closes it unless allowClose is false; ForceClose closes it either way. Both are dropped
    // while a transition runs.
    void Close();
    void ForceClose();
    // This is the popup that reacts now: the top one, not in a transition's closing and not
    // covered.
    [[nodiscard]] bool isReacting() const;
    // Its opening or closing transition is running.
    [[nodiscard]] bool isTransitioning() const;

    engine::Signal<> onShow;    // the opening has finished
    engine::Signal<> onClose;   // closing starts
    engine::Signal<> onClosed;  // the popup is being destroyed

    // Reads "openDuration", "closeDuration" (seconds, 0 or more) and "allowClose"; subclasses'
    // loaders call it first.
    static void ReadFields(UIPopupBehaviour& self, const engine::FieldReader& in);

protected:
    // Stacks the popup above the others and starts its opening. Subclasses call it first.
    void Awake() override;
    void Update() override;
    // Takes the popup out of the stack and wakes the one below when it was the top.
    void OnDestroy() override;

private:
    void BuildOpening();
    void Opened();
    // Starts closing; false when a transition runs or it is closing already.
    bool RunCloseSteps();
    void SetReacting(bool reacting);
    // Lets the top popup react again, unless it is closing.
    static void WakeTop();

    static inline std::vector<engine::Ref<UIPopupBehaviour>> s_popupStack;

    float _openDuration = 0.2f;
    float _closeDuration = 0.2f;
    bool _allowClose = true;
    bool _closing = false;
    // The opening's length at normal speed: openDuration for transitions, 1 for the pause.
    float _timelineSeconds = 1;
    engine::Sequence _sequence;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace game
