#pragma once
#include <string>

/// The battle's sounds through the audio manager, where a clip that cannot be loaded is
/// a designer's error that costs the sound and nothing else.
namespace BattleAudio {

inline constexpr const char* LoadError = "策划！！！音频加载失败：";

/// An effect; false (logged) when the clip does not load.
bool PlaySE(const std::string& name, bool isLoop, bool overlap, float volume);
void StopSE(const std::string& name);
/// Music; false (logged) when the clip does not load.
bool PlayBGM(const std::string& name, bool isLoop, float volume);

}  // namespace BattleAudio
