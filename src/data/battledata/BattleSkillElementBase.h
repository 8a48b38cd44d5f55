#pragma once
#include <memory>
#include <string>

#include "data/battledata/BattleElementData.h"

struct BattleSkillBulletData;
class BattleSkillData;
class BattleSkillActionInterface;

/// The fixed message ids of a bullet; every other id is free for a skill's chain.
enum class SkillBulletMsg : int { Other = -1, Start = 0, AddSelected = 1, RemoveSelected = 2, Destroy = 3, Stop = 4 };

/// The base of every skill element's data. The battle code pairs each kind with an
/// action class and registers it by type name; only those kinds read from a skill file.
class BattleSkillElementBase : public BattleElementFields<BattleSkillElementBase, BattleElementData> {
public:
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleElementData::Fields(self, io);
        io("Idx", self.Idx);
        io("IsAtionOne", self.IsAtionOne);
        io("StartMsg", self.StartMsg);
        io("StarMsgIndex", self.StarMsgIndex);
        io("NextMsgIndex", self.NextMsgIndex);
        io("UpLanguageID", self.UpLanguageID);
        io("StartDelayTime", self.StartDelayTime);
        io("EndDelayTime", self.EndDelayTime);
        io("UpRota", self.UpRota);
        io("equipValue", self.equipValue);
    }
    /// A ready action for this data, taken from its kind's pool. The data must outlive
    /// the action's run (the cast holds its skill copy until it is recycled).
    virtual std::shared_ptr<BattleSkillActionInterface> GetAction() = 0;
    /// A `NextMsgIndex` that starts the element itself again is reported (see
    /// `BattleDataValue::CheckSelfChain`).
    void CheckChain(const ElementPlace& place) override;

    /// The skill this element's copy belongs to, through the back links set by
    /// levelling; null on a loaded master.
    BattleSkillData* OwnerSkill() const;
    /// Appends a level text to the owning skill's `UpDesList`.
    void AddUpDes(const std::string& text) const;

    int Idx = 0;
    bool IsAtionOne = true;
    /// Kept with the element; the run time does not read it.
    int StartMsg = static_cast<int>(SkillBulletMsg::Other);
    int StarMsgIndex = -1;
    /// Below 0 the element never passes on.
    int NextMsgIndex = -1;
    /// Back link to the bullet data holding this element, set by levelling.
    BattleSkillBulletData* BulletData = nullptr;
    int UpLanguageID = 0;
    float StartDelayTime = 0;
    float EndDelayTime = 0;
    float UpRota = 0;
    /// A reduction written by equipment; elements that honour it reset it after use.
    float equipValue = 0;
};

using BattleSkillElementPtr = std::shared_ptr<BattleSkillElementBase>;
