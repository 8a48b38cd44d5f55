/*
 * Applies three effects that last beyond their own step: battle speed, a screen and a sound. Each
 * RealizationElement starts the effect and then calls RealizationElementEnd, so the chain moves on
 * while the effect stays until OnStop. The screen and sound actions remember whether their start
 * succeeded, so OnStop leaves alone what never opened or played.
 */
#include "battle/skills/BattleWideElements.h"

#include <algorithm>

#include "battle/characters/HouseContr.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "framework/AudioManager.h"
#include "framework/GameException.h"
#include "framework/Log.h"
#include "ui/core/UIManager.h"

namespace {

// Case-sensitive, and cuts one suffix at most. The size test must come first, since the unsigned
// subtraction would wrap around for a text shorter than the suffix.
void DropSuffix(std::string& text, const std::string& suffix) {
    if (text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0)
        text.resize(text.size() - suffix.size());
}

// An unchanged length means no ".mp3" was cut, so at most one extension goes: "hit.wav.mp3"
// becomes "hit.wav".
void DropSoundSuffix(std::string& name) {
    const std::size_t before = name.size();
    DropSuffix(name, ".mp3");
    if (name.size() == before) DropSuffix(name, ".wav");
}

}  // namespace

std::shared_ptr<BattleSkillActionInterface> GameDecelerationSkillData::GetAction() {
    return GameDecelerationSkillAction::GetAction(this);
}
std::shared_ptr<BattleSkillActionInterface> ShowUISkillData::GetAction() { return ShowUISkillAction::GetAction(this); }
std::shared_ptr<BattleSkillActionInterface> PlayAudioSkillData::GetAction() {
    return PlayAudioSkillAction::GetAction(this);
}

void ShowUISkillData::OnChangePath() { DropSuffix(UIPath, ".json"); }
void PlayAudioSkillData::OnChangePath() { DropSoundSuffix(AudioName); }
void PlayAudioSkillData::OnChangePath1() { DropSoundSuffix(AudioName1); }

void GameDecelerationSkillAction::RealizationElement() {
    SGameManager::Instance().SetGameTimeScale(data->TimeScale);
    RealizationElementEnd();
}

// Asks for the idle speed at the moment of stopping; the speed in force before the element ran is
// not saved.
void GameDecelerationSkillAction::OnStop(bool) {
    SGameManager& game = SGameManager::Instance();
    game.SetGameTimeScale(game.IdleGameTimeScale());
}

void ShowUISkillAction::RealizationElement() {
    shown_ = false;
    try {
        UIManager::Instance().Show(data->UIPath);
        // Reached only when Show did not throw, so OnStop closes no screen that failed to open.
        shown_ = true;
    } catch (const GameException& e) {
        Log::Error("策划数据错误: ShowUISkillData 的 UIPath " + data->UIPath + " 打不开 (" + e.what() + ")",
                   LogColor::red);
    }
    RealizationElementEnd();
}

void ShowUISkillAction::OnStop(bool) {
    if (!shown_) return;
    shown_ = false;
    UIManager::Instance().Close(data->UIPath, false, true, false, nullptr);
}

void PlayAudioSkillAction::RealizationElement() {
    audioName = data->AudioName;
    if (BattleSkillBulletControl* bullet = Bullet(); bullet && !data->IsSameAudio) {
        const auto& selected = bullet->GetSelectCharacter();
        const bool house = std::any_of(selected.begin(), selected.end(),
                                       [](const auto& c) { return dynamic_cast<HouseContr*>(c.get()) != nullptr; });
        // An empty selection keeps `AudioName`, and so does a single house among several
        // characters.
        if (!selected.empty() && !house) audioName = data->AudioName1;
    }
    try {
        AudioManager::Instance()->PlaySE(audioName, data->IsLoop, data->IsParallel, data->Volume);
    } catch (const GameException& e) {
        Log::Error("策划数据错误: PlayAudioSkillData 的声音 " + audioName + " 放不出 (" + e.what() + ")", LogColor::red);
        // The empty name tells OnStop that there is no sound to stop.
        audioName.clear();
    }
    RealizationElementEnd();
}

void PlayAudioSkillAction::OnStop(bool) {
    if (audioName.empty()) return;
    // A one-shot sound without `IsEndStop1` is left to play out while GameIsStart holds.
    if (data->IsEndStop1 || data->IsLoop || !SGameManager::Instance().GameIsStart)
        AudioManager::Instance()->StopSE(audioName);
}
