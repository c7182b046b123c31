/*
 * Drives a scene change as a four-state machine moved on by timers and by the load itself. Load
 * activates the node and enters FadeIn, which starts a held-back load; a timer then releases it,
 * LoadingCheck polls for its end from Update, and a second timer returns to Idle. _sceneAsync is
 * held from FadeIn until FadeOut starts, and _tween is the single timer. Construct must run before
 * Load, since it registers the states.
 */
#include "game/navigation/scene_loader.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/clip_player.h"
#include "game/navigation/v_factory.h"

namespace game {

void SceneLoader::Construct() {
    _animator = node().GetComponentInChildren<engine::ClipPlayer>(true);
    if (engine::ClipPlayer* cover = _animator.get()) {
        // Real time, like the timers: the cover keeps pace with them while game time is paused.
        cover->SetUnscaledTime(true);
        for (const engine::Clip& clip : cover->clips()) {
            // Speed is clip length over wanted duration: a 1 second clip meant to last 0.5 seconds
            // plays at 2. A clip that is not found leaves its speed at 1.
            if (clip.name == s_fadeIn)
                _fadeInAnimSpeed = clip.length / VFactory::sceneTransitionFadeInDuration();
            else if (clip.name == s_fadeOut)
                _fadeOutAnimSpeed = clip.length / VFactory::sceneTransitionFadeOutDuration();
        }
    } else {
        engine::Log::Warning("SceneLoader: no ClipPlayer below '" + node().name() +
                             "'; scenes change without a cover");
    }
    _stateMachine.AddState(State::FadeIn, [this] { FadeInStart(); });
    _stateMachine.AddState(State::Loading, {}, [this] { LoadingCheck(); });
    _stateMachine.AddState(State::FadeOut, [this] { FadeOutStart(); });
    _stateMachine.AddState(State::Idle, [this] { IdleStart(); });
    // Must follow the AddState calls, as entering Idle runs IdleStart, which switches the node
    // off.
    _stateMachine.ChangeState(State::Idle);
}

void SceneLoader::Load(int sceneIndex) {
    if (state() != State::Idle) {
        engine::Log::Warning("SceneLoader: a scene change is running; build index " +
                             std::to_string(sceneIndex) + " is not loaded");
        return;
    }
    // The node is switched on so that Update can run the Loading state, and _sceneIndex is set
    // before FadeInStart reads it.
    node().SetActive(true);
    _sceneIndex = sceneIndex;
    _stateMachine.ChangeState(State::FadeIn);
}

void SceneLoader::Reload() {
    Load(world().System<engine::SceneManager>().activeSceneBuildIndex());
}

SceneLoader::State SceneLoader::state() const {
    // Without a current state, as before Construct, the loader counts as Idle.
    return _stateMachine.CurrentState().value_or(State::Idle);
}

void SceneLoader::Update() {
    _stateMachine.Update();
}

void SceneLoader::OnDestroy() {
    _tween.Kill();
    // A load held back forever would hold back every later one behind it.
    if (_sceneAsync) _sceneAsync->SetAllowSceneActivation(true);
}

void SceneLoader::FadeInStart() {
    _sceneAsync = world().System<engine::SceneManager>().LoadSceneAsync(
        _sceneIndex, engine::LoadSceneMode::Single);
    if (_sceneAsync->isDone()) {
        // No such scene (the scene manager has logged why): the cover never comes up.
        _stateMachine.ChangeState(State::Idle);
        return;
    }
    // Keeps the next scene from replacing this one while the cover is still coming up.
    _sceneAsync->SetAllowSceneActivation(false);
    PlayCover(s_fadeIn, _fadeInAnimSpeed);
    // With a 0.5 second fade and a 0.2 second load duration, the scene is allowed in after 0.7
    // seconds; if it is still building then, Loading waits for it.
    StartTimer(VFactory::sceneTransitionFadeInDuration() + VFactory::sceneTransitionLoadDuration(),
               [this] {
                   _stateMachine.ChangeState(State::Loading);
                   _sceneAsync->SetAllowSceneActivation(true);
               });
}

void SceneLoader::LoadingCheck() {
    // Done also when the scene failed to load: the player stays, and the cover goes down.
    if (_sceneAsync->isDone()) _stateMachine.ChangeState(State::FadeOut);
}

void SceneLoader::FadeOutStart() {
    // The load is over, so OnDestroy has nothing left to release.
    _sceneAsync.reset();
    PlayCover(s_fadeOut, _fadeOutAnimSpeed);
    StartTimer(VFactory::sceneTransitionFadeOutDuration(),
               [this] { _stateMachine.ChangeState(State::Idle); });
}

void SceneLoader::IdleStart() {
    _tween.Kill();
    _sceneAsync.reset();
    node().SetActive(false);
}

void SceneLoader::PlayCover(std::string_view clip, float speed) {
    engine::ClipPlayer* cover = _animator.get();
    if (!cover) return;
    cover->SetSpeed(speed);
    cover->Play(clip);
}

void SceneLoader::StartTimer(float seconds, std::function<void()> fired) {
    // One timer at a time: a leftover one could otherwise change the state in the middle of a
    // later step.
    _tween.Kill();
    _tween = engine::Tweens::DelayedCall(seconds, std::move(fired), true).SetTarget(*this);
}

REGISTER_COMPONENT(SceneLoader);
REGISTER_ENUM(SceneLoader::State, {"Idle", SceneLoader::State::Idle},
              {"FadeIn", SceneLoader::State::FadeIn}, {"Loading", SceneLoader::State::Loading},
              {"FadeOut", SceneLoader::State::FadeOut});

}  // namespace game
