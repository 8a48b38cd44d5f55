#pragma once
#include <memory>
#include <string>

#include "battle/behaviours/AniHooks.h"
#include "battle/behaviours/AniPlayFields.h"
#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Ref.h"

// Elements that choose the character's animations: its idle and walk animations and
// their counted blocks, one-shots and loops played through the character, a suffixed
// set of animations, name rewrites, and an animation on another skeleton nearby.

/// The fields of the kinds that make `AniName` (or its suffixed form) the idle or the
/// walk animation, at once with `IsPlayNow`.
template <class TData, class TAction>
struct LoopAniCharacterData : CharacterElementData<TData, TAction> {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("AniName", self.AniName);
        io("IsPlayNow", self.IsPlayNow);
    }
    std::string AniName;
    bool IsPlayNow = false;
};

class PlayIdleAniCharacterAction;
/// Makes `AniName` the idle animation.
struct PlayIdleAniCharacterData : LoopAniCharacterData<PlayIdleAniCharacterData, PlayIdleAniCharacterAction> {
    static constexpr const char* KindName = "PlayIdleAniCharacterData";
};
class PlayIdleAniCharacterAction : public BehaviourOnceAction<PlayIdleAniCharacterAction, PlayIdleAniCharacterData> {
protected:
    void Act(CharacterActionControl& c) override { c.ChangeIdleAni(data->AniName, data->IsPlayNow); }
};

class PlayWalkAniCharacterAction;
/// Makes `AniName` the walk animation, with a warning in the log.
struct PlayWalkAniCharacterData : LoopAniCharacterData<PlayWalkAniCharacterData, PlayWalkAniCharacterAction> {
    static constexpr const char* KindName = "PlayWalkAniCharacterData";
    static constexpr const char* Warning = "PlayWalkAniCharacterAction";
};
class PlayWalkAniCharacterAction : public BehaviourOnceAction<PlayWalkAniCharacterAction, PlayWalkAniCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class IsCanPlayIdleAniCharacterAction;
/// Adds (`IsCan` false) or lifts one idle block; never undone.
struct IsCanPlayIdleAniCharacterData
    : CharacterElementData<IsCanPlayIdleAniCharacterData, IsCanPlayIdleAniCharacterAction> {
    static constexpr const char* KindName = "IsCanPlayIdleAniCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("IsCan", self.IsCan);
    }
    bool IsCan = false;
};
class IsCanPlayIdleAniCharacterAction
    : public BehaviourOnceAction<IsCanPlayIdleAniCharacterAction, IsCanPlayIdleAniCharacterData> {
protected:
    void Act(CharacterActionControl& c) override { c.IsCanPlayIdle(data->IsCan); }
    void OnRecovery() override {}
};

class IsCanPlayWalkAniCharacterAction;
/// Adds (`IsCan` false) or lifts one walk block; never undone.
struct IsCanPlayWalkAniCharacterData
    : CharacterElementData<IsCanPlayWalkAniCharacterData, IsCanPlayWalkAniCharacterAction> {
    static constexpr const char* KindName = "IsCanPlayWalkAniCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("IsCan", self.IsCan);
        io("IsImm", self.IsImm);
    }
    bool IsCan = false;
    bool IsImm = false;
};
class IsCanPlayWalkAniCharacterAction
    : public BehaviourOnceAction<IsCanPlayWalkAniCharacterAction, IsCanPlayWalkAniCharacterData> {
protected:
    void Act(CharacterActionControl& c) override {
        c.IsCanPlayWalk(data->IsCan, data->IsCan && data->IsImm);
    }
    void OnRecovery() override {}
};

class PlayOtherAniCharacterAction;
/// Plays an animation other than idle and walk through the character, holding walk and
/// idle while it plays (`IsStop`); passes on at its completion with `IsPlayEndNext`.
struct PlayOtherAniCharacterData : CharacterElementData<PlayOtherAniCharacterData, PlayOtherAniCharacterAction>,
                                   AniPlayFields {
    static constexpr const char* KindName = "PlayOtherAniCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        AniFields(self, io);
    }
    PlayOtherAniCharacterData() { IsPlayEndNext = true; }
};
class PlayOtherAniCharacterAction : public BehaviourElementAction<PlayOtherAniCharacterAction, PlayOtherAniCharacterData> {
public:
    /// A stop after the end (or a second end) does nothing at all.
    void StopAction(bool IsToNext) override;

    bool isEnd = false;

protected:
    void RealizationElement() override;

private:
    struct Completion;
    void PlayEnd(int use);
    void Detach(CharacterActionControl& c) const;

    int use_ = 0;
};

class ChangeAniIndexCharacterAction;
/// Switches the character to the animations named with `AniSuffix`.
struct ChangeAniIndexCharacterData : CharacterElementData<ChangeAniIndexCharacterData, ChangeAniIndexCharacterAction> {
    static constexpr const char* KindName = "ChangeAniIndexCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("AniSuffix", self.AniSuffix);
        io("IsPlayNow", self.IsPlayNow);
    }
    std::string AniSuffix;
    bool IsPlayNow = false;
};
class ChangeAniIndexCharacterAction
    : public BehaviourOnceAction<ChangeAniIndexCharacterAction, ChangeAniIndexCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class ChangeOtherAniCharacterAction;
/// While it runs, `PlayAni` plays `NewAniName` where asked for `OldAniName` (after the
/// suffix rule); the rewrite attached last decides.
struct ChangeOtherAniCharacterData : CharacterElementData<ChangeOtherAniCharacterData, ChangeOtherAniCharacterAction> {
    static constexpr const char* KindName = "ChangeOtherAniCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("OldAniName", self.OldAniName);
        io("NewAniName", self.NewAniName);
    }
    std::string OldAniName;
    std::string NewAniName;
};
class ChangeOtherAniCharacterAction
    : public BehaviourElementAction<ChangeOtherAniCharacterAction, ChangeOtherAniCharacterData> {
protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    std::shared_ptr<const AniHooks::Rewrite> rewrite_;
    engine::Ref<CharacterActionControl> on_;
};

class PlayPathAniOfOtherAniCharacterAction;
/// Plays an animation on the skeleton of another object (below the character, else in
/// the scene); stopping does not stop it.
struct PlayPathAniOfOtherAniCharacterData
    : CharacterElementData<PlayPathAniOfOtherAniCharacterData, PlayPathAniOfOtherAniCharacterAction> {
    static constexpr const char* KindName = "PlayPathAniOfOtherAniCharacterData";
    static constexpr const char* ErrorHead = "策划同学！！！！，敌人Action";
    static constexpr const char* NoPathError = "配置组件：路径动画组件播放动画-动画组件运行中的路径配置错误";
    static constexpr const char* NoAniError = "配置组件：路径动画组件播放动画-动画组件运行中的路径 没有动画组件";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("Path", self.Path);
        io("AniName", self.AniName);
        io("IsLoop", self.IsLoop);
        io("Scale", self.Scale);
        io("IsPlayEndNext", self.IsPlayEndNext);
    }
    std::string Path;
    std::string AniName;
    bool IsLoop = false;
    /// Read from the file; the play speed is the skeleton's own.
    float Scale = 1;
    bool IsPlayEndNext = false;
};
class PlayPathAniOfOtherAniCharacterAction
    : public BehaviourElementAction<PlayPathAniOfOtherAniCharacterAction, PlayPathAniOfOtherAniCharacterData> {
public:
    engine::Ref<engine::SkeletonPlayer> skAni;

protected:
    void RealizationElement() override;

private:
    void PlayEnd(engine::TrackPlay& entry);
    engine::TrackPlay::Event::Handler endHandler_;
};
