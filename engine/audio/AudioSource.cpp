/*
 * Simulates playback as a clock per source: no sound is produced here, only the position and the
 * playing and paused flags change. Sources register with the test hooks on construction, and one
 * hook in the animation phase advances every tracked source by unscaled time.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioTestHooks.h"
#include "engine/core/Loop.h"
#include "engine/core/ScratchList.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

void HookAnimationPhase() {
    // One hook serves all sources; adding one per source would advance each of them several times
    // a frame.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Loop::AddPhaseHook(Phase::Animation, [] { AudioSource::AdvanceAll(Time::unscaledDeltaTime()); });
}

}  // namespace

AudioSource::AudioSource() {
    HookAnimationPhase();
    AudioTestHooks::Track(this);
}

AudioSource::~AudioSource() { AudioTestHooks::Untrack(this); }

void AudioSource::SetClip(AudioClip* c) {
    // Setting the same clip again does not interrupt it. Stopping comes before the switch, so the
    // call is recorded with the old clip still set.
    if (clip_.get() != c) Stop();
    clip_ = c;
}

void AudioSource::SetVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::Play() {
    // Recorded even without a clip, when nothing starts.
    AudioTestHooks::Record(*this, AudioTestHooks::Call::Play);
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Pause() {
    AudioTestHooks::Record(*this, AudioTestHooks::Call::Pause);
    // `playing_` stays true during a pause, so `UnPause` resumes from the kept position.
    if (playing_) paused_ = true;
}

void AudioSource::UnPause() {
    AudioTestHooks::Record(*this, AudioTestHooks::Call::UnPause);
    paused_ = false;
}

void AudioSource::Stop() {
    // Recorded only when there was something to stop, so changing the clip of an idle source
    // leaves no record.
    if (playing_ || paused_) AudioTestHooks::Record(*this, AudioTestHooks::Call::Stop);
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::Advance(float seconds) {
    if (!playing_) return;
    // Tested before the pause, so a paused source whose clip has gone is stopped too.
    if (!clip_) {
        Stop();
        return;
    }
    if (paused_) return;
    time_ += seconds;
    float length = clip_->length();
    if (time_ < length) return;
    if (loop_ && length > 0) {
        // Keeps the overshoot: 2.5 s into a 1 s loop continues at 0.5. A zero length takes the
        // other branch, as fmod by 0 gives NaN.
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0;
    }
}

void AudioSource::AdvanceAll(float seconds) {
    // A copy: nothing is created or destroyed meanwhile, but stay safe if it ever is.
    ScratchList<AudioSource*> sources;
    sources->assign(AudioTestHooks::Tracked().begin(), AudioTestHooks::Tracked().end());
    for (AudioSource* s : *sources)
        if (s->IsAlive()) s->Advance(seconds);
}

}  // namespace engine
