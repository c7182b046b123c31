#pragma once
// SDL's keys as the engine's: letters, digits, arrows, function keys and the few named ones.
// Android's back button (AC_BACK) is Escape, the engine's back key.

#include <optional>

#include <SDL.h>

#include "engine/input/key.h"

namespace engine {

// The engine key of an SDL key, or nothing for a key the engine does not report.
[[nodiscard]] std::optional<Key> KeyFromSdl(SDL_Keycode key);

}  // namespace engine
