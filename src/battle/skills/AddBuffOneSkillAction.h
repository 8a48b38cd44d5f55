#pragma once
#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillActionBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/KeptBuff.h"

/// Buffs one character, `TData::Target` of the bullet, at `Star`, and with
/// `IsFloorSelectRemove` takes that buff off again at the stop, while the character
/// and the buff still live.
template <class TAction, class TData>
class AddBuffOneSkillAction : public BattleSkillActionBase<TAction, TData> {
public:
    /// The buff added, while it lives.
    BuffActionContr* Kept() const { return buffActionContr.Get(); }

protected:
    void RealizationElement() override {
        buffActionContr.Release();
        BattleSkillBulletControl* bullet = this->Bullet();
        CharacterContrBase* target = bullet ? TData::Target(*bullet) : nullptr;
        if (target) {
            const CharacterContrBase* caster = bullet->FromCharacter.get();
            targetContr = target;
            buffActionContr = KeptBuff(target->AddBuff(this->data->BuffID, this->data->Star,
                                                       caster ? caster->transform() : nullptr, caster ? caster->ID : 0));
        }
        this->RealizationElementEnd();
    }
    void OnStop(bool) override {
        CharacterContrBase* target = targetContr.get();
        if (BuffActionContr* buff = buffActionContr.Get(); buff && target && this->data->IsFloorSelectRemove)
            target->RemoveBuff(buff);
        buffActionContr.Release();
        targetContr = nullptr;
    }

private:
    KeptBuff buffActionContr;
    engine::Ref<CharacterContrBase> targetContr;
};
