// The common layer's own sounds: names registered from the manager's subtree, the three switches
// read from and stored to the preferences, and the buttons that play, pulse and switch. Scene
// "CommonSounds": sounds "Click", "Pop" (volume 0.9) and the music "Theme" (volume 0.6).
#include "game/audio/sound_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/haptics.h"
#include "engine/core/node.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "game/audio/btn_sound.h"
#include "game/audio/btn_vibration.h"
#include "game/audio/sound.h"
#include "tests/game/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

namespace audio_test {
namespace {

using game::VantleCommon::Sound;
using game::VantleCommon::SoundManager;

class SoundManagerTest : public AudioGameTest {
protected:
    SoundManagerTest() {
        UseTestContent();
        // The pulse record is global too. Clearing it here lets the tests count from zero, and
        // clearing it again at the end leaves nothing for the next test.
        engine::Haptics::ClearRecord();
    }
    ~SoundManagerTest() override { engine::Haptics::ClearRecord(); }

    engine::Preferences& prefs() { return world.System<engine::Preferences>(); }
    Sound& SoundNamed(const std::string& name) {
        return *SoundManager::INSTANCE()->dicSound.at(name);
    }
    // Names of the clips started since the last call.
    std::vector<std::string> Played() {
        // The names are copied out before the record is cleared, so each call reports only what
        // has started since the one before.
        std::vector<std::string> clips;
        for (const engine::AudioPlayRecord& r : audio().record())
            clips.push_back(r.clip);
        audio().ClearRecord();
        return clips;
    }
    void Click(const std::string& path) {
        world.FindNode(path)->GetComponent<engine::Button>()->OnPointerClick({});
    }
    // The state is read from which child can be found: a switch that is on has its "On" node, and
    // once it is off that lookup gives null while "Off" is found.
    bool Shows(const std::string& path) { return world.FindNode(path + "/On") != nullptr; }
};

TEST_F(SoundManagerTest, CreationRegistersEverySoundByNameAndTheMusicApart) {
    ASSERT_TRUE(Load("CommonSounds"));
    SoundManager* manager = SoundManager::INSTANCE();
    ASSERT_NE(manager, nullptr);
    // Three, because the music is registered by name like the others and is listed in listMusic as
    // well.
    EXPECT_EQ(manager->dicSound.size(), 3u);
    for (const char* name : {"Click", "Pop", "Theme"})
        EXPECT_TRUE(manager->dicSound.contains(name)) << name;
    ASSERT_EQ(manager->listMusic.size(), 1u);
    EXPECT_EQ(manager->listMusic[0]->node().name(), "Theme");
    EXPECT_FLOAT_EQ(SoundNamed("Pop").startVolumn(), 0.9f);
    // Living in the persistent scene lets the manager outlast the scene that brought it.
    EXPECT_EQ(manager->node().scene(), &world.persistentScene());
}

TEST_F(SoundManagerTest, ARepeatedNameStopsTheRegistrationThere) {
    testing_support::LogCapture log;
    ASSERT_TRUE(Load("DuplicateSounds"));
    SoundManager* manager = SoundManager::INSTANCE();
    // The first "Click" is registered; the second is logged and ends the loop, so "Pop", which
    // comes after it, is never reached.
    EXPECT_EQ(manager->dicSound.size(), 1u);
    EXPECT_FALSE(manager->dicSound.contains("Pop"));
    EXPECT_EQ(log.At(engine::LogLevel::Info), (std::vector<std::string>{"Sound exist: Click"}));
}

TEST_F(SoundManagerTest, TheSwitchesComeFromThePreferencesOnlyAValueOfOneIsOn) {
    struct Case {
        const char* key;
        int stored;
        bool on;
    };
    const Case cases[] = {{"onSound", 0, false},     {"onSound", 1, true},
                          {"onMusic", 0, false},     {"onMusic", 2, false},
                          {"onVibration", 0, false}, {"onVibration", 1, true}};
    for (const Case& c : cases) {
        // All three switches start at the opposite of the expected value, so a load that did not
        // read the preferences would fail.
        SoundManager::onSound = SoundManager::onMusic = SoundManager::onVibration = !c.on;
        prefs().DeleteAll();
        prefs().SetInt(c.key, c.stored);
        // Each load reads the switches anew. For "onMusic" = 2 they start on, music turns off
        // because 2 is not 1, and the two keys without a value stay on.
        ASSERT_TRUE(Load("CommonSounds"));
        const std::string key = c.key;
        const bool value = key == "onSound"   ? SoundManager::onSound
                           : key == "onMusic" ? SoundManager::onMusic
                                              : SoundManager::onVibration;
        EXPECT_EQ(value, c.on) << c.key << " = " << c.stored;
        // The keys left unset read as on.
        EXPECT_EQ(SoundManager::onSound && SoundManager::onMusic && SoundManager::onVibration, c.on)
            << c.key;
    }
}

TEST_F(SoundManagerTest, SoundsPlayByNameOnlyWhileSoundIsOnAndMusicAlways) {
    ASSERT_TRUE(Load("CommonSounds"));
    SoundManager::Play("Click");
    // An unknown name is passed over without starting a clip, so only "click" is recorded.
    SoundManager::Play("Nobody");
    EXPECT_EQ(Played(), (std::vector<std::string>{"click"}));

    SoundManager::OnSound(false);
    SoundManager::Play("Click");
    SoundManager::Play("Theme");
    // With sound off, "Click" is held back, but "Theme" still starts because music does not obey
    // this switch. The record holds the clip's name, which differs from the sound's.
    EXPECT_EQ(Played(), (std::vector<std::string>{"music_room"}));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().GetInt("onSound", -1), 0);
}

TEST_F(SoundManagerTest, MusicOffSilencesTheMusicSoundsAndOnGivesBackTheirVolume) {
    ASSERT_TRUE(Load("CommonSounds"));
    engine::AudioSource& theme = *SoundNamed("Theme").audioSound();
    SoundManager::OnMusic(false);
    EXPECT_EQ(theme.volume, 0);
    EXPECT_EQ(prefs().GetInt("onMusic", -1), 0);
    // Switching music off touches only the sounds in the music list.
    EXPECT_FLOAT_EQ(SoundNamed("Pop").audioSound()->volume, 0.9f);

    // A music sound started while music is off starts silent.
    theme.volume = 0.6f;
    // The volume was raised by hand just before, so the silence that follows can only come from
    // Play() itself.
    SoundNamed("Theme").Play();
    EXPECT_EQ(theme.volume, 0);

    SoundManager::OnMusic(true);
    // The volume returns to the 0.6 the sound started with, not to the 0 it had a moment ago.
    EXPECT_FLOAT_EQ(theme.volume, 0.6f);
    EXPECT_EQ(prefs().GetInt("onMusic", -1), 1);
}

TEST_F(SoundManagerTest, PulsesComeOnlyWhileVibrationIsOn) {
    // No scene is loaded, so pulses need no manager, only the vibration switch, which the fixture
    // has put on.
    SoundManager::Vibrate();
    SoundManager::VibrateMedium();
    EXPECT_EQ(engine::Haptics::pulseCount(), 2);
    EXPECT_EQ(engine::Haptics::lastPulse(), engine::HapticPulse::Medium);
    SoundManager::OnVibration(false);
    SoundManager::Vibrate();
    // Still 2: the call made while vibration is off adds nothing.
    EXPECT_EQ(engine::Haptics::pulseCount(), 2);
    EXPECT_EQ(prefs().GetInt("onVibration", -1), 0);
}

TEST_F(SoundManagerTest, TheButtonsPlayPulseAndSwitch) {
    ASSERT_TRUE(Load("CommonSounds"));
    Frames();
    // These buttons answer to the press, not to the completed click that works the switches below.
    world.FindNode("Canvas/Clicker")
        ->GetComponent<game::VantleCommon::BtnSound>()
        ->OnPointerDown({});
    world.FindNode("Canvas/PopClicker")
        ->GetComponent<game::VantleCommon::BtnSound>()
        ->OnPointerDown({});
    // Reading the record in order shows that each button plays its own sound, in the order they
    // were pressed.
    EXPECT_EQ(Played(), (std::vector<std::string>{"click", "pop"}));
    world.FindNode("Canvas/Buzzer")
        ->GetComponent<game::VantleCommon::BtnVibration>()
        ->OnPointerDown({});
    EXPECT_EQ(engine::Haptics::pulseCount(), 1);

    for (const std::string name : {"SoundSwitch", "MusicSwitch", "VibrationSwitch"}) {
        const std::string path = "Canvas/" + name;
        EXPECT_TRUE(Shows(path)) << name;
        Click(path);
        EXPECT_FALSE(Shows(path)) << name;
        EXPECT_NE(world.FindNode(path + "/Off"), nullptr) << name;
    }
    // The clicks must change the shared switches and not just the pictures on the buttons.
    EXPECT_FALSE(SoundManager::onSound);
    EXPECT_FALSE(SoundManager::onMusic);
    EXPECT_FALSE(SoundManager::onVibration);
    // A second click turns music back on, so the button toggles and does not merely switch off.
    Click("Canvas/MusicSwitch");
    EXPECT_TRUE(SoundManager::onMusic);
    EXPECT_TRUE(Shows("Canvas/MusicSwitch"));
}

}  // namespace
}  // namespace audio_test
