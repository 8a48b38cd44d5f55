#include "battle/skills/AddBuffToSelfCampSkillData.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BuffSkillLevel.h"
#include "battle/skills/KeptBuff.h"
#include "battle/skills/SelectGroups.h"

void AddBuffToSelfCampSkillData::SetDataLevel(const BattleElementData& master) {
    BuffLevel =
        BuffSkillLevel::Level(*this, IsUseLevel, static_cast<const AddBuffToSelfCampSkillData&>(master).BuffLevel, BuffID);
}

std::shared_ptr<BattleSkillActionInterface> AddBuffToSelfCampSkillData::GetAction() {
    return AddBuffToSelfCampSkillAction::GetAction(this);
}

void AddBuffToSelfCampSkillAction::RealizationElement() {
    if (BattleSkillBulletControl* bullet = Bullet()) {
        campTP = bullet->CampType;
        // The cast's own level; the stored level only serves the description.
        level = bullet->SkillLevel;
        CheckAll();
    }
    RealizationElementEnd();
}

void AddBuffToSelfCampSkillAction::CheckAll() {
    const int mask = static_cast<int>(campTP);
    const auto visit = [this](CharacterContrBase* c) { CheckCharacter(c); };
    if (mask & static_cast<int>(CampTP::Enemy)) SelectGroups::WalkList(SelectGroups::EnemyList(), visit);
    if (mask & static_cast<int>(CampTP::Player)) SelectGroups::WalkList(SelectGroups::RoleList(), visit);
    if (mask & static_cast<int>(CampTP::Other)) SelectGroups::WalkList(SelectGroups::OtherList(), visit);
}

void AddBuffToSelfCampSkillAction::CheckCharacter(CharacterContrBase* character) {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet || !character || character->isDead()) return;
    const CharacterContrBase* caster = bullet->FromCharacter.get();
    BuffActionContr* buff = character->AddBuff(data->BuffID, level, caster ? caster->transform() : nullptr,
                                               caster ? caster->ID : 0);
    if (!buff || !data->IsFloorDestroy) return;
    // Lives on the bullet until it is recycled and acts only while the buff is the one added.
    bullet->StopCallBack.Add(
        [host = engine::Ref<CharacterContrBase>(character), kept = KeptBuff(buff)](BattleSkillActionInterface*) {
            BuffActionContr* live = kept.Get();
            if (CharacterContrBase* c = host.get(); c && live) c->RemoveBuff(live);
        });
}
