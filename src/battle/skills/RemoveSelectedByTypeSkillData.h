#pragma once
#include <functional>

#include "battle/CharacterTP.h"
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

class CharacterContrBase;

/// Drops the selected characters of the kinds in `CharacterType` without messages, and
/// refuses those kinds to the selection while the element is active.
class RemoveSelectedByTypeSkillData
    : public BattleElementFields<RemoveSelectedByTypeSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "RemoveSelectedByTypeSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("CharacterType", self.CharacterType);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    /// A kind matches when it has no bit outside the mask.
    bool Matches(const CharacterContrBase& c) const;

    /// A mask of `CharacterTP` bits.
    int CharacterType = 0;
};

class RemoveSelectedByTypeSkillAction
    : public BattleSkillActionBase<RemoveSelectedByTypeSkillAction, RemoveSelectedByTypeSkillData> {
public:
    /// True refuses: gone characters and the matching kinds.
    bool SelectFilt(CharacterContrBase* c) const;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    /// The filter the bullet had before this one; it still refuses what it refused, and
    /// it is put back on stop.
    std::function<bool(CharacterContrBase*)> previous;
    bool filtering = false;
};
