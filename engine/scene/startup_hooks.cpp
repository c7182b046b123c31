/*
 * Keeps the registered start-up hooks in one list that SceneManager walks.
 */
#include "engine/scene/startup_hooks.h"

namespace engine {
namespace {

// Static initialisers call Register, so the list is a function static, made on first use.
std::vector<StartupHooks::Hook>& Hooks() {
    static std::vector<StartupHooks::Hook> hooks;
    return hooks;
}

}  // namespace

bool StartupHooks::Register(Hook hook) {
    Hooks().push_back(std::move(hook));
    return true;
}

const std::vector<StartupHooks::Hook>& StartupHooks::registered() {
    return Hooks();
}

}  // namespace engine
