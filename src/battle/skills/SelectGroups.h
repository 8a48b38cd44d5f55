#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

#include "battle/CampTP.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterContrBase.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/characters/PlayerContr.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class BattleSkillBulletControl;

/// The battle's character groups that the selection elements walk, and the tests they
/// share. Main thread only.
namespace SelectGroups {

/// Which groups a pass examines: the enemy list, the house, the player's soldiers, the
/// player's roles and the other camp, always in that order.
struct Groups {
    bool enemies = false, house = false, soldiers = false, roles = false, others = false;
};

/// The groups of a camp mask (`CampTP` bits): enemies for 4, the player's side for 2,
/// the other camp for 8.
Groups OfCamps(int campMask);
/// The groups of a kind mask (`CharacterTP` bits); traps and `None` have none.
Groups OfKinds(int kindMask);

/// The mask of the shape checks: the reference camp, or its complement unless
/// `selectSelf`, with the other camp's bit flipped unless `containsOther`.
int FlipMask(int referenceCamp, bool selectSelf, bool containsOther);
/// The mask of the whole-camp check: the reference camp with `selectSelf`, otherwise the
/// complement of it (with the other camp added first unless `containsOther`).
int ComplementMask(int referenceCamp, bool selectSelf, bool containsOther);

std::vector<engine::Ref<CharacterActionControl>>* EnemyList();
std::vector<engine::Ref<CharacterActionControl>>* SoldierList();
std::vector<engine::Ref<PlayerContr>>* RoleList();
std::vector<engine::Ref<CharacterContrBase>>* OtherList();
CharacterContrBase* House();

/// Walks `list` by position, re-reading its length at every step; entries whose
/// character is gone are skipped. When a visit changed the list's length (a handler took
/// a dying character out), the same position is examined again.
template <class T, class Visit>
void WalkList(std::vector<engine::Ref<T>>* list, Visit&& visit) {
    if (!list) return;
    for (std::size_t i = 0; i < list->size();) {
        const std::size_t before = list->size();
        if (T* c = (*list)[i].get()) visit(static_cast<CharacterContrBase*>(c));
        if (list->size() == before) ++i;
    }
}

/// Visits every living object of the chosen groups, in group order.
template <class Visit>
void Walk(const Groups& g, Visit&& visit) {
    if (g.enemies) WalkList(EnemyList(), visit);
    if (g.house) {
        if (CharacterContrBase* house = House()) visit(house);
    }
    if (g.soldiers) WalkList(SoldierList(), visit);
    if (g.roles) WalkList(RoleList(), visit);
    if (g.others) WalkList(OtherList(), visit);
}

/// Selectable and alive.
inline bool IsLiveTarget(const CharacterContrBase& c) {
    return c.IsCanSelected() && !c.isDead();
}
/// Selectable, alive and of the enemy camp.
inline bool IsEligibleEnemy(const CharacterContrBase& c) {
    return IsLiveTarget(c) && c.CampType == CampTP::Enemy;
}
bool IsSelected(const BattleSkillBulletControl& bullet, const CharacterContrBase* c);
/// Where the shape checks test a character: its hit point (its own position while it
/// has none), on the plane z = 0.
engine::Vector3 HitPoint(const CharacterContrBase& c);
/// The bullet's position on the plane z = 0.
engine::Vector3 FlatPosition(const BattleSkillBulletControl& bullet);
/// |`fromX` - x of the character's check point|; false when the character has no check
/// point. A search takes the bullet's x once (`BulletX`), not once per character.
inline bool XDistance(float fromX, const CharacterContrBase& c, float& distance) {
    const engine::Transform* check = c.CheckTrans.get();
    if (!check) return false;
    distance = std::fabs(fromX - check->position().x);
    return true;
}
float BulletX(const BattleSkillBulletControl& bullet);
/// The character at `i` of a character event's arguments, or null.
CharacterContrBase* EventCharacter(const CharacterContrBase::EventArgs& args, std::size_t i);
/// Whether the bullet is cast by the player's side; otherwise logs `error`, the text of
/// an element written for player casts only.
bool IsPlayerCast(const BattleSkillBulletControl& bullet, const char* error);

}  // namespace SelectGroups
