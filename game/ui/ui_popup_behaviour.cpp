/*
 * Runs a popup's life on a static stack and one sequence per popup. Awake silences the popup it
 * covers, pushes itself and builds the sequence; reaching the end calls Opened, and RunCloseSteps
 * takes the sequence back to its start, where the rewind callback destroys the node. OnDestroy
 * then leaves the stack and wakes the popup below, so input passes down only at that point.
 */
#include "game/ui/ui_popup_behaviour.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "game/audio/audio_manager.h"
#include "game/ui/ui_button_base.h"
#include "game/ui/ui_field_checks.h"
#include "game/ui/ui_popup_transition.h"

namespace game {

int UIPopupBehaviour::popupCount() {
    return static_cast<int>(s_popupStack.size());
}

UIPopupBehaviour* UIPopupBehaviour::top() {
    return s_popupStack.empty() ? nullptr : s_popupStack.back().get();
}

void UIPopupBehaviour::Close() {
    if (_allowClose) RunCloseSteps();
}

void UIPopupBehaviour::ForceClose() {
    RunCloseSteps();
}

engine::CanvasGroup* UIPopupBehaviour::canvasGroup() const {
    return _canvasGroup.get();
}

bool UIPopupBehaviour::isReacting() const {
    return isActiveAndEnabled() && !_closing && top() == this && _canvasGroup &&
           _canvasGroup->interactable();
}

bool UIPopupBehaviour::isTransitioning() const {
    return _sequence.IsPlaying();
}

void UIPopupBehaviour::Awake() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = &node().AddComponent<engine::CanvasGroup>();
    _canvasGroup->SetInteractable(false);
    // This must precede the push: top() is still the popup about to be covered, and afterwards it
    // would be this one.
    if (UIPopupBehaviour* covered = top()) covered->SetReacting(false);
    s_popupStack.emplace_back(this);
    // The popup reacts while it is still opening; early close requests are stopped by
    // isTransitioning() in RunCloseSteps.
    SetReacting(true);
    BuildOpening();
}

void UIPopupBehaviour::BuildOpening() {
    _sequence = engine::Tweens::SystemOf(*this).CreateSequence();
    // Auto-kill is off because closing replays this same sequence backwards after it has
    // completed.
    _sequence.SetAutoKill(false)
        .SetUpdate(true)
        .SetTarget(*this)
        .OnComplete([this] { Opened(); })
        .OnRewind([this] { node().Destroy(); });
    const std::vector<UIPopupTransition*> transitions = node().GetComponents<UIPopupTransition>();
    // A zero in either duration selects the pause below, and then no transition is constructed at
    // all.
    if (!transitions.empty() && _openDuration > 0 && _closeDuration > 0) {
        _timelineSeconds = _openDuration;
        for (UIPopupTransition* transition : transitions)
            if (const engine::Tween tween = transition->ConstructTransition(*this))
                _sequence.Join(tween);
        return;
    }
    // No transitions: a one-second pause played at the speed that makes it last openDuration.
    _timelineSeconds = 1;
    _sequence.AppendInterval(_timelineSeconds);
    if (_openDuration <= 0) {
        // Jumping to the end also avoids dividing by a zero duration.
        _sequence.Complete();
    } else {
        // For 0.2 s the scale is 1 / 0.2 = 5, so the one-second pause ends after 0.2 s.
        _sequence.SetTimeScale(1 / _openDuration);
    }
}

void UIPopupBehaviour::Opened() {
    // A popup opened above this one while it was opening keeps it covered.
    if (top() == this && !_closing) SetReacting(true);
    // Listeners are told even when another popup covers this one.
    onShow.Raise();
}

void UIPopupBehaviour::Update() {
    if (_allowClose && isReacting() &&
        world().System<engine::InputSystem>().GetKeyDown(engine::Key::Escape) && RunCloseSteps())
        AudioManager::Play(UIButtonBase::DefaultClickSound(), false);
}

bool UIPopupBehaviour::RunCloseSteps() {
    // Nothing sets _closing back to false, so onClose is raised at most once per popup.
    if (_closing || isTransitioning()) return false;
    _closing = true;
    SetReacting(false);
    onClose.Raise();
    if (_closeDuration <= 0) {
        _sequence.Rewind();  // its rewind destroys the popup
        return true;
    }
    // The transitions, made to last openDuration, or the one-second pause, last closeDuration
    // backwards.
    _sequence.SetTimeScale(_timelineSeconds / _closeDuration);
    // With 0.3 s to open and 0.2 s to close, transitions run back at 0.3 / 0.2 = 1.5 times speed;
    // the pause runs at 1 / 0.2 = 5.
    _sequence.PlayBackwards();
    return true;
}

void UIPopupBehaviour::SetReacting(bool reacting) {
    // Both switches move together, and isReacting() checks both.
    SetEnabled(reacting);
    if (_canvasGroup) _canvasGroup->SetInteractable(reacting);
}

void UIPopupBehaviour::WakeTop() {
    UIPopupBehaviour* now = top();
    if (now && !now->_closing && !now->isDestroying() && !now->world().isQuitting())
        now->SetReacting(true);
}

void UIPopupBehaviour::OnDestroy() {
    const auto self = std::find(s_popupStack.begin(), s_popupStack.end(), this);
    if (self != s_popupStack.end()) {
        // Has to be worked out before erase, which invalidates the iterator.
        const bool wasTop = self + 1 == s_popupStack.end();
        s_popupStack.erase(self);
        // A covered popup leaves the top one as it is.
        if (wasTop) WakeTop();
    }
    // The sequence's callbacks capture this, so it ends with the popup.
    _sequence.Kill();
    onClosed.Raise();
}

void UIPopupBehaviour::ReadFields(UIPopupBehaviour& self, const engine::FieldReader& in) {
    internal::ReadSeconds(in, "openDuration", self._openDuration);
    internal::ReadSeconds(in, "closeDuration", self._closeDuration);
    in("allowClose", self._allowClose);
}

REGISTER_COMPONENT(UIPopupBehaviour, &UIPopupBehaviour::ReadFields);

}  // namespace game
