#pragma once
#include <cstdint>
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Time.h"

class CharacterContrBase;

/// What the strike elements share: the extra on a house hit of a repeated strike and the
/// level text of the attack bonus.
namespace NormalAttackStrike {

/// The raise of one hit on `struck` when it is the house and the strike repeats: the
/// type-2 fitment value less its share per strike, both rounded half to even.
std::int64_t HouseRaise(const CharacterContrBase* struck, int attackCount);
/// |bonus + 1| x 100 with no decimals.
std::string LevelText(double attackPreAdd);

}  // namespace NormalAttackStrike

/// The data both strike elements share: the attack bonus `AttackPreAdd` (of type `TPreAdd`,
/// as each element's data has it), growing by `UpRota` per level, and the strike timing.
/// `Self` adds its end rule after them (`EndFields`).
template <class Self, class TPreAdd>
class NormalAttackStrikeElement : public BattleElementFields<Self, BattleSkillElementBase> {
public:
    template <class S, class IO>
    static void Fields(S& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("AttackPreAdd", self.AttackPreAdd);
        io("AttackCount", self.AttackCount);
        io("AttackSpaceTime", self.AttackSpaceTime);
        io("IsAttackEndNext", self.IsAttackEndNext);
        Self::EndFields(self, io);
    }
    /// Grows the bonus by `UpRota` per level; shows it as a percentage.
    void SetDataLevel(const BattleElementData& master) override {
        const auto& m = static_cast<const Self&>(master);
        if (this->UpRota != 0)
            AttackPreAdd = m.AttackPreAdd + static_cast<TPreAdd>(this->UpRota * static_cast<float>(this->CurLevel));
        if (this->UpLanguageID >= 1) this->AddUpDes(NormalAttackStrike::LevelText(AttackPreAdd));
    }

    TPreAdd AttackPreAdd = 0;
    /// 1 strikes at once; 0 or less strikes until the element stops.
    int AttackCount = 1;
    float AttackSpaceTime = 0.1f;
    /// With repeated strikes, pass on when they are counted out.
    bool IsAttackEndNext = false;
};

/// The strike timing of both strike elements: once at realisation for a count of 1,
/// otherwise on the bullet's frames `AttackSpaceTime` apart, counted out or until stop.
/// `TAction` supplies `Hurt`; an element passes on at most once per realisation.
template <class TAction, class TData>
class NormalAttackStrikeAction : public BattleSkillActionBase<TAction, TData> {
public:
    /// Strikes left and seconds to the next strike.
    int curCount = 0;
    float curTime = 0;

protected:
    void RealizationElement() override {
        passed = false;
        curCount = this->data->AttackCount;
        curTime = 0;
        if (this->data->AttackCount == 1) {
            static_cast<TAction*>(this)->Hurt();
            PassOnce();
            return;
        }
        if (BattleSkillBulletControl* bullet = this->Bullet())
            bullet->UpdateAction.Add(this, &NormalAttackStrikeAction::OnUpdate);
        if (!this->data->IsAttackEndNext) PassOnce();
    }
    void OnUpdate() {
        curTime -= engine::Time::deltaTime();
        if (curTime > 0) return;
        curTime = this->data->AttackSpaceTime;
        if (--curCount <= 0 && this->data->AttackCount >= 1) {
            RemoveUpdate();
            if (this->data->IsAttackEndNext) PassOnce();
        }
        static_cast<TAction*>(this)->Hurt();
    }
    void StopStrikes() {
        curCount = 0;
        curTime = 0;
        RemoveUpdate();
    }
    void RemoveUpdate() {
        if (BattleSkillBulletControl* bullet = this->Bullet())
            bullet->UpdateAction.Remove(this, &NormalAttackStrikeAction::OnUpdate);
    }
    void PassOnce() {
        if (passed || this->isStop) return;
        passed = true;
        this->RealizationElementEnd();
    }

private:
    bool passed = false;
};
