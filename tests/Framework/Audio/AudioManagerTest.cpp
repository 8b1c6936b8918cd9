// The audio manager on the null device: the per-name rate limit in game time, music that starts
// once, the master switch, the saved switches as volume groups, and pooled effects that return
// to their pool when their clip has played.
#include <gtest/gtest.h>

#include "Framework/Asset/AssetManager.h"
#include "Framework/Audio/AudioManager.h"
#include "Framework/Pool/PoolManager.h"
#include "engine/audio/NullAudioDevice.h"
#include "tests/Framework/FrameworkFixture.h"

using namespace Kestrel;

namespace {

class ReadyFlag : public IMgr {
public:
    void Init() override {}
    bool IsInited() override { return true; }
    bool CanSkip() override { return true; }
    void Dispose() override {}
};

class AudioManagerTest : public FrameworkFixture {
protected:
    void SetUp() override {
        ResetAll();
        PoolManager::inst()->Dispose();
        engine::AudioSource::RegisterContentType();
        engine::AudioDevice::SetCurrent(&device);
        audio.Init();
    }
    void TearDown() override {
        PoolManager::inst()->Dispose();
        engine::AudioDevice::SetCurrent(nullptr);
        ResetAll();
    }
    // Advances game time by `seconds` in frames of 0.01 s.
    void Wait(double seconds) { Frames(int(seconds / 0.01 + 0.5), 0.01f); }

    ReadyFlag load, save;
    AssetManager assets{&load};
    AudioManager audio{&assets, &save};
    engine::NullAudioDevice device;
};

TEST_F(AudioManagerTest, AnEffectStartsAtMostOncePerTenthOfASecondOfGameTime) {
    Wait(1.0);
    audio.PlaySound("coin", 1.0f, false);
    Wait(0.05);
    audio.PlaySound("coin", 1.0f, false);
    EXPECT_EQ(device.StartsOf("coin"), 1);
    Wait(0.15);
    audio.PlaySound("coin", 1.0f, false);
    EXPECT_EQ(device.StartsOf("coin"), 2);
    // The limit is per name.
    audio.PlaySound("tap", 1.0f, false);
    EXPECT_EQ(device.StartsOf("tap"), 1);
}

TEST_F(AudioManagerTest, MusicAlreadyPlayingIsLeftAloneWhateverTheVolume) {
    audio.PlayMusic("music", 0.5f);
    audio.PlayMusic("music", 0.9f);
    EXPECT_EQ(device.StartsOf("music"), 1);
    ASSERT_TRUE(audio.musicSources["music"]);
    EXPECT_FLOAT_EQ(audio.musicSources["music"]->volume(), 0.5f);
    EXPECT_TRUE(audio.musicSources["music"]->isPlaying());
    Wait(30.0);  // longer than the track: it loops
    EXPECT_TRUE(audio.musicSources["music"]->isPlaying());
    audio.StopMusic("music");
    EXPECT_FALSE(audio.musicSources.contains("music"));
}

TEST_F(AudioManagerTest, WithTheMasterSwitchOffNothingStartsAndNothingIsRecorded) {
    audio.SetEnable(false);
    audio.PlaySound("coin", 1.0f, true);
    audio.PlayMusic("music", 1.0f);
    EXPECT_EQ(device.totalStarts(), 0);
    EXPECT_TRUE(audio.soundPlayTime.empty());
    EXPECT_FALSE(PoolManager::inst()->HasPool("coin"));
}

TEST_F(AudioManagerTest, SavedSwitchesSilenceTheirVolumeGroup) {
    audio.readSettings = [] { return AudioManager::Switches{false, true}; };
    audio.PlaySound("coin", 0.8f, false);
    EXPECT_FLOAT_EQ(audio.GetVol(), 0.0f);
    EXPECT_FLOAT_EQ(device.GroupVolume(engine::AudioGroup::Effects), 0.0f);
    EXPECT_FLOAT_EQ(device.GroupVolume(engine::AudioGroup::Music), 1.0f);
    // The source keeps the caller's volume; the group silences it.
    EXPECT_FLOAT_EQ(audio.musicSources["coin"]->volume(), 0.8f);
}

TEST_F(AudioManagerTest, AMissingClipPlaysNothingAndReportsNothing) {
    audio.PlaySound("no-such-sound", 1.0f, true);
    audio.PlayMusic("no-such-track", 1.0f);
    EXPECT_EQ(device.totalStarts(), 0);
    EXPECT_FALSE(audio.musicSources.contains("no-such-track"));
}

TEST_F(AudioManagerTest, SelfRemovingEffectsGoBackToTheirPoolOfFive) {
    for (int i = 0; i < 3; ++i) {
        audio.PlaySound("coin", 1.0f, true);
        Wait(0.12);
    }
    SceneObjectPool* pool = PoolManager::inst()->GetPool("coin");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->max, AudioManager::MAX_SOUND_POOL_SIZE);
    EXPECT_EQ(device.StartsOf("coin"), 3);
    Wait(1.0);  // every copy's clip has ended
    std::erase_if(pool->usingObjects, [](const auto& h) { return !h; });
    EXPECT_TRUE(pool->usingObjects.empty());
}

}  // namespace
