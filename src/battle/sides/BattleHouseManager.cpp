/*
 * Routes house-side calls from mode-neutral code to the house manager of the battle mode being
 * played. Install looks that manager up by the current battle type, and the accessors and
 * operations below read through the stored pointer. Uninstall tears the mode's manager down but
 * leaves the pointer set, so calls made after it still reach the same manager.
 */
#include "battle/sides/BattleHouseManager.h"

#include "battle/SGameManager.h"
#include "battle/modes/BattleModeSet.h"
#include "engine/core/SceneObject.h"

void BattleHouseManager::Install() {
    // The battle type must be set before this runs, since it picks the mode's entry.
    CurBattleHouseMgr = BattleModeSet::Of(SGameManager::Instance().CurBattleType).house;
    CurBattleHouseMgr->Install();
    // Read after the mode's own Install, so a root that it sets is the one searched.
    engine::Transform* root = CurBattleHouseMgr->HouseRoot.get();
    // Without a root the tween becomes null, which also drops one kept from an earlier battle.
    hurtAnimation = root ? root->gameObject()->GetComponent<engine::TweenAnimation>() : nullptr;
}

void BattleHouseManager::Uninstall() {
    if (CurBattleHouseMgr) CurBattleHouseMgr->Uninstall();
}

void BattleHouseManager::OnHouseHurtAni() {
    if (!CurBattleHouseMgr) return;
    // A tween that is still running is left to finish, so quick hits do not keep throwing it back
    // to its start.
    if (hurtAnimation && !hurtAnimation->IsPlaying()) hurtAnimation->Restart();
    // Outside the tween check, so the flash is asked for even while the tween plays or when there
    // is none.
    CurBattleHouseMgr->RedSprite();
}

engine::Transform* BattleHouseManager::HouseRoot() {
    return CurBattleHouseMgr ? CurBattleHouseMgr->HouseRoot.get() : nullptr;
}
engine::Transform* BattleHouseManager::HouseHpPivot() {
    return CurBattleHouseMgr ? CurBattleHouseMgr->HouseHpPivot.get() : nullptr;
}
std::vector<engine::Ref<engine::Transform>>* BattleHouseManager::PlayerPosList() {
    // Points at the manager's own list: what a caller changes here changes for the mode.
    return CurBattleHouseMgr ? &CurBattleHouseMgr->PlayerPosList : nullptr;
}
engine::Transform* BattleHouseManager::BuildRoot() {
    return CurBattleHouseMgr ? CurBattleHouseMgr->BuildRoot.get() : nullptr;
}
BuffRootContr* BattleHouseManager::BuffContrMsg() {
    return CurBattleHouseMgr ? CurBattleHouseMgr->BuffContrMsg.get() : nullptr;
}
HouseContr* BattleHouseManager::Contr() { return CurBattleHouseMgr ? CurBattleHouseMgr->Contr.get() : nullptr; }
BuffLevelTable* BattleHouseManager::HouseBridsBuffDic() {
    return CurBattleHouseMgr ? &CurBattleHouseMgr->HouseBridsBuffDic : nullptr;
}
// Zero also stands for "no mode installed".
int BattleHouseManager::orgMaxFloor() { return CurBattleHouseMgr ? CurBattleHouseMgr->orgMaxFloor : 0; }
int BattleHouseManager::MaxFloor() { return CurBattleHouseMgr ? CurBattleHouseMgr->MaxFloor : 0; }

int BattleHouseManager::GetMaxShowFloor() { return CurBattleHouseMgr ? CurBattleHouseMgr->GetMaxShowFloor() : 0; }
engine::Transform* BattleHouseManager::GetFloorTrans(int aFloor) {
    return CurBattleHouseMgr ? CurBattleHouseMgr->GetFloorTrans(aFloor) : nullptr;
}
void BattleHouseManager::SetFloorParent(engine::Transform* parent, int aFloor) {
    if (CurBattleHouseMgr) CurBattleHouseMgr->SetFloorParent(parent, aFloor);
}
void BattleHouseManager::SetFloorActive(int aFloor, bool isActive) {
    if (CurBattleHouseMgr) CurBattleHouseMgr->SetFloorActive(aFloor, isActive);
}
void BattleHouseManager::DelFloorNum() {
    if (CurBattleHouseMgr) CurBattleHouseMgr->DelFloorNum();
}
void BattleHouseManager::HouseDie(HouseContr* houseContr) {
    if (CurBattleHouseMgr) CurBattleHouseMgr->HouseDie(houseContr);
}

HD_SINGLETON_INSTANTIATE(BattleHouseManager);
