/*
 * Runs the house's life cycle: the base is initialised before the house's own flag goes up, and
 * teardown marks the house dead, drops the flag and hides the object. The dead mark makes a
 * repeated teardown return at once.
 */
#include "battle/HouseContr.h"

#include "battle/BattlePlayerManager.h"

void HouseContr::Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) {
    CharacterContrBase::Inite(id, attr, kind, camp, level, star);
    isInite = true;
}

void HouseContr::FirstBuffRefresh(bool isHpUpdate) {
    if (isHpUpdate) SetHP(MaxHp());
}

void HouseContr::ResetData() {
    SetIsDead(true);
    isInite = false;
}

void HouseContr::RecoveryDestroy() {
    if (isDead()) return;
    ResetData();
    RecoveryAllObjOnAniAfter();
}

void HouseContr::DestroyDic() { RecoveryDestroy(); }

void HouseContr::RecoveryAllObjOnAniFront() { m_isInvincible = false; }

void HouseContr::RecoveryAllObjOnAniAfter() { gameObject()->SetActive(false); }

void HouseContr::OnImmediateGui() {
    std::int64_t total = 0;
    if (const auto* roles = BattlePlayerManager::Instance().PlayerList())
        for (const auto& r : *roles)
            if (r) total += r->Attack();
    // -1 stands for no sum yet: if the first draw sums 30, a later 50 is shown against 30.
    if (originTotalAttack == -1) originTotalAttack = total;
    DrawAttackOverlay(originTotalAttack, total);
}
