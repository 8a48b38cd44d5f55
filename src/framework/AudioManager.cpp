/*
 * Plays music on one source, effects on a stack of reusable sources and jingles on a solo source.
 * `Install` creates the music and solo sources and reads the stored volumes, so it must run before
 * sounds are played; `Uninstall` stops and destroys the sources. Playing by name first gets the
 * clip from `GetClip`, which caches it; for an effect `TakeChannel` then picks a source and
 * `PlayOn` starts it. Looping effects are also kept by clip name in `_soundLoopPlayingDict`, which
 * blocks another start under that name until it is stopped.
 */
#include "framework/AudioManager.h"

#include "engine/platform/StoredSettings.h"
#include "framework/GameException.h"

void AudioManager::Install() {
    IsEnabled = true;
    _soundAvalibleList.clear();
    _audios.clear();
    _soundLoopPlayingDict.clear();
    _tempList.clear();
    _soloAudioSource = gameObject()->AddComponent<Source>();
    _audioBGM = gameObject()->AddComponent<Source>();
    if (!engine::FindFirstOfType<engine::AudioListener>()) gameObject()->AddComponent<engine::AudioListener>();
    // The sources must exist by now, since the setters pass the volume on to them. A setting not
    // stored yet reads as 1 and is written back as 1.
    SetVolumeBGM(engine::StoredSettings::GetFloat(SettingBGM, 1));
    SetVolumeSE(engine::StoredSettings::GetFloat(SettingSE, 1));
}

void AudioManager::Uninstall() {
    LoadResourceFunc = nullptr;
    // Must come before the lists are cleared, as it finds the channels to silence through them.
    StopAllSE();
    _soundLoopPlayingDict.clear();
    for (auto& channel : _soundAvalibleList)
        if (channel) engine::Destroy(channel.get());
    _soundAvalibleList.clear();
    if (_audioBGM) engine::Destroy(_audioBGM.get());
    if (_soloAudioSource) engine::Destroy(_soloAudioSource.get());
    _audioBGM = nullptr;
    _soloAudioSource = nullptr;
    _tempList.clear();
    _audios.clear();
    CurrentMusicName.clear();
}

// Effects already playing on the stack keep their volume; `PlayOn` uses the new value for the next
// ones.
void AudioManager::SetVolumeSE(float value) {
    _sevol = value;
    engine::StoredSettings::SetFloat(SettingSE, value);
    if (_soloAudioSource) _soloAudioSource->SetVolume(value);
}

void AudioManager::SetVolumeBGM(float value) {
    _bgmvol = value;
    engine::StoredSettings::SetFloat(SettingBGM, value);
    if (_audioBGM) _audioBGM->SetVolume(value);
}

engine::AudioClip* AudioManager::GetClip(const std::string& name) {
    if (auto it = _audios.find(name); it != _audios.end()) {
        if (it->second) return it->second.get();
        _audios.erase(it);  // destroyed since: load it again
    }
    engine::AudioClip* clip = LoadResourceFunc ? LoadResourceFunc(AudioFolder + name) : nullptr;
    // Thrown before the cache is written, so a name that failed is loaded again on the next call.
    if (!clip) throw GameException(LoadError + name);
    _audios[name] = clip;
    return clip;
}

void AudioManager::PlayBGM(const std::string& name, bool isLoop, float volume) {
    if (name.empty() || !IsEnabled || !_audioBGM) return;
    // The same music goes on only while it still sounds; after a stop it plays again.
    Source* music = _audioBGM.get();
    if (name == CurrentMusicName && music->clip() && (music->isPlaying() || music->isPaused())) return;
    // Loading comes before any change: if it throws, the old music and `CurrentMusicName` stay as
    // they were.
    engine::AudioClip* clip = GetClip(name);
    CurrentMusicName = name;
    music->SetClip(clip);
    music->Play();
    music->SetVolume(_bgmvol * volume);
    music->SetLoop(isLoop);
}

void AudioManager::PauseBGM() {
    if (_audioBGM && _audioBGM->clip()) _audioBGM->Pause();
}

// Paused music goes on from where it was, and music that has ended starts over. After `StopBGM`
// there is no clip left, so nothing happens.
void AudioManager::ResumeBGM() {
    Source* music = _audioBGM.get();
    if (!IsEnabled || !music || !music->clip() || music->isPlaying()) return;
    if (music->isPaused())
        music->UnPause();
    else
        music->Play();
}

// `CurrentMusicName` is kept, but with the clip gone `PlayBGM` will start the same name again.
void AudioManager::StopBGM() {
    if (!_audioBGM) return;
    _audioBGM->Stop();
    _audioBGM->SetClip(nullptr);
}

