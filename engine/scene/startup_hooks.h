#pragma once
// Functions that run once per world, right after its first scene has loaded: after that scene's
// components woke (Awake, OnEnable) and sceneLoaded was raised, before any of them starts.
//
//   REGISTER_STARTUP_HOOK(SetUpFrameRate);   // void SetUpFrameRate(engine::World&)
//
// Order: the hooks registered with the macro, in registration order, then those the app added to
// the world's SceneManager (AddStartupHook), in the order added. Registrations in different
// files come in link order, which is not fixed, so no hook may rely on another having run.

#include <functional>
#include <vector>

namespace engine {

class World;

class StartupHooks {
public:
    using Hook = std::function<void(World&)>;

    static bool Register(Hook hook);
    [[nodiscard]] static const std::vector<Hook>& registered();
};

}  // namespace engine

#define PLAYTOWN_HOOK_CONCAT_INNER(a, b) a##b
#define PLAYTOWN_HOOK_CONCAT(a, b) PLAYTOWN_HOOK_CONCAT_INNER(a, b)
#define REGISTER_STARTUP_HOOK(...)                                                     \
    [[maybe_unused]] static const bool PLAYTOWN_HOOK_CONCAT(s_startupHook, __LINE__) = \
        ::engine::StartupHooks::Register(__VA_ARGS__)
