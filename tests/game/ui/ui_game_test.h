#pragma once
// The game UI tests' world: one 1280x720 canvas (the popup root), a finger and the back key, and
// the templates of tests/game/ui/data loaded through the scene loader:
//
//   popups/panel    400x300 at the centre: a dimming background, scale from 0.3 (linear) and
//                   fade, 0.2 s each way; an "Ok" button 80 units below its centre
//   popups/corner   200x150 at (400, 150), no background: slides down from (400, 500),
//                   0.2 s in, 0.4 s out
//   popups/plain    200x150 at (-400, 150), no transitions: 0.2 s in, 0.4 s out
//   popups/instant  200x100 at (0, 300): opens and closes at once
//   popups/locked   300x200 at the centre with a background; allowClose false
//   popups/confirm  a confirmation that fades in: header, content, Yes at (-100, -80), No at
//                   (100, -80), a background
//   ui/buttons      the button base's cases (button_base_test.cpp)
//
// Sounds play silently into the audio system's record.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/input/key.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "game/ui/ui_popup_behaviour.h"
#include "game/ui/ui_popup_helper.h"
#include "tests/engine/ui/ui_fixture.h"

namespace game::ui_test {

class UiGameTest : public testing_support::UiTest {
protected:
    UiGameTest() {
        engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() / "data");
    }
    ~UiGameTest() override { engine::Content::SetRoot(_previousRoot); }

    // Opens popups/NAME through the popup helper.
    UIPopupBehaviour& Open(const std::string& name) {
        UIPopupBehaviour* popup = UIPopupHelper::Create(engine::Template::Load("popups/" + name));
        EXPECT_NE(popup, nullptr) << name;
        return *popup;
    }
    // A copy of the template NAME on the canvas.
    engine::Node& Place(const std::string& name) {
        return *world.System<engine::SceneManager>().Instantiate(name, &root(), false);
    }

    // The back key goes down for a frame and comes up the next.
    void PressBack() {
        input().PushKeyDown(engine::Key::Escape);
        Frames(1);
        input().PushKeyUp(engine::Key::Escape);
        Frames(1);
    }

    // The clips started since the last call.
    std::vector<std::string> Played() {
        auto& audio = world.System<engine::AudioSystem>();
        std::vector<std::string> clips;
        for (const engine::AudioPlayRecord& played : audio.record())
            clips.push_back(played.clip);
        audio.ClearRecord();
        return clips;
    }

private:
    std::filesystem::path _previousRoot = engine::Content::root();
};

}  // namespace game::ui_test