AudioManager::Source* AudioManager::AddChannel() {
    Source* channel = gameObject()->AddComponent<Source>();
    _soundAvalibleList.emplace_back(channel);
    return channel;
}

// Without overlap the top channel is cut off and reused. With overlap the stack is searched from
// the top for an idle channel, and a new one is added when none is found.
AudioManager::Source* AudioManager::TakeChannel(bool overlap) {
    if (!overlap) {
        if (_soundAvalibleList.empty()) return AddChannel();
        Source* top = _soundAvalibleList.back().get();
        top->Stop();
        return top;
    }
    // A single channel is not searched, so a second one is added even when the first is idle.
    if (_soundAvalibleList.size() < 2) return AddChannel();
    Source* idle = nullptr;
    _tempList.clear();
    while (!_soundAvalibleList.empty()) {
        _tempList.push_back(_soundAvalibleList.back());
        _soundAvalibleList.pop_back();
        if (Source* c = _tempList.back().get(); c && !c->isPlaying()) {
            idle = c;
            break;
        }
    }
    // Going backwards restores the order: from [A, B, C] with C playing and B idle, `_tempList`
    // holds C, B, and then B and C go back on top of A.
    for (auto it = _tempList.rbegin(); it != _tempList.rend(); ++it) _soundAvalibleList.push_back(*it);
    _tempList.clear();
    return idle ? idle : AddChannel();
}

void AudioManager::PlayOn(Source* channel, engine::AudioClip* clip, bool isLoop, float volume) {
    channel->SetClip(clip);
    channel->SetVolume(_sevol * volume);
    channel->SetLoop(isLoop);
    channel->Play();
    if (isLoop) _soundLoopPlayingDict[clip->name()] = channel;
}

void AudioManager::PlaySE(const std::string& name, bool isLoop, bool overlap, float volume) {
    if (name.empty() || !IsEnabled || _soundLoopPlayingDict.count(name)) return;
    engine::AudioClip* clip = GetClip(name);
    PlayOn(TakeChannel(overlap), clip, isLoop, volume);
}

void AudioManager::PlaySE(engine::AudioClip* clip, bool isLoop, bool overlap, float volume) {
    if (!clip || _soundLoopPlayingDict.count(clip->name())) return;
    PlayOn(TakeChannel(overlap), clip, isLoop, volume);
}

void AudioManager::Silence(Source* channel) {
    if (!channel) return;
    channel->Stop();
    channel->SetClip(nullptr);
}

void AudioManager::StopSE(const std::string& rawName) {
    if (rawName.empty()) return;
    // Clips are matched by the part after the last slash, so "Sounds/a" stops "a".
    std::size_t slash = rawName.rfind('/');
    const std::string name = slash == std::string::npos ? rawName : rawName.substr(slash + 1);
    for (auto it = _soundAvalibleList.rbegin(); it != _soundAvalibleList.rend(); ++it) {
        Source* c = it->get();
        if (c && c->clip() && c->clip()->name() == name) {
            Silence(c);
            break;
        }
    }
    // The loop entry must go as well, or `PlaySE` would keep ignoring this name.
    if (auto loop = _soundLoopPlayingDict.find(name); loop != _soundLoopPlayingDict.end()) {
        Silence(loop->second.get());
        _soundLoopPlayingDict.erase(loop);
    }
}

void AudioManager::StopAllSE() {
    for (auto& [name, channel] : _soundLoopPlayingDict) Silence(channel.get());
    _soundLoopPlayingDict.clear();
    for (auto& channel : _soundAvalibleList) Silence(channel.get());
}

void AudioManager::PlaySoloSE(const std::string& name, float volume) {
    Source* solo = _soloAudioSource.get();
    // A jingle still sounding is not cut off; the new request is dropped, not queued.
    if (!solo || solo->isPlaying() || !IsEnabled) return;
    engine::AudioClip* clip = GetClip(name);
    solo->SetClip(clip);
    solo->SetLoop(false);
    solo->SetVolume(_sevol * volume);
    solo->Play();
}

void AudioManager::PlaySoloSE(engine::AudioClip* clip, int volumePercent) {
    Source* solo = _soloAudioSource.get();
    if (!clip || !solo || solo->isPlaying() || !IsEnabled) return;
    solo->SetClip(clip);
    solo->SetLoop(false);
    // The percentage scales the effects volume: 50 with `_sevol` at 0.5 gives 0.25.
    solo->SetVolume(volumePercent * 0.01f * _sevol);
    solo->Play();
}

void AudioManager::StopSoloSE() {
    Source* solo = _soloAudioSource.get();
    if (solo && solo->isPlaying() && IsEnabled) Silence(solo);
}
