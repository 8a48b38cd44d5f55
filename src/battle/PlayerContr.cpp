/*
 * Sets up and retires a role; the dead mark makes a second teardown return at once.
 */
#include "battle/PlayerContr.h"

#include "data/battledata/EquipmentAction.h"

void PlayerContr::Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) {
    // The base receives the id's magnitude: -7 and 7 both arrive as 7.
    CharacterContrBase::Inite(id < 0 ? -id : id, attr, kind, camp, level, star);
}

BattleSkillControl* PlayerContr::CreateMaxSkill() { return nullptr; }

void PlayerContr::RecoveryDestroy() {
    if (isDead()) return;
    SetIsDead(true);
    gameObject()->SetActive(false);
}

void PlayerContr::DestroyDic() { RecoveryDestroy(); }

void PlayerContr::OnImmediateGui() {
    if (originAttack == -1) originAttack = Attack();
    DrawAttackOverlay(originAttack, Attack());
}
