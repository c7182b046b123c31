#pragma once
// How a button of the dress-up grid comes and goes: its picture grows from nothing when it is
// shown and shrinks away, on real time, before its node is switched off.

#include "engine/core/node.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace game {

// Grows `render` from nothing to full size.
[[nodiscard]] engine::Tween PopIn(engine::Node& render, float seconds, engine::Ease ease);
// Shrinks `render` to nothing, then switches it and `button` off.
[[nodiscard]] engine::Tween PopOut(engine::Node& render, engine::Node& button, float seconds);

}  // namespace game
