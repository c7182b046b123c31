#include "game/sdk/placeholder_ad_card.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

void PlaceholderAdCard::Begin(float seconds, OnFinished onFinished) {
    _onFinished = std::move(onFinished);
    _secondsLeft = seconds;
    _counting = true;
    ShowSecondsLeft();
}

void PlaceholderAdCard::Dismiss() {
    _onFinished = nullptr;
    _counting = false;
    TakeAway();
}

void PlaceholderAdCard::Awake() {
    UIPopupBehaviour::Awake();
    if (_btnClose) _btnClose->onClick.Add([this] { Finish(false); });
    // The back key and any other close are an early close.
    onClose.Add([this] { Finish(false); });
}

void PlaceholderAdCard::Update() {
    UIPopupBehaviour::Update();
    if (!_counting) return;
    // Real time: a paused or slowed game does not stretch the advertisement.
    _secondsLeft -= world().time().unscaledDeltaTime;
    if (_secondsLeft <= 0) {
        _secondsLeft = 0;
        Finish(true);
        return;
    }
    ShowSecondsLeft();
}

void PlaceholderAdCard::OnDestroy() {
    if (!world().isQuitting()) Finish(false);
    UIPopupBehaviour::OnDestroy();
}

void PlaceholderAdCard::Finish(bool ranToEnd) {
    _counting = false;
    // Taken before the call, so whatever it starts cannot hear this card again.
    OnFinished finished = std::exchange(_onFinished, nullptr);
    if (!finished) return;
    TakeAway();
    finished(ranToEnd);
}

void PlaceholderAdCard::TakeAway() {
    // A close is dropped while the opening still plays: then the card goes at once.
    if (isTransitioning() || node().isDestroying()) {
        node().Destroy();
    } else {
        ForceClose();
    }
}

void PlaceholderAdCard::ShowSecondsLeft() {
    if (_txtCountdown)
        _txtCountdown->SetText(std::to_string(static_cast<int>(std::ceil(_secondsLeft))));
}

void PlaceholderAdCard::ReadFields(PlaceholderAdCard& self, const engine::FieldReader& in) {
    UIPopupBehaviour::ReadFields(self, in);
    in("txtCountdown", self._txtCountdown);
    in("btnClose", self._btnClose);
}

REGISTER_COMPONENT(PlaceholderAdCard, &PlaceholderAdCard::ReadFields);

}  // namespace game
