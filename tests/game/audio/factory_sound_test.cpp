// The game's sound table: the shipped asset fills every slot with a sound of the sound folder,
// music where music belongs, and a configured sound's fields read strictly.
#include "game/audio/factory_sound.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/resources.h"
#include "tests/game/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

namespace audio_test {
namespace {

using game::AudioConfig;
using game::AudioType;
using game::FactorySound;

class FactorySoundTest : public AudioGameTest {};

TEST_F(FactorySoundTest, TheShippedTableFillsEverySlotWithAShippedSound) {
    // UseTestContent() is not called here, so the table is loaded from the content root that was
    // in place before the test, not from the test data.
    const FactorySound* factory = FactorySound::instance();
    ASSERT_NE(factory, nullptr);
    std::set<std::string_view> names;
    for (const FactorySound::Slot& slot : FactorySound::Slots()) {
        names.insert(slot.name);
        // slot.config is a pointer to a member, so this picks the slot's own field out of the
        // loaded table; one loop can then visit fields that have separate names.
        const AudioConfig& config = factory->*slot.config;
        // Must hold before the next line, which follows the clip.
        ASSERT_TRUE(config.clip()) << slot.name;
        EXPECT_GT(config.clip()->length(), 0) << slot.name;
        EXPECT_GT(config.volumeScale(), 0) << slot.name;
        EXPECT_FALSE(config.is3D()) << slot.name;
    }
    // The set drops repeats, so an equal size proves both that no slot is listed twice and that
    // none is left out: one repeated name among kSlotCount entries would give kSlotCount - 1.
    EXPECT_EQ(names.size(), static_cast<size_t>(FactorySound::kSlotCount));
}

TEST_F(FactorySoundTest, TheBackgroundTunesAndTheRadioAreMusicAndEverythingElseASound) {
    const std::set<std::string_view> music = {"startBGM",  "houseBGM",       "cityBGM",
                                              "baberBGM",  "clothesShopBGM", "classRoomBGM",
                                              "hotDogBGM", "iceCreamBGM",    "radioSound"};
    const FactorySound& factory = *FactorySound::instance();
    for (const FactorySound::Slot& slot : FactorySound::Slots()) {
        // A slot missing from the list is expected to be a plain sound, so a new music slot has to
        // be added to the list above as well.
        const AudioType expected = music.contains(slot.name) ? AudioType::Music : AudioType::Sound;
        EXPECT_EQ((factory.*slot.config).type(), expected) << slot.name;
    }
}

TEST_F(FactorySoundTest, TheSoundsOfAPlaceAreItsOwn) {
    // Slots that must not sound alike: each pair names two different clips.
    const std::pair<AudioConfig FactorySound::*, AudioConfig FactorySound::*> pairs[] = {
        {&FactorySound::doorOpenSound, &FactorySound::doorCloseSound},
        {&FactorySound::curtainOpenSound, &FactorySound::curtainCloseSound},
        {&FactorySound::fridgeOpenSound, &FactorySound::fridgeCloseSound},
        {&FactorySound::lampOnSound, &FactorySound::lampOffSound},
        {&FactorySound::tvOnSound, &FactorySound::tvOffSound},
        {&FactorySound::showerLoopSound, &FactorySound::sinkLoopSound},
        {&FactorySound::pet1Sound, &FactorySound::pet2Sound},
        {&FactorySound::pet3Sound, &FactorySound::pet4Sound},
        {&FactorySound::iceCreamMachineStart, &FactorySound::iceCreamMachineOff},
        {&FactorySound::startBGM, &FactorySound::cityBGM},
    };
    // The pairs hold member pointers, not configs, so they need this table to be resolved. Clips
    // are compared by name.
    const FactorySound& factory = *FactorySound::instance();
    for (const auto& [a, b] : pairs)
        EXPECT_NE((factory.*a).clip()->name(), (factory.*b).clip()->name());
}

TEST_F(FactorySoundTest, AConfiguredSoundReadsEveryField) {
    UseTestContent();
    const auto factory = engine::Resources::Load<FactorySound>("Configs/Fields");
    ASSERT_NE(factory, nullptr);
    // A reference into the loaded table, valid only while factory is held.
    const AudioConfig& radio = factory->radioSound;
    EXPECT_EQ(radio.clip()->name(), "chime");
    EXPECT_EQ(radio.type(), AudioType::Music);
    EXPECT_TRUE(radio.is3D());
    EXPECT_EQ(radio.distance().x, 2);
    // In the distance pair, x is the near limit and y the far one.
    EXPECT_EQ(radio.distance().y, 12);
    EXPECT_FLOAT_EQ(radio.volumeScale(), 0.25f);

    // Each value checked here differs from radioSound's, so a read that mixed up the two slots
    // would show.
    const AudioConfig& drop = factory->dropSound;
    EXPECT_EQ(drop.type(), AudioType::Sound);
    EXPECT_FALSE(drop.is3D());
    EXPECT_EQ(drop.distance().x, 1);
    EXPECT_EQ(drop.distance().y, 10);
    EXPECT_EQ(drop.volumeScale(), 1);
    // A slot without a clip is allowed: the table still loads and the slot stays empty.
    EXPECT_FALSE(factory->duckSound.clip());
}

TEST_F(FactorySoundTest, AConfiguredSoundThatMakesNoSenseStopsTheLoadNamingTheField) {
    UseTestContent();
    const std::pair<const char*, const char*> cases[] = {
        {"Configs/UnknownClip", "no sound named 'no_such_sound'"},
        {"Configs/LoudScale", "volumeScale"},
        {"Configs/BackwardDistance", "distance"},
    };
    for (const auto& [path, wanted] : cases) {
        // A new capture for each case, so an error from the previous asset cannot satisfy this
        // one.
        testing_support::LogCapture log;
        // One bad field fails the whole asset; no partly filled table is handed out.
        EXPECT_EQ(engine::Resources::Load<FactorySound>(path), nullptr) << path;
        const std::vector<std::string> errors = log.At(engine::LogLevel::Error);
        ASSERT_FALSE(errors.empty()) << path;
        // The last error must give the reason, and the line below also wants the slot's path in
        // it, so that the faulty entry can be found in a long table.
        EXPECT_NE(errors.back().find(wanted), std::string::npos) << errors.back();
        EXPECT_NE(errors.back().find("/dropSound"), std::string::npos) << errors.back();
    }
}

}  // namespace
}  // namespace audio_test
