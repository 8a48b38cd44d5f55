#pragma once
#include <string>
#include <vector>

namespace engine {

class AudioSource;

/// What tests read of the headless audio: every live source and the calls made on them.
class AudioTestHooks {
public:
    struct SourceState {
        std::string path;  // the source object's path from its root
        std::string clip;  // clip name, empty without one
        float volume = 1;
        bool loop = false;
        bool playing = false;
        bool paused = false;
        float time = 0;
    };
    enum class Call { Play, Pause, UnPause, Stop };
    struct CallRecord {
        std::string path;
        std::string clip;
        Call call;
        int frame;
    };

    /// Live sources in creation order.
    static std::vector<SourceState> Sources();
    static const std::vector<CallRecord>& History();

    // Engine side.
    static void Track(AudioSource* s);
    static void Untrack(AudioSource* s);
    static const std::vector<AudioSource*>& Tracked();
    static void Record(const AudioSource& s, Call call);
    static void Reset();
};

}  // namespace engine
