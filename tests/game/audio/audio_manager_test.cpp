// Pooled playback: players made on demand under the manager, one-shots going back by themselves,
// loops staying out until stopped, handles that end with their sound, and the pool warming up.
#include "game/audio/audio_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "game/audio/audio_script.h"
#include "game/framework/singleton_service.h"
#include "tests/game/audio/audio_fixture.h"
#include "tests/support/log_capture.h"

namespace audio_test {
namespace {

using engine::AudioOutput;
using game::AudioConfig;
using game::AudioManager;
using game::AudioScript;
using game::AudioScriptRef;
using game::AudioType;

class AudioManagerTest : public AudioGameTest {};

TEST_F(AudioManagerTest, TheManagerMakesNoPlayerBeforeTheFirstSound) {
    // Asking for the instance is what creates the manager here, so the zeros below show that its
    // creation alone makes no player.
    AudioManager& m = manager();
    EXPECT_EQ(m.node().name(), "Game.AudioManager");
    EXPECT_EQ(m.node().parent(), &game::SingletonService::parent().node());
    EXPECT_EQ(m.countAll(), 0);
    EXPECT_EQ(m.node().childCount(), 0);
}

TEST_F(AudioManagerTest, APlayerIsANodeUnderTheManagerWithALinearSource) {
    const AudioScriptRef sound = AudioManager::Play(Config("pop", 0.5f), false);
    ASSERT_TRUE(sound);
    engine::Node& node = sound->node();
    EXPECT_EQ(node.name(), "Vantle.Framework.AudioScript");
    EXPECT_EQ(node.parent(), &manager().node());
    EXPECT_TRUE(node.activeInHierarchy());
    EXPECT_EQ(sound->audioSource().rolloff, engine::AudioRolloff::Linear);
    EXPECT_TRUE(sound->audioSource().isPlaying());
    // Asserted, not just expected, because the next lines index the first record.
    ASSERT_EQ(audio().record().size(), 1u);
    EXPECT_EQ(audio().record()[0].clip, "pop");
    EXPECT_FALSE(audio().record()[0].loop);
}

TEST_F(AudioManagerTest, AConfigWithoutAClipPlaysNothingAndAnswersNone) {
    EXPECT_FALSE(AudioManager::Play(AudioConfig{}, true));
    // The clipless config is turned away before the manager is needed, so not even the manager has
    // been created.
    EXPECT_FALSE(AudioManager::hasInstance());
    EXPECT_TRUE(audio().record().empty());
}

TEST_F(AudioManagerTest, APlayerAskedToPlayAConfigWithoutAClipStopsInstead) {
    for (const bool fadeIn : {false, true}) {
        // A loop never ends by itself, so a player found in the pool below was put there by the
        // clipless request. The two rounds cover the plain and the fading entry points.
        const AudioScriptRef music = AudioManager::Play(Config("theme", 4, AudioType::Music), true);
        // The raw pointer is taken while the handle is live; once the player goes back, the handle
        // answers null and could no longer reach it.
        AudioScript* player = music.get();
        if (fadeIn)
            player->PlayFadeIn(AudioConfig{}, 1, true);
        else
            player->Play(AudioConfig{}, true);
        EXPECT_TRUE(player->isInPool()) << fadeIn;
        EXPECT_FALSE(player->audioSource().isPlaying()) << fadeIn;
    }
}

TEST_F(AudioManagerTest, AOneShotGoesBackToThePoolWhenItsClipEndsAndIsUsedAgain) {
    const AudioScriptRef first = AudioManager::Play(Config("pop", 0.5f), false);
    AudioScript* player = first.get();
    // 27 frames of 1/60 s, just short of the 0.5 s clip; the 6 frames that follow bring the total
    // to 0.55 s, just past it.
    Seconds(0.45f);
    EXPECT_TRUE(first);
    EXPECT_FALSE(player->isInPool());
    Seconds(0.1f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(player->isInPool());
    EXPECT_FALSE(player->node().activeSelf());
    EXPECT_EQ(manager().countInactive(), 1);

    const AudioScriptRef second = AudioManager::Play(Config("tap", 0.5f), false);
    // The second sound has another clip, yet it gets the same object: a waiting player is
    // preferred to a new one, and the total stays at 1.
    EXPECT_EQ(second.get(), player);
    EXPECT_EQ(manager().countAll(), 1);
}

TEST_F(AudioManagerTest, AOneShotEndsOnRealTimeWhileGameTimeIsPaused) {
    // With game time standing still, only a timer on real time can bring the player back between
    // 1.9 s and 2.1 s.
    world.time().timeScale = 0;
    const AudioScriptRef sound = AudioManager::Play(Config("chime", 2), false);
    Seconds(1.9f);
    EXPECT_TRUE(sound);
    Seconds(0.2f);
    EXPECT_FALSE(sound);
    EXPECT_EQ(manager().countInactive(), 1);
}

TEST_F(AudioManagerTest, ALoopStaysOutUntilItIsStopped) {
    const AudioScriptRef loop = AudioManager::Play(Config("hum", 0.5f), true);
    // Six times the clip's length, so a return timed by the clip would have happened long before.
    Seconds(3);
    ASSERT_TRUE(loop);
    EXPECT_TRUE(loop->audioSource().isPlaying());
    EXPECT_TRUE(audio().record()[0].loop);
    // Noted while the sound plays, so that the engine can be asked about that very channel after
    // the stop.
    const int channel = loop->audioSource().channel();

    AudioScript* player = loop.get();
    loop->Stop();
    EXPECT_FALSE(loop);
    EXPECT_TRUE(player->isInPool());
    EXPECT_FALSE(player->audioSource().isPlaying());
    EXPECT_FALSE(audio().channelState(channel));
}

TEST_F(AudioManagerTest, OverlappingSoundsEachGetAPlayerAndTheWarmPoolMakesNoMore) {
    // More at once than the engine has effect channels: the oldest sounds are cut, but every
    // player still goes back when its own clip would have ended.
    constexpr int kSounds = engine::AudioSystem::kEffectChannels + 4;
    // The first round creates the players and the second must manage with them: the total stays at
    // kSounds instead of doubling.
    for (int round = 0; round < 2; ++round) {
        std::vector<AudioScriptRef> sounds;
        for (int i = 0; i < kSounds; ++i)
            sounds.push_back(AudioManager::Play(Config("tap", 0.3f), false));
        EXPECT_EQ(manager().countAll(), kSounds) << "round " << round;
        // Sounds that lost their channel still count as out, because a player's return follows its
        // clip's length and not its channel.
        EXPECT_EQ(manager().countInactive(), 0) << "round " << round;
        Seconds(0.35f);
        for (const AudioScriptRef& sound : sounds)
            EXPECT_FALSE(sound) << "round " << round;
        EXPECT_EQ(manager().countInactive(), kSounds) << "round " << round;
    }
    // Players in the pool remain children of the manager, so the child count matches the number
    // ever made.
    EXPECT_EQ(manager().node().childCount(), kSounds);
}

TEST_F(AudioManagerTest, AHandleKeptPastItsOneShotCannotReachTheNextSoundOfItsPlayer) {
    const AudioScriptRef drop = AudioManager::Play(Config("drop", 0.2f), false);
    AudioScript* player = drop.get();
    Seconds(0.3f);
    const AudioScriptRef music = AudioManager::Play(Config("theme", 1, AudioType::Music), true);
    // The test only means something if the player really is reused, hence the assertion before the
    // old handle is checked.
    ASSERT_EQ(music.get(), player);
    EXPECT_FALSE(drop);
    // A handle belongs to one playing of a sound, not to the player. The old one stays empty
    // although its player is busy again, so a late Stop through it could not cut the music.
    EXPECT_EQ(drop.get(), nullptr);
    // Longer than the new clip and well past the time of the first sound, so neither may end the
    // loop.
    Seconds(2);
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->audioSource().isPlaying());
}

TEST_F(AudioManagerTest, StoppingOrGivingBackAPlayerTwiceIsIgnored) {
    testing_support::LogCapture log;
    const AudioScriptRef first = AudioManager::Play(Config("pop", 0.2f), false);
    AudioScript* player = first.get();
    // The first Stop gives the player back; the second Stop and the explicit return find it
    // already there. If they counted, the pool would hold the same player more than once and could
    // hand it to two sounds.
    player->Stop();
    player->Stop();
    AudioManager::ReturnPool(*player);
    EXPECT_EQ(manager().countInactive(), 1);
    EXPECT_TRUE(log.At(engine::LogLevel::Error).empty());

    // The sound that reuses the player keeps playing.
    const AudioScriptRef next = AudioManager::Play(Config("theme", 1), true);
    ASSERT_EQ(next.get(), player);
    Seconds(0.3f);  // past the first sound's end
    EXPECT_TRUE(next);
    EXPECT_TRUE(next->audioSource().isPlaying());
}

TEST_F(AudioManagerTest, APlayerStandsWhereItWasAskedToPlayWithTheConfiguredDistances) {
    const AudioConfig positional(Clip("radio", 1), AudioType::Sound, 1, true, {2, 12});
    const AudioScriptRef near = AudioManager::Play(positional, {3, -1, 0}, false);
    AudioScript* player = near.get();
    // This reference stays usable after the handle ends, because the player and its source are
    // kept in the pool.
    const engine::AudioSource& source = near->audioSource();
    EXPECT_EQ(near->node().transform().position(), (engine::Vec3{3, -1, 0}));
    EXPECT_EQ(source.spatialBlend, 1);
    EXPECT_EQ(source.minDistance, 2);
    EXPECT_EQ(source.maxDistance, 12);

    // The same player, for a sound heard everywhere, at the origin.
    Seconds(1.1f);
    const AudioScriptRef flat = AudioManager::Play(Config("pop", 0.2f), false);
    ASSERT_EQ(flat.get(), player);
    // A reused player must lose the place and the blend of its last sound, or this one would be
    // heard from {3, -1, 0}.
    EXPECT_EQ(flat->node().transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(flat->audioSource().spatialBlend, 0);
}

TEST_F(AudioManagerTest, MusicTakesTheMusicChannelAndSoundsTheEffectChannels) {
    const AudioScriptRef music = AudioManager::Play(Config("theme", 4, AudioType::Music), true);
    const AudioScriptRef pop = AudioManager::Play(Config("pop", 0.2f), false);
    EXPECT_EQ(music->audioSource().output, AudioOutput::Music);
    // Channel numbers are split in two: those below kMusicChannels are for music, and effects
    // start at kMusicChannels.
    EXPECT_LT(music->audioSource().channel(), engine::AudioSystem::kMusicChannels);
    EXPECT_EQ(pop->audioSource().output, AudioOutput::Sound);
    EXPECT_GE(pop->audioSource().channel(), engine::AudioSystem::kMusicChannels);
}

TEST_F(AudioManagerTest, PlayersSurviveSceneChangesWithTheManager) {
    UseTestContent();
    const AudioScriptRef music = AudioManager::Play(Config("theme", 1, AudioType::Music), true);
    ASSERT_TRUE(Load("Empty"));
    Frames(2);
    // The handle is asserted before it is followed, since a player lost with the old scene would
    // leave it empty.
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->audioSource().isPlaying());
}

TEST_F(AudioManagerTest, ADesignerPlacedManagerIsTheOneThatPlays) {
    UseTestContent();
    // The scene has to be loaded before the first Play, which would otherwise create a manager of
    // its own.
    ASSERT_TRUE(Load("PlacedManager"));
    const AudioScriptRef sound = AudioManager::Play(Config("pop", 0.2f), false);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->node().parent()->name(), "Placed Audio");
}

TEST_F(AudioManagerTest, StopDoesNothingOnceTheAppIsQuitting) {
    const AudioScriptRef loop = AudioManager::Play(Config("hum", 1), true);
    AudioScript* player = loop.get();
    world.NotifyQuit();
    ASSERT_TRUE(AudioManager::isDestroyed());
    // Stopping normally hands the player to the manager's pool. After the quit notice the manager
    // counts as destroyed, so Stop leaves the player as it is and Play answers with an empty
    // handle.
    player->Stop();
    EXPECT_FALSE(player->isInPool());
    EXPECT_FALSE(AudioManager::Play(Config("pop", 0.2f), false));
}

}  // namespace
}  // namespace audio_test
