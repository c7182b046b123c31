#pragma once
// A part of a popup's opening, on the popup's root next to its UIPopupBehaviour: each builds one
// tween that the popup plays, together with the others, forward to open and backwards to close.
// Each tween sets its start at once and lasts openDuration times the transition's ratio.

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace game {

class UIPopupBehaviour;

class UIPopupTransition : public engine::Component {
public:
    // The tween of this part of the opening; an empty handle adds nothing.
    virtual engine::Tween ConstructTransition(UIPopupBehaviour& popup) = 0;
};

}  // namespace game
