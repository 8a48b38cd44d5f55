/*
 * Passes sound calls on to the audio manager, turning a failed load into a log line and a false
 * result.
 */
#include "battle/BattleAudio.h"

#include "framework/AudioManager.h"
#include "framework/GameException.h"
#include "framework/Log.h"

namespace BattleAudio {

namespace {

template <class Play>
bool Guarded(const std::string& name, Play play) {
    // The call runs before this returns, so the lambdas can capture their arguments by reference.
    // Exceptions other than GameException pass on to the caller.
    try {
        play(*AudioManager::Instance());
        return true;
    } catch (const GameException&) {
        Log::Error(std::string(LoadError) + name, LogColor::red);
        return false;
    }
}

}  // namespace

bool PlaySE(const std::string& name, bool isLoop, bool overlap, float volume) {
    return Guarded(name, [&](AudioManager& audio) { audio.PlaySE(name, isLoop, overlap, volume); });
}

void StopSE(const std::string& name) { AudioManager::Instance()->StopSE(name); }

bool PlayBGM(const std::string& name, bool isLoop, float volume) {
    return Guarded(name, [&](AudioManager& audio) { audio.PlayBGM(name, isLoop, volume); });
}

}  // namespace BattleAudio
