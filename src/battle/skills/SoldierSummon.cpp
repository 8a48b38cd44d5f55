/*
 * Turns a summoner's file values into living soldiers. `Prepare` settles camp, kind, attack and HP
 * once per use, and `Make` then builds a soldier from that plan and passes the caster's buff on
 * through `InheritBuff`. `SetLevel` belongs to an earlier stage: it rewrites a levelled copy's
 * values, which `Prepare` and `Make` later read. The class holds no state, so what links the steps
 * is the `CallSoldierValues` and the `SummonPlan` handed in.
 */
#include "battle/skills/SoldierSummon.h"

#include <cmath>
#include <string>

#include "battle/characters/CharacterActionControl.h"
#include "battle/SGameManager.h"
#include "battle/buffs/BuffActionContr.h"
#include "battle/buffs/BuffRootContr.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/PassiveConCommon.h"
#include "config/CharacterActionConfig.h"
#include "config/Configs.h"
#include "config/SoldierConfig.h"
#include "data/roles/SkillManager.h"
#include "data/battledata/BattleSkillData.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Transform.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"

CharacterTP SoldierSummon::KindOf(CampTP camp) {
    switch (camp) {
        case CampTP::Enemy: return CharacterTP::EnemyCall;
        case CampTP::Player: return CharacterTP::PlayerCall;
        default: return CharacterTP::OtherCall;
    }
}

// `nearbyint` follows the current floating-point rounding mode; in the default mode 2.5 gives 2
// and 7.5 gives 8.
std::int64_t SoldierSummon::Round(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

SummonPlan SoldierSummon::Prepare(const BattleSkillBulletControl& bullet, const CallSoldierValues& v,
                                  float equipValue) {
    const CharacterContrBase* caster = bullet.FromCharacter.get();
    SummonPlan plan;
    if (!v.IsFloorSelfAttr)
        plan.TP = static_cast<CampTP>(v.Attr);
    else
        plan.TP = caster ? caster->orCampTP : bullet.CampType;
    plan.characterTP = KindOf(plan.TP);
    plan.Attack = v.Attack;
    // A share replaces the fixed attack: caster attack 10, share 0.5 and `equipValue` 0.5 give
    // Round(2.5) = 2. Without a caster the share is 0, not `v.Attack`.
    if (v.IsUseFromAttack)
        plan.Attack = caster ? Round(static_cast<double>(caster->Attack()) * v.AttackUseRota * (1.0 - equipValue)) : 0;
    plan.HP = v.HP;
    // The HP share is taken from the caster's maximum, so its wounds do not matter, and
    // `equipValue` does not weaken it.
    if (v.IsUseFromHP) plan.HP = caster ? Round(v.HPUseRota * static_cast<double>(caster->BaseAttr.MaxHP)) : 0;
    return plan;
}

CharacterActionControl* SoldierSummon::Make(const CallSoldierValues& v, const SummonPlan& plan,
                                            CharacterContrBase* caster, engine::Transform* parent,
                                            engine::Vector3 pos) {
    const engine::Vector3 world = parent ? parent->TransformPoint(pos) : pos;
    const int level = caster ? caster->Level() : 0, star = caster ? caster->Star() : 0;
    CharacterActionControl* soldier = SGameManager::Instance().CreateSoldier(
        v.SoldierID, plan.TP, plan.characterTP, world, plan.Attack, plan.HP, level, star);
    if (!soldier) return nullptr;
    soldier->LifeTime = v.SoldierLifeTime;
    // With `IsParentIdleRoot` the parent has served only to turn `pos` into a world point.
    if (parent && !v.IsParentIdleRoot) {
        soldier->transform()->SetParent(parent, true);
        soldier->transform()->SetLocalPosition(pos);
    }
    InheritBuff(caster, soldier);
    return soldier;
}

void SoldierSummon::InheritBuff(CharacterContrBase* caster, CharacterActionControl* soldier) {
    if (!caster || !soldier || !caster->buffManager) return;
    BuffActionContr* own = caster->buffManager->GetBuff(InheritedBuff);
    if (!own || own->IsDestroy()) return;
    const float left = own->leftLeftTime();
    // The buff keeps no giver id, so the copy names none.
    BuffActionContr* copy = soldier->AddBuff(InheritedBuff, own->Level, own->FromContr(), 0);
    // The copy starts with a full life time, so the part the caster's buff has already used is cut
    // off: 10 s with 6 s left cuts 4 s.
    if (copy) copy->DelLifeTime(copy->LifeTime() - left);
}

void SoldierSummon::Announce(int soldierId) {
    // Boxed as exactly `int`, which listeners must ask for. The arguments are local, so their
    // address is good only during the broadcast.
    MsgArgs args(MsgArgs::Array{std::any(soldierId)});
    MsgManager::Instance().Broadcast(BattleMsg::AddPlayerSoldier, &args);
}

void SoldierSummon::SetLevel(CallSoldierValues& self, const CallSoldierValues& master,
                             const BattleSkillElementBase& element, int* createSum, float sumUpRota, int baseSum) {
    const double level = element.CurLevel;
    // Growth starts from `baseSum`, not from the current total, so a repeated call does not pile
    // up: 3 + Round(0.5 * 3) = 5.
    if (createSum && sumUpRota > 0) *createSum = baseSum + static_cast<int>(Round(sumUpRota * level));
    if (self.TimeUpRota > 0)
        self.SoldierLifeTime = master.SoldierLifeTime + static_cast<float>(Round(self.TimeUpRota * level));
    // With no texts to list and both values taken from the caster, nothing below would change, so
    // the row lookup is spared.
    if (element.UpLanguageID < 1 && self.IsUseFromAttack && self.IsUseFromHP) return;
    const SoldierConfig* row = Formula::GetConfig(Configs::SoldierConfigDict(), self.SoldierID);
    // Without a row, attack and HP stay as they were, though total and life time have already
    // grown.
    if (!row) return;
    const bool texts = element.UpLanguageID > 0;
    if (texts) {
        // Texts are positional: total, life time, the normal skill's texts, attack, HP. Changing
        // the order moves values to other places in the description.
        if (createSum) element.AddUpDes(std::to_string(*createSum));
        element.AddUpDes(PassiveConCommon::OneDecimal(self.SoldierLifeTime));
        const CharacterActionConfig* action = Formula::GetConfig(Configs::CharacterActionConfigDict(), row->Action);
        if (action && action->NorSkillID > 0) {
            SkillManager& skills = SkillManager::Instance();
            if (auto copy = skills.GetBattleSkillData(action->NorSkillID, element.CurLevel, master.SoldierID)) {
                // The texts are copied out before the skill copy is given back, since its list
                // must not be read after that.
                const std::vector<std::string> des = copy->UpDesList;
                skills.RecoveryBattleSkillData(copy);
                for (const std::string& text : des) element.AddUpDes(text);
            }
        }
    }
    if (!self.IsUseFromAttack) {
        // The row's attack is the base and replaces the file's value even when the growth is 0.
        // Row 10, growth 0.25, level 3: 10 + Round(7.5) = 18.
        self.Attack = row->Attack + Round(self.AttackUpRota * (static_cast<double>(row->Attack) * level));
        if (self.AttackUpRota > 0 && texts) element.AddUpDes(std::to_string(self.Attack));
    }
    if (!self.IsUseFromHP) {
        self.HP = row->Hp + Round(self.HPUpRota * (static_cast<double>(row->Hp) * level));
        if (self.HPUpRota > 0 && texts) element.AddUpDes(std::to_string(self.HP));
    }
}
