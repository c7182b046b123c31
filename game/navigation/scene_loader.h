#pragma once
// The persistent transition object's component: changes scene behind a fading cover. It fades the
// cover in while the next scene builds in the background, lets that scene replace the current one
// once the cover has been fully shown for a moment, then fades the cover out.
//
//   Idle --Load--> FadeIn --timer--> Loading --scene activated--> FadeOut --timer--> Idle
//
// The cover is the first ClipPlayer below the object's root, with the clips "FadeIn" and
// "FadeOut"; each plays at the speed that makes it last its duration in VFactory, on real time, as
// do the timers, so a paused game does not stall a transition. The node is active only while a
// transition runs. Reached through SceneLoaderHelper, which makes it from VFactory's template.
//
// A transition always ends in Idle with the cover down: a request for a scene that cannot load
// logs one line and leaves the player where they are; a request while a transition runs is
// ignored (one log line), so the first target wins.

#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/clip_player.h"
#include "game/framework/mono_cached.h"
#include "game/framework/state_machine.h"

namespace engine {
class SceneLoadOperation;
}  // namespace engine

namespace game {

class SceneLoader : public MonoCached {
public:
    enum class State : int {
        Idle = 0,
        FadeIn = 1,
        Loading = 2,
        FadeOut = 3,
    };

    // The names of the cover's two clips.
    static constexpr std::string_view s_fadeIn = "FadeIn";
    static constexpr std::string_view s_fadeOut = "FadeOut";

    // Finds the cover, sets the clips' speeds from VFactory, builds the state machine and enters
    // Idle (which deactivates the node).
    void Construct();
    // Changes to the scene at this build index, unless a transition is running.
    void Load(int sceneIndex);
    // Loads the active scene again.
    void Reload();

    [[nodiscard]] State state() const;
    [[nodiscard]] engine::ClipPlayer* animator() const { return _animator.get(); }
    [[nodiscard]] float fadeInAnimSpeed() const { return _fadeInAnimSpeed; }
    [[nodiscard]] float fadeOutAnimSpeed() const { return _fadeOutAnimSpeed; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void FadeInStart();
    void LoadingCheck();
    void FadeOutStart();
    void IdleStart();
    // Plays one of the cover's clips at its speed; without a cover nothing shows.
    void PlayCover(std::string_view clip, float speed);
    // Starts the real-time timer, replacing the running one.
    void StartTimer(float seconds, std::function<void()> fired);

    float _fadeInAnimSpeed = 1;
    float _fadeOutAnimSpeed = 1;
    int _sceneIndex = -1;
    std::shared_ptr<engine::SceneLoadOperation> _sceneAsync;
    engine::Ref<engine::ClipPlayer> _animator;
    StateMachine<State> _stateMachine;
    engine::Tween _tween;
};

}  // namespace game
