/*
 * Checks `AudioManager` through its channel counts, the stored settings and the engine's record of
 * audio calls. The fixture supplies a loader over a small map of clips and counts its calls, which
 * shows when the cache is used. Tests move time on with `Loop::Step` to let clips end.
 */
#include "framework/AudioManager.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioTestHooks.h"
#include "engine/core/Loop.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/EngineTest.h"
#include "framework/GameException.h"

namespace {

using engine::AudioClip;
using engine::Loop;

class AudioManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Effects last 1 second and music 5, so a step of 1.5 seconds ends the effects.
        for (auto [name, length] : {std::pair{"a", 1.0f}, {"b", 1.0f}, {"c", 1.0f}, {"bg", 5.0f}, {"bg2", 5.0f}})
            clips[name] = engine::AssetStore::Adopt(std::make_unique<AudioClip>(name, length));
        audio = AudioManager::Instance();
        // The manager asks for "Audios/a", so the folder is cut off before the lookup. Unknown
        // names give null, which the manager turns into an error.
        audio->LoadResourceFunc = [this](const std::string& path) -> AudioClip* {
            ++loads;
            auto it = clips.find(path.substr(std::string(AudioManager::AudioFolder).size()));
            return it == clips.end() ? nullptr : it->second;
        };
        audio->Install();
    }
    std::map<std::string, AudioClip*> clips;
    AudioManager* audio = nullptr;
    int loads = 0;
};

TEST_F(AudioManagerTest, InstallWritesTheStoredVolumesBack) {
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat("Setting_BGM", -1), 1.0f);
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat("Setting_SE", -1), 1.0f);
    // Changing the setting behind the manager's back and installing again shows that the volume is
    // read from the store, not kept from before.
    engine::StoredSettings::SetFloat("Setting_SE", 0.25f);
    audio->Install();
    EXPECT_FLOAT_EQ(audio->VolumeSE(), 0.25f);
    EXPECT_TRUE(audio->IsEnabled);
    EXPECT_NE(engine::FindFirstOfType<engine::AudioListener>(), nullptr);
}

// The second effect takes the top channel, so the record ends with a stop of "a" followed by the
// start of "b".
TEST_F(AudioManagerTest, EffectsWithoutOverlapShareOneChannel) {
    audio->PlaySE("a");
    audio->PlaySE("b");
    EXPECT_EQ(audio->EffectChannelCount(), 1u);
    auto sources = engine::AudioTestHooks::History();
    EXPECT_EQ(sources.back().clip, "b");
    EXPECT_EQ(sources[sources.size() - 2].call, engine::AudioTestHooks::Call::Stop);
}

TEST_F(AudioManagerTest, OverlappingEffectsGrowChannelsOnlyWhileAllPlay) {
    audio->PlaySE("a", false, true);
    audio->PlaySE("b", false, true);
    // The first two calls add a channel each because the stack holds fewer than two; the third
    // adds one because both are playing.
    audio->PlaySE("c", false, true);
    EXPECT_EQ(audio->EffectChannelCount(), 3u);
    Loop::Step(1.5);  // all ended
    audio->PlaySE("a", false, true);
    EXPECT_EQ(audio->EffectChannelCount(), 3u);
}

TEST_F(AudioManagerTest, LoopingEffectBlocksItsNameUntilStopped) {
    audio->PlaySE("a", true, true);
    // Dropped because "a" is looping, so no second channel appears even with overlap on.
    audio->PlaySE("a", false, true);
    EXPECT_EQ(audio->EffectChannelCount(), 1u);
    audio->StopSE("Sounds/a");
    // The start succeeds now that the loop entry is gone. It adds a channel although the first is
    // idle, as a single channel is not searched.
    audio->PlaySE("a", false, true);
    EXPECT_EQ(audio->EffectChannelCount(), 2u);
}

TEST_F(AudioManagerTest, SoloChannelDropsRequestsWhilePlaying) {
    audio->PlaySoloSE("a");
    audio->PlaySoloSE("b");
    EXPECT_EQ(audio->SoloChannel()->clip()->name(), "a");
    // The first clip has ended after this step, so the solo channel accepts "b".
    Loop::Step(1.5);
    audio->PlaySoloSE("b");
    EXPECT_EQ(audio->SoloChannel()->clip()->name(), "b");
}

TEST_F(AudioManagerTest, SameMusicIsIgnoredOnlyWhileItSounds) {
    audio->PlayBGM("bg");
    audio->PlayBGM("bg");
    auto plays = [] {
        int n = 0;
        for (auto& c : engine::AudioTestHooks::History()) n += c.call == engine::AudioTestHooks::Call::Play;
        return n;
    };
    EXPECT_EQ(plays(), 1);
    audio->StopBGM();
    // The name outlives the stop, so a check on the name alone would wrongly ignore the next call.
    EXPECT_EQ(audio->CurrentMusicName, "bg");
    audio->PlayBGM("bg");
    EXPECT_EQ(plays(), 2);
    EXPECT_TRUE(audio->MusicChannel()->isPlaying());
}

TEST_F(AudioManagerTest, EffectsVolumeReachesTheSoloChannelAndTheNextEffects) {
    audio->PlaySE("a", true);
    audio->SetVolumeSE(0.5f);
    EXPECT_FLOAT_EQ(audio->SoloChannel()->volume(), 0.5f);
    auto playing = engine::AudioTestHooks::Sources();
    bool loopKept = false;
    // The looping effect began at volume 1 and must keep it, as the setter reaches only the solo
    // channel.
    for (auto& s : playing) loopKept |= s.clip == "a" && s.volume == 1.0f;
    EXPECT_TRUE(loopKept);
    audio->PlaySE("b", false, true, 0.5f);
    for (auto& s : engine::AudioTestHooks::Sources())
        if (s.clip == "b") {
            // The effects volume 0.5 times the call's own 0.5.
            EXPECT_FLOAT_EQ(s.volume, 0.25f);
        }
    EXPECT_FLOAT_EQ(engine::StoredSettings::GetFloat("Setting_SE", -1), 0.5f);
}

TEST_F(AudioManagerTest, ClipThatCannotLoadFailsAndIsNotCached) {
    for (int i = 0; i < 2; ++i) {
        try {
            audio->PlaySE("missing");
            FAIL() << "no error";
        } catch (const GameException& e) {
            EXPECT_STREQ(e.what(), "未指定音频文件加载方法或音频文件路径指定错误 ==>missing");
        }
    }
    // Both failures reached the loader, so a null clip was not cached. "a" then adds one load for
    // two plays, which makes 3.
    EXPECT_EQ(loads, 2);
    audio->PlaySE("a");
    audio->PlaySE("a");
    EXPECT_EQ(loads, 3);
}

TEST_F(AudioManagerTest, UninstallDropsChannelsAndTheMusicName) {
    audio->PlayBGM("bg");
    audio->PlaySE("a");
    audio->Uninstall();
    // Gives the engine a frame after the destroy calls before its sources are counted.
    Loop::Step(0.1);
    EXPECT_EQ(audio->CurrentMusicName, "");
    EXPECT_EQ(audio->MusicChannel(), nullptr);
    EXPECT_TRUE(engine::AudioTestHooks::Sources().empty());
}

}  // namespace
