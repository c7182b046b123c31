#include "game/framework/splash_scene.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_manager.h"
#include "game/sdk/vantle_ads_sdk.h"
#include "game/sdk/vantle_app_open_manager.h"
#include "game/sdk/vantle_sdk.h"

namespace game {

void SplashScene::GameInit() {
    _initComplete = true;
}

void SplashScene::Start() {
    // First-open time, play count, log service, attribution, analytics with remote
    // configuration, ads.
    VantleSdk::RuntimeInit(world());
    VantleAdsSdk::InitAds();  // does nothing when the start-up above made the back end already
    StartTask(WaitLoading());
    GameInit();
}

void SplashScene::Update() {
    if (!_loadingComplete || !_initComplete) return;
    // Cleared together, so the next scene is asked for once.
    _loadingComplete = false;
    _initComplete = false;
    auto load = world().System<engine::SceneManager>().LoadSceneAsync(kNextSceneBuildIndex);
    // Runs after the splash is gone, so it holds nothing of it. A failed load logs its own error.
    load->OnCompleted([](const engine::SceneLoadOperation& done) {
        if (!done.succeeded()) return;
        // The first screen is up: the one app-open ad of a start, when the pacing asks for it.
        if (VantleAppOpenManager* appOpen = VantleAppOpenManager::INSTANCE)
            appOpen->CheckShowAppOpenFirst();
        engine::Log::Info("splash: scene " + done.sceneName() + " (build index " +
                          std::to_string(done.buildIndex()) + ") loaded");
    });
}

engine::FrameTask SplashScene::WaitLoading() {
    co_await engine::WaitSeconds{timeLoading};
    _loadingComplete = true;
}

REGISTER_COMPONENT(SplashScene, [](SplashScene& self, const engine::FieldReader& in) {
    in("timeLoading", [&](float seconds) {
        // A negative or endless wait is a designer slip, not a reason to stay on the splash.
        if (!std::isfinite(seconds) || seconds < 0)
            in.Fail("timeLoading", "must be a number of seconds, 0 or more");
        self.timeLoading = seconds;
    });
});

}  // namespace game
