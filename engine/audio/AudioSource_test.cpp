/*
 * Drives a source with a one-second clip through whole engine steps and checks its play state, its
 * position and the calls recorded for it. The fixture builds a new clip, object and source for
 * each test, so the step lengths below are all to be read against that one second.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioTestHooks.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioTestHooks;
using engine::Loop;

class AudioSourceTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        clip = engine::AssetStore::Adopt(std::make_unique<AudioClip>("hit", 1.0f));
        source = engine::SceneObject::Create("Sound")->AddComponent<AudioSource>();
        source->SetClip(clip);
    }
    // The clip is handed to the asset store and the source belongs to its scene object, so the
    // fixture keeps plain pointers and frees neither.
    AudioClip* clip = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, StopsAtTheClipLengthInUnscaledTime) {
    engine::Time::SetTimeScale(0);  // audio ignores the time scale
    source->Play();
    Loop::Step(0.6);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.6f, 1e-4);
    // Together the steps make 1.2 s, past the clip's 1 s, so the source stops.
    Loop::Step(0.6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopWrapsAndPauseHoldsThePosition) {
    source->SetLoop(true);
    source->Play();
    // 1.25 s on a 1 s loop wraps once and leaves 0.25 s.
    Loop::Step(1.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-4);
    source->Pause();
    // A paused source reports that it is not playing, yet `UnPause` resumes it without another
    // `Play`.
    Loop::Step(0.5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-4);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedClipStopsItsSource) {
    source->Play();
    engine::Destroy(clip);
    // The check follows a step, so the source need not stop within `Destroy` itself.
    Loop::Step(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, HooksListSourcesAndCalls) {
    // Clamped to 1 and not recorded: the history below holds just the two calls after it.
    source->SetVolume(1.5f);
    source->Play();
    source->Stop();
    auto sources = AudioTestHooks::Sources();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].path, "Sound");
    EXPECT_EQ(sources[0].clip, "hit");
    EXPECT_FLOAT_EQ(sources[0].volume, 1.0f);
    ASSERT_EQ(AudioTestHooks::History().size(), 2u);
    EXPECT_EQ(AudioTestHooks::History()[0].call, AudioTestHooks::Call::Play);
    EXPECT_EQ(AudioTestHooks::History()[1].call, AudioTestHooks::Call::Stop);
}

}  // namespace
