#pragma once
// The dress scene itself: its back button returns to the scene the player came from (the city
// map when none is remembered), a request from a room or the city opens the dress-up screen at
// once, and the city music plays while the scene is open.
//
//   {"type": "DressSceneManager", "buttonBack": "@Canvas/Back/Button"}

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/audio/audio_script_ref.h"
#include "game/framework/mono_cached.h"

namespace engine {
class Button;
class FieldReader;
}  // namespace engine

namespace game {

class DressSceneManager final : public MonoCached {
public:
    // The build index back goes to when no scene is remembered: the city map.
    static constexpr int kDefaultSceneIndex = 1;

    void Back();

    static void ReadFields(DressSceneManager& self, const engine::FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Button> buttonBack;
    AudioScriptRef _audioScript;
    engine::SignalToken _backToken = 0;
    bool _leaving = false;
};

}  // namespace game
