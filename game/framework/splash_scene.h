#pragma once
// The first scene's component: starts the publisher SDK on its first frame, shows the splash for
// at least timeLoading seconds of game time, then loads the scene at build index 1 in the
// background, replacing the splash. It runs this sequence once.

#include "engine/core/component.h"
#include "engine/core/frame_task.h"

namespace game {

class SplashScene : public engine::Component {
public:
    // The build index of the scene that follows the splash (the city: title screen and map).
    static constexpr int kNextSceneBuildIndex = 1;

    // Designer field: the shortest time the splash is shown, in seconds of game time (>= 0).
    float timeLoading = 3.0f;

    // Marks the publisher SDK's start as done.
    void GameInit();

    [[nodiscard]] bool loadingComplete() const { return _loadingComplete; }
    [[nodiscard]] bool initComplete() const { return _initComplete; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::FrameTask WaitLoading();

    bool _loadingComplete = false;
    bool _initComplete = false;
};

}  // namespace game
