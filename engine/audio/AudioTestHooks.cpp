/*
 * Holds one process-wide list of audio sources and one log of the calls made on them, and turns
 * both into plain values that tests can compare. The two have separate lifetimes: a reset empties
 * the log but leaves the list alone, so a source stays listed until it is untracked.
 */
#include "engine/audio/AudioTestHooks.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct State {
    std::vector<AudioSource*> sources;
    std::vector<AudioTestHooks::CallRecord> history;
};

/// Never freed: sources are destroyed with the world at exit, after ordinary statics.
State& St() {
    static State& s = *new State;
    return s;
}

// Climbs to the root and puts each name in front, so "Sound" under "Stage" gives "Stage/Sound".
// The empty check avoids a trailing slash.
std::string PathOf(const AudioSource& s) {
    std::string path;
    for (Transform* t = s.transform(); t; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

std::string ClipName(const AudioSource& s) { return s.clip() ? s.clip()->name() : std::string(); }

}  // namespace

std::vector<AudioTestHooks::SourceState> AudioTestHooks::Sources() {
    std::vector<SourceState> out;
    for (AudioSource* s : St().sources) {
        // A source may be dead but still tracked; it is skipped before its object is read.
        if (!s->IsAlive()) continue;
        out.push_back({PathOf(*s), ClipName(*s), s->volume(), s->loop(), s->isPlaying(), s->isPaused(), s->time()});
    }
    return out;
}

// This is the live log, not a snapshot: later calls add to it and `Reset` empties it.
const std::vector<AudioTestHooks::CallRecord>& AudioTestHooks::History() { return St().history; }

void AudioTestHooks::Track(AudioSource* s) { St().sources.push_back(s); }

// Keeps the order of the remaining sources, which `Sources` reports as creation order.
void AudioTestHooks::Untrack(AudioSource* s) { std::erase(St().sources, s); }

const std::vector<AudioSource*>& AudioTestHooks::Tracked() { return St().sources; }

void AudioTestHooks::Record(const AudioSource& s, Call call) {
    // The names are stored as strings, so a record stays readable after its source or clip is
    // gone. A source without an object gets an empty path.
    St().history.push_back({s.gameObject() ? PathOf(s) : std::string(), ClipName(s), call, Time::frameCount()});
}

void AudioTestHooks::Reset() { St().history.clear(); }

}  // namespace engine
