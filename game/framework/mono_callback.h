#pragma once
// The persistent lifecycle hub: re-publishes the engine's per-frame, fixed-step, pause, focus,
// quit and active-scene notifications as events, for code that is not a component (the save
// blocks subscribe to pause and quit).
//
//   MonoCallback::instance()->eventApplicationQuit.Subscribe<&Block::Save>(*this);
//
// Each event is raised with the list of handlers it had when it began (see event.h); raising an
// event with no handlers does nothing.

#include "engine/core/scene.h"
#include "engine/core/signal.h"
#include "game/framework/event.h"
#include "game/framework/mono_singleton.h"

namespace game {

class MonoCallback final : public MonoSingleton<MonoCallback> {
public:
    // Every frame.
    Event<MonoCallback> eventUpdate;
    // Every frame, after every component's Update of that frame.
    Event<MonoCallback> eventLateFrame;
    // When the app quits, once no single-instance component is handed out any more.
    Event<MonoCallback> eventApplicationQuit;
    // pauseStatus: true when paused, false when resumed.
    Event<MonoCallback, bool> eventApplicationPause;
    // hasFocus: true when gained, false when lost.
    Event<MonoCallback, bool> eventApplicationFocus;
    // Every fixed physics step.
    Event<MonoCallback> eventFixedStep;
    // The active scene changed: previous, current.
    Event<MonoCallback, const engine::SceneInfo&, const engine::SceneInfo&> eventActiveSceneChanged;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override { eventUpdate.Raise(); }
    void LateUpdate() override { eventLateFrame.Raise(); }
    void FixedUpdate() override { eventFixedStep.Raise(); }
    void OnApplicationPause(bool pauseStatus) override { eventApplicationPause.Raise(pauseStatus); }
    void OnApplicationFocus(bool hasFocus) override { eventApplicationFocus.Raise(hasFocus); }
    void OnApplicationQuit() override;

private:
    engine::SignalToken _activeSceneChanged = 0;
};

}  // namespace game
