/*
 * Turns camp and kind masks into the groups to walk, hands out the battle's character lists and
 * answers small questions about bullets and characters. A mask from `FlipMask` or `ComplementMask`
 * fits `OfCamps`, whose result `Walk` takes to fetch each list through the getters here. The lists
 * come back by pointer, and `WalkList` re-reads their length because a visit may change them.
 */
#include "battle/skills/SelectGroups.h"

#include <any>
#include <cmath>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/CharacterTP.h"
#include "battle/characters/HouseContr.h"
#include "battle/characters/PlayerContr.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "framework/Log.h"

namespace SelectGroups {
namespace {

constexpr int Bit(CampTP c) {
    return static_cast<int>(c);
}
constexpr int Bit(CharacterTP k) {
    return static_cast<int>(k);
}

}  // namespace

// The player bit switches on house, soldiers and roles together, so 6 gives all groups but the
// other camp. Higher bits, which the `~` in the mask functions sets, are ignored.
Groups OfCamps(int m) {
    const bool player = m & Bit(CampTP::Player);
    return {(m & Bit(CampTP::Enemy)) != 0, player, player, player, (m & Bit(CampTP::Other)) != 0};
}

Groups OfKinds(int m) {
    // The values follow the member order of `Groups`; all are bool, so a swapped pair would still
    // compile.
    return {(m & Bit(CharacterTP::AllEnemy)) != 0, (m & Bit(CharacterTP::House)) != 0,
            (m & Bit(CharacterTP::PlayerCall)) != 0, (m & Bit(CharacterTP::NorPlayer)) != 0,
            (m & Bit(CharacterTP::OtherCall)) != 0};
}

int FlipMask(int a, bool selectSelf, bool containsOther) {
    if (!selectSelf) a = ~a;
    // Toggles the bit rather than clearing it: from reference 2 the complement holds 4 and 8 and
    // the toggle leaves 4, but with `selectSelf` 2 becomes 10.
    if (!containsOther) a ^= Bit(CampTP::Other);
    return a;
}

int ComplementMask(int a, bool selectSelf, bool containsOther) {
    if (selectSelf) return a;
    // Adding the bit before inverting leaves the other camp out whatever the reference: 8 gives 2
    // and 4, where `FlipMask` would give 8 as well.
    return containsOther ? ~a : ~(a | Bit(CampTP::Other));
}

std::vector<engine::Ref<CharacterActionControl>>* EnemyList() {
    return BattleEnemyManager::Instance().EnemyList();
}
std::vector<engine::Ref<CharacterActionControl>>* SoldierList() {
    return BattlePlayerManager::Instance().PlayerSoldierList();
}
std::vector<engine::Ref<PlayerContr>>* RoleList() {
    return BattlePlayerManager::Instance().PlayerList();
}
std::vector<engine::Ref<CharacterContrBase>>* OtherList() {
    return &SGameManager::Instance().OtherCharacterList;
}
CharacterContrBase* House() {
    return BattleHouseManager::Instance().Contr();
}

bool IsSelected(const BattleSkillBulletControl& bullet, const CharacterContrBase* c) {
    return CharacterRefs::Contains(bullet.GetSelectCharacter(), c);
}

engine::Vector3 HitPoint(const CharacterContrBase& c) {
    engine::Vector3 p = c.AttackHitTrans ? c.AttackHitTrans->position() : c.transform()->position();
    p.z = 0;
    return p;
}

engine::Vector3 FlatPosition(const BattleSkillBulletControl& bullet) {
    engine::Vector3 p = bullet.transform()->position();
    p.z = 0;
    return p;
}

float BulletX(const BattleSkillBulletControl& bullet) {
    return bullet.transform()->position().x;
}

CharacterContrBase* EventCharacter(const CharacterContrBase::EventArgs& args, std::size_t i) {
    if (i >= args.size()) return nullptr;
    // The pointer form yields null on a type mismatch instead of throwing; the stored type must be
    // exactly `Ref<CharacterContrBase>`, not a `Ref` to a derived class.
    const auto* ref = std::any_cast<engine::Ref<CharacterContrBase>>(&args[i]);
    return ref ? ref->get() : nullptr;
}

bool IsPlayerCast(const BattleSkillBulletControl& bullet, const char* error) {
    if (bullet.CampType == CampTP::Player) return true;
    Log::Error(error, LogColor::red);
    return false;
}

}  // namespace SelectGroups
