#pragma once
// A fresh data directory and world for the game's audio tests, stepped at 60 frames per second,
// with the global volumes at 1, the common layer's switches on and no save block loaded. Sound
// runs silently and is read back from the engine's record.
//
// Scenes (content root tests/game/audio/data, when UseTestContent() is called): "Settings" (the
// three settings toggles), "CommonSounds" (a SoundManager with "Click", "Pop" and the music
// "Theme", the on/off buttons, a BtnSound and a BtnVibration), "DuplicateSounds" (a
// SoundManager whose sounds "Click", "Click", "Pop" repeat a name), "PlacedManager" (an
// AudioManager placed by a designer) and "Empty".

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_manager.h"
#include "game/audio/audio_config.h"
#include "game/audio/audio_manager.h"
#include "game/audio/sound_manager.h"
#include "game/persistence/v_data_block.h"
#include "tests/support/silent_clip.h"
#include "tests/support/temp_data_directory.h"

namespace audio_test {

using testing_support::Clip;

// A configured sound of a silent clip.
inline game::AudioConfig Config(std::string name, float seconds,
                                game::AudioType type = game::AudioType::Sound,
                                float volumeScale = 1) {
    return game::AudioConfig(Clip(std::move(name), seconds), type, volumeScale);
}

class AudioGameTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    AudioGameTest() { ResetGlobals(); }
    ~AudioGameTest() override {
        engine::Content::SetRoot(_previousRoot);
        ResetGlobals();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            world.Step(kFrame);
    }
    // Runs frames until `seconds` of real time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::AudioSystem& audio() { return world.System<engine::AudioSystem>(); }
    [[nodiscard]] game::AudioManager& manager() { return *game::AudioManager::instance(); }

    // Reads scenes from tests/game/audio/data from now on.
    void UseTestContent() {
        engine::Content::SetRoot(std::filesystem::path(__FILE__).parent_path() / "data");
    }
    ::testing::AssertionResult Load(const char* scene) {
        const engine::SceneLoadResult result =
            world.System<engine::SceneManager>().LoadScene(scene);
        if (result) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << result.error;
    }

    testing_support::TempDataDirectory dir;
    engine::World world;  // after dir: its preferences save into dir when the world ends

private:
    static void ResetGlobals() {
        game::internal::LoadedBlocks::ForgetAll();
        game::AudioManager::volumeMusic().SetValue(1);
        game::AudioManager::volumeSound().SetValue(1);
        game::VantleCommon::SoundManager::onSound = true;
        game::VantleCommon::SoundManager::onMusic = true;
        game::VantleCommon::SoundManager::onVibration = true;
    }

    std::filesystem::path _previousRoot = engine::Content::root();
};

}  // namespace audio_test
