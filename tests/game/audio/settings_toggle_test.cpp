// The settings screen's toggles: each switches its stored setting, shows the on or off
// background and the slash, and through boot's wiring reaches the playing sounds in the same
// call. In the scene "Settings", the vibration toggle's button is on a child node.
#include "game/audio/settings_toggle.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/haptics.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "game/audio/audio_manager.h"
#include "game/audio/audio_script.h"
#include "game/persistence/data_settings.h"
#include "tests/game/audio/audio_fixture.h"

namespace audio_test {
namespace {

using game::DataSettings;

class SettingsToggleTest : public AudioGameTest {
protected:
    // The root has to be set before a test loads "Settings".
    SettingsToggleTest() { UseTestContent(); }
    // The haptics switch is global and outlives the world, and a tap on the vibration toggle turns
    // it off; it is put back for later tests.
    ~SettingsToggleTest() override { engine::Haptics::SetEnabled(true); }

    engine::Node& Toggle(const std::string& name) { return *world.FindNode("Canvas/" + name); }
    void Tap(const std::string& name) {
        // The click is handed straight to the button, so no pointer or layout is involved.
        // Searching the children too lets one helper serve every toggle, wherever its button sits.
        Toggle(name).GetComponentInChildren<engine::Button>()->OnPointerClick({});
    }
    bool SlashShown(const std::string& name) { return Toggle(name).Find("Slash")->activeSelf(); }
    std::string Background(const std::string& name) {
        return Toggle(name).Find("Bg")->GetComponent<engine::RawImage>()->texture();
    }
    // The stored setting of a toggle, as the toggle reads it.
    static bool Stored(const std::string& name) {
        // Volumes are stored as numbers, and anything above 0 counts as on, so 0.4 is on. A name
        // other than "Sound" or "Music" is answered from the vibration setting.
        if (name == "Sound") return DataSettings::soundVolume().value() > 0;
        if (name == "Music") return DataSettings::musicVolume().value() > 0;
        return DataSettings::vibration().value();
    }
};

TEST_F(SettingsToggleTest, TappingATogglePutsItsSettingOffAndOnAgain) {
    ASSERT_TRUE(Load("Settings"));
    // One frame lets the toggles show their state before it is read.
    Frames();
    for (const std::string name : {"Sound", "Music", "Vibration"}) {
        EXPECT_TRUE(Toggle(name).GetComponent<game::SettingsToggle>()->isOn()) << name;
        EXPECT_FALSE(SlashShown(name)) << name;
        EXPECT_EQ(Background(name), "ui/settings/on") << name;

        Tap(name);
        EXPECT_FALSE(Stored(name)) << name;
        EXPECT_TRUE(SlashShown(name)) << name;
        EXPECT_EQ(Background(name), "ui/settings/off") << name;

        Tap(name);
        EXPECT_TRUE(Stored(name)) << name;
        EXPECT_FALSE(SlashShown(name)) << name;
        EXPECT_EQ(Background(name), "ui/settings/on") << name;
    }
    // Stored() cannot tell 0.4 from 1, so this checks that switching on again brings back full
    // volume.
    EXPECT_EQ(DataSettings::musicVolume().value(), 1);
    EXPECT_EQ(DataSettings::soundVolume().value(), 1);
}

TEST_F(SettingsToggleTest, TheFirstFrameShowsTheStoredSettings) {
    // Stored before the scene is loaded, so the toggles have to pick the values up by themselves,
    // without a tap.
    DataSettings::musicVolume().SetValue(0);
    DataSettings::soundVolume().SetValue(0.4f);
    DataSettings::vibration().SetValue(false);
    ASSERT_TRUE(Load("Settings"));
    Frames();
    EXPECT_TRUE(SlashShown("Music"));
    // A volume of 0.4 is lowered, not off, so no slash is shown.
    EXPECT_FALSE(SlashShown("Sound"));
    EXPECT_TRUE(SlashShown("Vibration"));
    EXPECT_EQ(Background("Music"), "ui/settings/off");
}

TEST_F(SettingsToggleTest, AToggleReachesThePlayingMusicAndTheHapticsAtOnce) {
    ASSERT_TRUE(Load("Settings"));  // the world's first scene: boot wires the settings
    Frames();
    const game::AudioScriptRef music =
        game::AudioManager::Play(Config("theme", 4, game::AudioType::Music), true);
    // Config() makes a plain sound by default, so this loop shows that the music toggle leaves
    // effects alone.
    const game::AudioScriptRef sink = game::AudioManager::Play(Config("sink", 4), true);

    Tap("Music");
    // No frame runs between the tap and this check, so the mute must arrive within the click
    // itself.
    EXPECT_TRUE(music->audioSource().mute);
    EXPECT_FALSE(sink->audioSource().mute);
    Tap("Music");
    EXPECT_FALSE(music->audioSource().mute);

    Tap("Sound");
    EXPECT_TRUE(sink->audioSource().mute);

    Tap("Vibration");
    EXPECT_FALSE(engine::Haptics::enabled());
}

}  // namespace
}  // namespace audio_test
