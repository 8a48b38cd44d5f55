#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

// Elements whose effect reaches beyond the bullet (the battle's speed, a screen, a
// sound): they pass on at once and keep the effect until they stop, at the latest
// when their bullet ends.

/// Slows (or speeds) the battle to `TimeScale`; stopping returns it to the idle speed.
class GameDecelerationSkillData : public BattleElementFields<GameDecelerationSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "GameDecelerationSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("TimeScale", self.TimeScale);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    float TimeScale = 0;
};

class GameDecelerationSkillAction
    : public BattleSkillActionBase<GameDecelerationSkillAction, GameDecelerationSkillData> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;
};

/// Opens the screen at `UIPath`; stopping closes it, animated and kept.
class ShowUISkillData : public BattleElementFields<ShowUISkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "ShowUISkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("UIPath", self.UIPath);
    }
    /// Authoring: drops a trailing template-file extension from `UIPath`.
    void OnChangePath();
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    /// A screen template path without its file extension.
    std::string UIPath;
};

class ShowUISkillAction : public BattleSkillActionBase<ShowUISkillAction, ShowUISkillData> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    bool shown_ = false;
};

/// Plays a sound effect: `AudioName`, or with `IsSameAudio` off `AudioName1` when the
/// selection holds characters but not the house.
class PlayAudioSkillData : public BattleElementFields<PlayAudioSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "PlayAudioSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsSameAudio", self.IsSameAudio);
        io("AudioName", self.AudioName);
        io("AudioName1", self.AudioName1);
        io("Volume", self.Volume);
        io("IsLoop", self.IsLoop);
        io("IsParallel", self.IsParallel);
        io("IsEndStop1", self.IsEndStop1);
    }
    /// Authoring: drop a trailing ".mp3", else ".wav", from `AudioName` and `AudioName1`.
    void OnChangePath();
    void OnChangePath1();
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    bool IsSameAudio = true;
    /// Sound names without their file extension.
    std::string AudioName, AudioName1;
    float Volume = 1;
    bool IsLoop = false;
    /// May sound over other effects.
    bool IsParallel = true;
    /// Stop the sound when the element stops.
    bool IsEndStop1 = false;
};

class PlayAudioSkillAction : public BattleSkillActionBase<PlayAudioSkillAction, PlayAudioSkillData> {
public:
    /// The name played; empty when nothing played.
    std::string audioName;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;
};
