/*
 * Turns a click on one of two buttons into an answer for a stored callback. Answer records the
 * choice and starts closing, but the callback runs from onClosed, once the popup is being
 * destroyed. Construct may come after Awake, because the handler reads _onConfirm only when it
 * runs.
 */
#include "game/ui/ui_popup_confirm.h"

#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/field_reader.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

void UIPopupConfirm::Construct(std::string header, std::string content,
                               std::function<void(bool)> onConfirm) {
    if (_txtHeader) _txtHeader->SetText(std::move(header));
    if (_txtContent) _txtContent->SetText(std::move(content));
    _onConfirm = std::move(onConfirm);
}

void UIPopupConfirm::Awake() {
    UIPopupBehaviour::Awake();
    if (_btnYes) _btnYes->onClick.Add([this] { Answer(true); });
    if (_btnNo) _btnNo->onClick.Add([this] { Answer(false); });
    // Not while the app quits: whoever asked may be gone already.
    onClosed.Add([this] {
        if (_onConfirm && !world().isQuitting()) _onConfirm(_confirmed);
    });
}

void UIPopupConfirm::Answer(bool yes) {
    // A tap during a transition closes nothing, so it answers nothing either.
    if (isTransitioning()) return;
    // Stored before closing starts, since the onClosed handler reads it; on other ways of closing
    // it keeps its initial false.
    _confirmed = yes;
    ForceClose();
}

void UIPopupConfirm::ReadFields(UIPopupConfirm& self, const engine::FieldReader& in) {
    // The base loader goes first, as its header asks.
    UIPopupBehaviour::ReadFields(self, in);
    in("txtHeader", self._txtHeader);
    in("txtContent", self._txtContent);
    in("btnYes", self._btnYes);
    in("btnNo", self._btnNo);
}

REGISTER_COMPONENT(UIPopupConfirm, &UIPopupConfirm::ReadFields);

}  // namespace game
