#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/SingletonBehaviour.h"

/// Music on one channel, effects on a growing stack of channels and jingles on a solo
/// channel, with the music and effects volumes kept in the stored settings. A clip
/// named n is loaded through `LoadResourceFunc` from "Audios/" + n and cached.
class AudioManager : public NuvoFramework::Singleton::SingletonBehaviour<AudioManager> {
public:
    static constexpr const char* AudioFolder = "Audios/";
    static constexpr const char* SettingBGM = "Setting_BGM";
    static constexpr const char* SettingSE = "Setting_SE";
    static constexpr const char* LoadError = "未指定音频文件加载方法或音频文件路径指定错误 ==>";

    using Source = engine::AudioSource;

    bool IsEnabled = false;
    std::function<engine::AudioClip*(const std::string&)> LoadResourceFunc;
    std::string CurrentMusicName;

    void Install();
    void Uninstall();

    void PlayBGM(const std::string& name, bool isLoop = true, float volume = 1);
    void PauseBGM();
    void ResumeBGM();
    void StopBGM();

    /// Throws `GameException` when the clip cannot be loaded.
    void PlaySE(const std::string& name, bool isLoop = false, bool overlap = false, float volume = 1);
    void PlaySE(engine::AudioClip* clip, bool isLoop = false, bool overlap = false, float volume = 1);
    void StopSE(const std::string& name);
    void StopAllSE();

    void PlaySoloSE(const std::string& name, float volume = 1);
    void PlaySoloSE(engine::AudioClip* clip, int volumePercent);
    void StopSoloSE();

    float VolumeSE() const { return _sevol; }
    void SetVolumeSE(float value);
    float VolumeBGM() const { return _bgmvol; }
    void SetVolumeBGM(float value);
    void OnSEValumeChange(float value) { SetVolumeSE(value); }
    void OnBGMValumeChange(float value) { SetVolumeBGM(value); }

    // Read by tests and the settings screens.
    Source* MusicChannel() const { return _audioBGM.get(); }
    Source* SoloChannel() const { return _soloAudioSource.get(); }
    std::size_t EffectChannelCount() const { return _soundAvalibleList.size(); }

private:
    engine::AudioClip* GetClip(const std::string& name);
    Source* AddChannel();
    /// The channel an effect plays on (see `PlaySE`).
    Source* TakeChannel(bool overlap);
    void PlayOn(Source* channel, engine::AudioClip* clip, bool isLoop, float volume);
    static void Silence(Source* channel);

    float _sevol = 1;
    float _bgmvol = 1;
    engine::Ref<Source> _audioBGM;
    engine::Ref<Source> _soloAudioSource;
    std::vector<engine::Ref<Source>> _soundAvalibleList;  // a stack: the top is the back
    std::map<std::string, engine::Ref<engine::AudioClip>> _audios;
    std::map<std::string, engine::Ref<Source>> _soundLoopPlayingDict;
    std::vector<engine::Ref<Source>> _tempList;
};
