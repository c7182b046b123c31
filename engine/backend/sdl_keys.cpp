/*
 * Turns an SDL keycode into the engine's key in two stages: a switch for the keys that stand
 * alone, then three runs of consecutive codes tried in turn, with nothing returned when none of
 * them holds the key.
 */
#include "engine/backend/sdl_keys.h"

namespace engine {
namespace {

// Keys that come in runs, SDL's and ours in the same order.
std::optional<Key> InRun(SDL_Keycode key, SDL_Keycode first, SDL_Keycode last, Key firstKey) {
    if (key < first || key > last) return std::nullopt;
    // Needs the engine's enumerators to be consecutive as well: SDLK_c is 2 past SDLK_a, so it
    // becomes the key 2 past Key::A.
    return static_cast<Key>(static_cast<int>(firstKey) + (key - first));
}

}  // namespace

std::optional<Key> KeyFromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        default:
            break;
    }
    if (auto k = InRun(key, SDLK_a, SDLK_z, Key::A)) return k;
    if (auto k = InRun(key, SDLK_0, SDLK_9, Key::Digit0)) return k;
    return InRun(key, SDLK_F1, SDLK_F12, Key::F1);
}

}  // namespace engine
