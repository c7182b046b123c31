// Channels: sounds share a fixed pool of effect channels and cut the oldest when all are busy;
// music has its own channel, where a new track cross-fades with the last.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/engine/audio/audio_fixture.h"

namespace {

using audio_test::AudioTest;
using audio_test::Clip;
using engine::AudioOutput;
using engine::AudioSource;
using engine::AudioSystem;

constexpr int kFirstEffect = AudioSystem::kMusicChannels;

class ChannelPoolTest : public AudioTest {
protected:
    std::vector<AudioSource*> PlaySounds(int count, float seconds = 10) {
        std::vector<AudioSource*> sources;
        for (int i = 0; i < count; ++i) {
            AudioSource& s = Source(Clip("sound" + std::to_string(i), seconds));
            s.Play();
            sources.push_back(&s);
        }
        return sources;
    }
};

TEST_F(ChannelPoolTest, SoundsTakeTheEffectChannelsAndNeverTheMusicOnes) {
    const std::vector<AudioSource*> sounds = PlaySounds(AudioSystem::kEffectChannels);
    std::set<int> channels;
    for (AudioSource* s : sounds)
        channels.insert(s->channel());
    EXPECT_EQ(channels.size(), static_cast<size_t>(AudioSystem::kEffectChannels));
    EXPECT_EQ(*channels.begin(), kFirstEffect);
    EXPECT_EQ(*channels.rbegin(), AudioSystem::kChannelCount - 1);
}

TEST_F(ChannelPoolTest, WhenEveryChannelIsBusyTheOldestSoundIsCut) {
    std::vector<AudioSource*> sounds = PlaySounds(AudioSystem::kEffectChannels);
    Frames(1);
    AudioSource& late = Source(Clip("late", 1));
    late.Play();
    EXPECT_EQ(late.channel(), kFirstEffect);
    EXPECT_FALSE(sounds[0]->isPlaying());
    for (size_t i = 1; i < sounds.size(); ++i)
        EXPECT_TRUE(sounds[i]->isPlaying()) << i;
    // The next one cuts the next oldest, not the newest.
    AudioSource& later = Source(Clip("later", 1));
    later.Play();
    EXPECT_EQ(later.channel(), kFirstEffect + 1);
    EXPECT_FALSE(sounds[1]->isPlaying());
    EXPECT_TRUE(late.isPlaying());
    EXPECT_EQ(audio().record().back().channel, kFirstEffect + 1);
}

TEST_F(ChannelPoolTest, AFreedChannelRestsWhileOthersAreFree) {
    // A sound that ended may still be sounding its last samples on its channel: the channel
    // free longest is taken first.
    std::vector<AudioSource*> sounds = PlaySounds(AudioSystem::kEffectChannels);
    sounds[5]->Stop();
    sounds[2]->Stop();
    sounds[9]->Stop();
    AudioSource& a = Source(Clip("a", 1));
    AudioSource& b = Source(Clip("b", 1));
    a.Play();
    b.Play();
    EXPECT_EQ(a.channel(), kFirstEffect + 5);
    EXPECT_EQ(b.channel(), kFirstEffect + 2);
}

TEST_F(ChannelPoolTest, TheFirstTrackStartsAtFullVolumeOnTheMusicChannel) {
    AudioSource& music = Source(Clip("city", 20), AudioOutput::Music);
    music.loop = true;
    music.Play();
    EXPECT_LT(music.channel(), AudioSystem::kMusicChannels);
    EXPECT_EQ(audio().record().back().output, AudioOutput::Music);
    EXPECT_FLOAT_EQ(audio().record().back().volume, 1);
}

TEST_F(ChannelPoolTest, ANewTrackCrossFadesWithTheLast) {
    audio().SetMusicCrossFade(1);
    AudioSource& city = Source(Clip("city", 20), AudioOutput::Music);
    AudioSource& house = Source(Clip("house", 20), AudioOutput::Music);
    city.loop = house.loop = true;
    city.Play();
    const int cityChannel = city.channel();
    Seconds(2);
    house.Play();
    const int houseChannel = house.channel();
    EXPECT_NE(houseChannel, cityChannel);
    EXPECT_LT(houseChannel, AudioSystem::kMusicChannels);
    // The old track is no longer the city source's: it fades out on its own.
    EXPECT_FALSE(city.isPlaying());
    EXPECT_TRUE(audio().channelState(cityChannel)->fadingOut);
    EXPECT_FLOAT_EQ(audio().record().back().volume, 0);

    Seconds(0.5f);
    EXPECT_NEAR(ChannelVolume(cityChannel), 0.5f, 0.02f);
    EXPECT_NEAR(ChannelVolume(houseChannel), 0.5f, 0.02f);
    Seconds(0.5f);
    EXPECT_FALSE(audio().channelState(cityChannel));
    EXPECT_FLOAT_EQ(ChannelVolume(houseChannel), 1);
    // Stopping the replaced source later does not touch the new track.
    city.Stop();
    EXPECT_TRUE(house.isPlaying());
}

TEST_F(ChannelPoolTest, ATrackStartedDuringACrossFadeCutsTheOneFadingOut) {
    AudioSource& a = Source(Clip("a", 20), AudioOutput::Music);
    AudioSource& b = Source(Clip("b", 20), AudioOutput::Music);
    AudioSource& c = Source(Clip("c", 20), AudioOutput::Music);
    a.Play();
    const int aChannel = a.channel();
    Frames(1);
    b.Play();
    Frames(10);
    c.Play();
    // a was fading out and is cut; b now fades out; c takes a's channel.
    EXPECT_EQ(c.channel(), aChannel);
    EXPECT_EQ(audio().channelState(aChannel)->clip, "c");
    const int bChannel = 1 - aChannel;
    EXPECT_TRUE(audio().channelState(bChannel)->fadingOut);
    EXPECT_TRUE(c.isPlaying());
}

TEST_F(ChannelPoolTest, WithoutACrossFadeANewTrackCutsTheLast) {
    audio().SetMusicCrossFade(0);
    AudioSource& a = Source(Clip("a", 20), AudioOutput::Music);
    AudioSource& b = Source(Clip("b", 20), AudioOutput::Music);
    a.Play();
    b.Play();
    EXPECT_FALSE(a.isPlaying());
    int busy = 0;
    for (int channel = 0; channel < AudioSystem::kMusicChannels; ++channel)
        busy += audio().channelState(channel) ? 1 : 0;
    EXPECT_EQ(busy, 1);
    EXPECT_FLOAT_EQ(audio().record().back().volume, 1);
}

TEST_F(ChannelPoolTest, MusicAndSoundsDoNotCutEachOther) {
    AudioSource& music = Source(Clip("music", 20), AudioOutput::Music);
    music.Play();
    PlaySounds(AudioSystem::kEffectChannels * 2);
    EXPECT_TRUE(music.isPlaying());
}

}  // namespace
