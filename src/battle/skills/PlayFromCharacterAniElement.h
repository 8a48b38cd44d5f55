#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"

class CharacterContrBase;

/// Plays an animation on the caster, holding its walk and idle while it plays when asked;
/// a hold is released exactly once, by the animation's completion or by the stop.
class PlayFromCharacterAniElement : public BattleElementFields<PlayFromCharacterAniElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "PlayFromCharacterAniElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("AniName", self.AniName);
        io("IsLoop", self.IsLoop);
        io("IsStop", self.IsStop);
        io("Scale", self.Scale);
        io("IsPlayEndNext", self.IsPlayEndNext);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    std::string AniName;
    bool IsLoop = false;
    /// Hold walk and idle while it plays.
    bool IsStop = true;
    /// Play speed factor.
    float Scale = 1;
    /// A one-shot ends the step when it completes.
    bool IsPlayEndNext = false;
};

class PlayFromCharacterAniSkillAction
    : public BattleSkillActionBase<PlayFromCharacterAniSkillAction, PlayFromCharacterAniElement> {
public:
    /// The completion of this use was handled.
    bool isEnd = false;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    struct Completion;
    void OnComplete(int use);
    /// Takes this use's handler off the caster's completion, if it is still there.
    void Detach(CharacterContrBase& caster) const;

    engine::Ref<CharacterContrBase> caster_;
    /// Counts the uses of this pooled action, so that a late call of an old use is ignored.
    int use_ = 0;
};
