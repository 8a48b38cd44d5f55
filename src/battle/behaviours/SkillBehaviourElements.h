#pragma once
#include <cstdint>

#include "battle/behaviours/BehaviourElementAction.h"
#include "battle/behaviours/CharacterElementData.h"

// Elements that change the character's skills: its normal attack, its running casts
// and the extra skill it casts on its own.

class ChangeNorSkillCharacterAction;
/// The character's normal attack becomes `SkillID`.
struct ChangeNorSkillCharacterData : CharacterElementData<ChangeNorSkillCharacterData, ChangeNorSkillCharacterAction> {
    static constexpr const char* KindName = "ChangeNorSkillCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("SkillID", self.SkillID);
    }
    int SkillID = 0;
};
class ChangeNorSkillCharacterAction
    : public BehaviourOnceAction<ChangeNorSkillCharacterAction, ChangeNorSkillCharacterData> {
protected:
    void Act(CharacterActionControl& c) override { c.SetNorSkillID(data->SkillID); }
};

class BlockNorSkillCharacterAction;
/// Ends every normal-attack cast still running.
struct BlockNorSkillCharacterData : CharacterElementData<BlockNorSkillCharacterData, BlockNorSkillCharacterAction> {
    static constexpr const char* KindName = "BlockNorSkillCharacterData";
};
class BlockNorSkillCharacterAction : public BehaviourOnceAction<BlockNorSkillCharacterAction, BlockNorSkillCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class BlockOtherSkillCharacterAction;
/// Ends every other-skill cast still running.
struct BlockOtherSkillCharacterData
    : CharacterElementData<BlockOtherSkillCharacterData, BlockOtherSkillCharacterAction> {
    static constexpr const char* KindName = "BlockOtherSkillCharacterData";
};
class BlockOtherSkillCharacterAction
    : public BehaviourOnceAction<BlockOtherSkillCharacterAction, BlockOtherSkillCharacterData> {
protected:
    void Act(CharacterActionControl& c) override;
};

class CreateOtherSkillCharacterAction;
/// Casts `SkillID` once (`Count` 1) or again one cool-down after each cast (after each
/// cast's end with `IsCdIsRemoveStar`); after `NextCount` casts it stops and passes on
/// when a cast ends, and with `NextCount` 0 it passes on at once and casts on. A refused
/// repeating cast is tried again every frame.
struct CreateOtherSkillCharacterData
    : CharacterElementData<CreateOtherSkillCharacterData, CreateOtherSkillCharacterAction> {
    static constexpr const char* KindName = "CreateOtherSkillCharacterData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        CharacterElementDataBase::Fields(self, io);
        io("SkillID", self.SkillID);
        io("IsUseSelfStar", self.IsUseSelfStar);
        io("Star", self.Star);
        io("Count", self.Count);
        io("NextCount", self.NextCount);
        io("IsCdIsRemoveStar", self.IsCdIsRemoveStar);
    }
    int SkillID = 0;
    /// Cast at the character's star instead of `Star`.
    bool IsUseSelfStar = false;
    /// Also the level the cool-down is read at.
    int Star = 0;
    int Count = 0;
    int NextCount = 0;
    /// The cool-down starts when a cast ends instead of when it starts.
    bool IsCdIsRemoveStar = false;
};
class CreateOtherSkillCharacterAction
    : public BehaviourElementAction<CreateOtherSkillCharacterAction, CreateOtherSkillCharacterData> {
public:
    void StartAction(CharacterActionControl* aCharacterContr, int aCurIndex, int aListType) override;

    float CD = 0;
    /// Seconds to the next cast; -1 while waiting for a cast to end, or stopped.
    float CurTime = 0;
    int star = 0;
    int curCount = 0;

protected:
    void RealizationElement() override;
    void Withdraw() override;

private:
    void Step();
    void Hook(BattleSkillControl* cast);
    void OnCastEnd(int skillId, std::uint64_t hookedUse);
    FrameHandler frame;
    /// Counts uses, so that the end of a cast hooked in an earlier use is ignored.
    std::uint64_t use = 0;
};
