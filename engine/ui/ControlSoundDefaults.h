#pragma once
#include <functional>
#include <string>

#include "engine/assets/AudioClip.h"

namespace engine {

/// How the UI controls play their click sound; the game fills these at start.
class ControlSoundDefaults {
public:
    static inline int DefaultVolume = 100;
    static inline std::string DefaultAudioClipPath;
    static inline std::function<AudioClip*(const std::string&)> GetAudioClicp;
    static inline std::function<void(AudioClip*, int)> PlayAudio;

    /// The clip `GetAudioClicp` gives for `DefaultAudioClipPath`; null while it is unset.
    static AudioClip* DefaultAudioClip() {
        return GetAudioClicp ? GetAudioClicp(DefaultAudioClipPath) : nullptr;
    }
    static void Reset() {
        DefaultVolume = 100;
        DefaultAudioClipPath.clear();
        GetAudioClicp = nullptr;
        PlayAudio = nullptr;
    }
};

}  // namespace engine
