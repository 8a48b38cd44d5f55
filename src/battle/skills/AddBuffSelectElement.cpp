#include "battle/skills/AddBuffSelectElement.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/buffs/BuffActionContr.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BuffSkillLevel.h"

void AddBuffSelectElement::SetDataLevel(const BattleElementData& master) {
    const auto& m = static_cast<const AddBuffSelectElement&>(master);
    BuffLevel = BuffSkillLevel::Level(*this, IsFloorFramLevel, m.BuffLevel, BuffID);
}

std::shared_ptr<BattleSkillActionInterface> AddBuffSelectElement::GetAction() {
    return AddBuffSelectSkillAction::GetAction(this);
}

void AddBuffSelectSkillAction::RealizationElement() {
    isRecovery = false;
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    bullet->AddSelectCallBack.Remove(this, &AddBuffSelectSkillAction::OnSelect);
    bullet->AddSelectCallBack.Add(this, &AddBuffSelectSkillAction::OnSelect);
    curCount = 0;
    // By position, the length read again at each step: a buff that ends at once can take
    // its host out of the list.
    auto& selected = bullet->GetSelectCharacter();
    for (std::size_t i = 0; i < selected.size() && !LimitReached(); ++i)
        if (CharacterContrBase* c = selected[i].get()) BuffOne(c);
    if (data->IsFloorSelectRemove) {
        bullet->RemoveSelectCallBack.Remove(this, &AddBuffSelectSkillAction::OnRemoveSeleted);
        bullet->RemoveSelectCallBack.Add(this, &AddBuffSelectSkillAction::OnRemoveSeleted);
    }
    RealizationElementEnd();
}

void AddBuffSelectSkillAction::BuffOne(CharacterContrBase* character) {
    const CharacterContrBase* caster = Bullet() ? Bullet()->FromCharacter.get() : nullptr;
    BuffActionContr* buff = character->AddBuff(data->BuffID, data->BuffLevel,
                                               caster ? caster->transform() : nullptr, caster ? caster->ID : 0);
    if (buff && !buff->IsDestroy() && !data->IsContinueSelect) {
        buff->DestroyCallBack.Add(this, &AddBuffSelectSkillAction::OnBuffDestroy);
        hookedBuffs.push_back(buff->weak_from_this());
    }
    ++curCount;
}

void AddBuffSelectSkillAction::OnSelect(CharacterContrBase* character) {
    if (character && !LimitReached()) BuffOne(character);
}

void AddBuffSelectSkillAction::OnBuffDestroy(BuffActionContr* buff) {
    BattleSkillBulletControl* bullet = Bullet();
    if (isRecovery || !bullet || !buff->HangContr() || !buff->FromContr()) return;
    const CharacterContrBase* caster = bullet->FromCharacter.get();
    if (!caster || buff->FromContr() != caster->transform()) return;
    if (CharacterContrBase* host = buff->HostCharacter()) bullet->RemoveSelect(host);
}

void AddBuffSelectSkillAction::OnRemoveSeleted(CharacterContrBase* character) {
    if (character) character->RemoveBuff(data->BuffID);
}

void AddBuffSelectSkillAction::RemoveAll() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    auto& selected = bullet->GetSelectCharacter();
    for (std::size_t i = 0; i < selected.size(); ++i)
        if (CharacterContrBase* c = selected[i].get()) c->RemoveBuff(data->BuffID);
}

void AddBuffSelectSkillAction::UnhookBuffs() {
    // A buff that ended has dropped its hooks already; one handed out again since then
    // never carried this one.
    for (const auto& weak : hookedBuffs)
        if (auto buff = weak.lock(); buff && !buff->IsDestroy())
            buff->DestroyCallBack.Remove(this, &AddBuffSelectSkillAction::OnBuffDestroy);
    hookedBuffs.clear();
}

void AddBuffSelectSkillAction::OnStop(bool) {
    isRecovery = true;
    if (BattleSkillBulletControl* bullet = Bullet()) {
        bullet->AddSelectCallBack.Remove(this, &AddBuffSelectSkillAction::OnSelect);
        bullet->RemoveSelectCallBack.Remove(this, &AddBuffSelectSkillAction::OnRemoveSeleted);
    }
    // The stopped element leaves nothing on the buffs it gave: a pooled action realized
    // again would otherwise hear the end of buffs from an earlier cast.
    UnhookBuffs();
    if (data->IsFloorSelectRemove) RemoveAll();
}
