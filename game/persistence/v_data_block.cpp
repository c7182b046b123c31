/*
 * Delays block saves until the world's own pause or quit signal, through handlers that remove
 * themselves, and keeps the list of block types a reset must forget.
 */
#include "game/persistence/v_data_block.h"

#include <algorithm>
#include <memory>

#include "engine/core/signal.h"
#include "engine/core/world.h"

namespace game::internal {
namespace {

// Adds a handler that runs `save` at the signal's next raise, and only then.
template <class... Args>
void AtNextRaise(engine::Signal<Args...>& signal, void (*save)()) {
    // Shared because the handler needs the token that Add returns only after the handler has been
    // made.
    auto token = std::make_shared<engine::SignalToken>();
    *token = signal.Add([&signal, token, save](Args...) {
        signal.Remove(*token);
        save();
    });
}

std::vector<LoadedBlocks::Forget>& Registered() {
    static std::vector<LoadedBlocks::Forget> forgets;
    return forgets;
}

}  // namespace

void AfterPauseIsTold(void (*save)()) {
    if (engine::World* world = engine::World::Current())
        return AtNextRaise(world->onApplicationPause, save);
    save();
}

void AfterQuitIsTold(void (*save)()) {
    if (engine::World* world = engine::World::Current())
        return AtNextRaise(world->onApplicationQuit, save);
    save();
}

void LoadedBlocks::Add(Forget forget) {
    auto& forgets = Registered();
    // A type comes here again each time its block is made anew after being forgotten.
    if (std::find(forgets.begin(), forgets.end(), forget) == forgets.end())
        forgets.push_back(forget);
}

void LoadedBlocks::ForgetAll() {
    for (Forget forget : Registered())
        forget();
}

}  // namespace game::internal
