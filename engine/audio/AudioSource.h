#pragma once
#include "engine/assets/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

/// A sound channel on a scene object. Headless: nothing is heard, but a playing source
/// advances by unscaled time (audio ignores the time scale) in the animation phase; a
/// non-looping one stops at its clip's length, a looping one wraps. A destroyed clip
/// stops the sources that play it. `AudioTestHooks` reads every source.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClip* clip() const { return clip_.get(); }
    void SetClip(AudioClip* c);
    float volume() const { return volume_; }
    /// Clamped to 0..1.
    void SetVolume(float v);
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }

    /// Starts the clip from its beginning; nothing without a clip.
    void Play();
    /// Keeps the position; `UnPause` goes on from it.
    void Pause();
    void UnPause();
    void Stop();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    /// Play position in seconds.
    float time() const { return time_; }

    /// Moves every playing source on by `seconds` (the engine's animation phase).
    static void AdvanceAll(float seconds);

private:
    void Advance(float seconds);

    Ref<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
};

/// The scene's ears; headless it only has to be there.
class AudioListener : public Behaviour {};

}  // namespace engine
