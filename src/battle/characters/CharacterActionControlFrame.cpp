// The per-frame life of enemies, soldiers and traps: first view, targets, walking and
// the skills they cast.
#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/widgets/ExComSceneHP.h"
#include "battle/characters/HouseContr.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillCheck.h"
#include "battle/skills/BattleSkillControl.h"
#include "battle/skills/BattleSkillManager.h"
#include "battle/skills/CastEndHook.h"
#include "config/CharacterActionConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/SkillManager.h"
#include "data/battledata/BattleSkillData.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "ui/core/UIManager.h"

namespace {

constexpr engine::Vector3 kAlongX{1, 0, 0};
constexpr engine::Vector3 kAgainstX{-1, 0, 0};
/// Farther than anything on the battlefield: where the search for the nearest starts.
constexpr float kSearchStart = 9999;

std::any CastArg(BattleSkillControl* cast) { return engine::Ref<BattleSkillControl>(cast); }

/// The enemy-unlock screen; a screen that cannot be opened costs the notice, not the
/// character's frame.
void ShowUnlockEnemy(int id) {
    try {
        UIManager::Instance().Show(CharacterActionControl::UnlockEnemyUI, {id});
    } catch (const std::exception& e) {
        Log::Error(e.what(), LogColor::red);
    }
}

}  // namespace

// The order matters: the target is picked before the step, and the step comes before the skill
// timer, so a character that arrives can cast in the same frame. The first view is checked ahead
// of them, against the position the frame before left.
void CharacterActionControl::Update() {
    if (!SGameManager::Instance().GameIsStart || !isInite || isDead()) return;
    FirstViewCheck();
    if (auto bar = exComSceneHP.lock(); bar && bar->recTrans && hpUITranRoot)
        hpBarPlacement_.Place(*bar->recTrans, hpUITranRoot->position());
    CurTime += engine::Time::deltaTime();
    // -1 means no limit. Another negative value is already below CurTime, so a LifeTime of -2 ends
    // the character on its next frame.
    if (LifeTime != -1 && CurTime >= LifeTime) {
        RecoveryDestroy();
        return;
    }
    if (isMoveEnd()) PlayIdleAni();
    UpdateAction.Invoke();
    // A hook may have ended this life.
    if (!isInite || isDead()) return;
    TargetCheck();
    UpdateTargetPos(false);
    MoveStep();
    NorSkillTimer();
    UpdateDelayFunc();
}

// The flag is set for every type, because MoveStep reads it to cap the position. UnlockEnemy is
// asked just for types 0 and 1; without a config the type is -1 and no notice comes.
void CharacterActionControl::FirstViewCheck() {
    if (isFristShowInScreen || !SGameManager::Instance().IsWorldInGameView(CheckPoint(*this))) return;
    isFristShowInScreen = true;
    const int type = characterConfig ? characterConfig->Type : -1;
    if ((type == 0 || type == 1) && CharacterManager::Instance().UnlockEnemy(soldierConfig.SoldierType))
        ShowUnlockEnemy(ID);
}

// Meant to sit in UpdateAction: it does nothing until the character is in view, then shows the
// screen without asking UnlockEnemy and takes itself off, so one registration gives one notice.
void CharacterActionControl::OnUnlockShow() {
    if (!SGameManager::Instance().IsWorldInGameView(CheckPoint(*this))) return;
    ShowUnlockEnemy(ID);
    UpdateAction.Remove(this, &CharacterActionControl::OnUnlockShow);
}

bool CharacterActionControl::Touches(const CharacterContrBase& c, engine::Vector3 start, engine::Vector3 dir,
                                     float length, float width) const {
    // Asked for every candidate of every search, every frame: an enemy's or soldier's
    // collider is the one it found when it woke, so only other kinds are searched for.
    const engine::BoxCollider* theirs = nullptr;
    if (collider_) {
        const auto* character = dynamic_cast<const CharacterActionControl*>(&c);
        theirs = character && character->collider_ ? character->collider_.get()
                                                   : c.gameObject()->GetComponentInChildren<engine::BoxCollider>(true);
    }
    // The collider supplies the lower corner of the tested box, while the size comes from c.rect.
    // Without a collider to ask, the other's position serves as the corner.
    engine::Vector2 corner;
    if (theirs) {
        const engine::Rect box = theirs->WorldRect();
        corner = {box.xMin(), box.yMin()};
    } else {
        corner = c.transform()->position();
    }
    const engine::Rect box{corner.x, corner.y, c.rect.width, c.rect.height};
    return BattleSkillCheck::RectRectCheck(box, start, dir, length, width);
}

// `start` and `dir` just place the search box; nearness is measured from this character's own
// position to the candidate's CheckPoint. The strict comparison keeps the earlier of two equally
// near candidates, and null comes back when none passes.
template <class List>
CharacterContrBase* CharacterActionControl::Nearest(const List& candidates, engine::Vector3 start,
                                                    engine::Vector3 dir, float length, float width,
                                                    bool needSelectable, bool needInView) const {
    const engine::Vector3 own = transform()->position();
    CharacterContrBase* best = nullptr;
    float bestDistance = kSearchStart;
    for (const auto& ref : candidates) {
        CharacterContrBase* c = ref.get();
        if (!c || c->isDead() || (needSelectable && !c->IsCanSelected())) continue;
        if (!Touches(*c, start, dir, length, width)) continue;
        if (needInView && !SGameManager::Instance().IsWorldInGameView(CheckPoint(*c))) continue;
        const float distance = engine::Vector3::Distance(own, CheckPoint(*c));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = c;
        }
    }
    return best;
}

// Runs while the character may move, so a blocked or taken-over one keeps the target it has. A
// soldier searches around its rest point, an enemy ahead of itself along negative x.
void CharacterActionControl::TargetCheck() {
    if (!IsCanMove() || !characterConfig) return;
    CharacterContrBase* target = TargetCharacter();
    if (CampType == CampTP::Player) {
        const float patrolX = characterConfig->PatrolX, patrolY = characterConfig->PatrolY;
        // The box is centred on the rest point in x, not on the soldier: with PatrolX 6 and a rest
        // point at x 2 it starts at -1 and runs to 5.
        const engine::Vector3 start{PlayerTPCeneter.x - patrolX * 0.5f, PlayerTPCeneter.y, PlayerTPCeneter.z};
        if (target && !target->isDead() && target->CampType != CampType &&
            Touches(*target, start, kAlongX, patrolX, patrolY))
            return;
        // Cleared first, so the old target does not stay when there is no enemy list to search.
        SetTargetCharacter(nullptr);
        if (auto* enemies = BattleEnemyManager::Instance().EnemyList())
            SetTargetCharacter(Nearest(*enemies, start, kAlongX, patrolX, patrolY, false, true));
        return;
    }
    if (NorSkillID() < 1 || characterConfig->PatrolX <= 0 || characterConfig->PatrolY <= 0) return;
    const engine::Vector3 own = transform()->position();
    const float reach = characterConfig->MaxAttackRange;
    auto seekSoldier = [&]() -> CharacterContrBase* {
        auto* soldiers = BattlePlayerManager::Instance().PlayerSoldierList();
        return soldiers ? Nearest(*soldiers, own, kAgainstX, reach, Height, true, false) : nullptr;
    };
    const bool targetIsHouse = target && target->CharacterType == CharacterTP::House;
    // An enemy that has arrived at the house stays on it. One still walking there may be drawn off
    // by a soldier, but keeps the house when seekSoldier finds none.
    if (targetIsHouse && isMoveEnd()) return;
    if (targetIsHouse) {
        if (CharacterContrBase* soldier = seekSoldier()) SetTargetCharacter(soldier);
    } else if (!target || target->isDead() || target->CampType == CampType ||
               !Touches(*target, own, kAgainstX, reach, Height)) {
        SetTargetCharacter(nullptr);
        SetTargetCharacter(seekSoldier());
    }
    // The house is the fallback whenever no soldier was taken, so losing a soldier sends the enemy
    // back on its way to it.
    if (!TargetCharacter()) SetTargetCharacter(BattleHouseManager::Instance().Contr());
}

void CharacterActionControl::MoveStep() {
    // A taken-over movement is moved by its taker; a refresh waits for the hand-back, since a
    // step along a direction zeroed on the prohibited axes would put the character on its goal.
    if (IsMoveRent()) return;
    // A refresh forces one pass even when the character is blocked or has arrived. The flag is
    // spent here, after the IsMoveRent check, so that a refresh asked for during a taken-over move
    // survives it.
    const bool run = isRefreshMove || (IsCanMove() && !isMoveEnd());
    isRefreshMove = false;
    if (!run) return;
    engine::Transform* self = transform();
    const engine::Vector3 pos = self->position();
    const engine::Vector3 goal = TargetPos();
    const engine::Vector3 dir = MoveDirc().normalized();
    if (Speed() >= 0) {
        if (!TargetCharacter()) {
            if (pos == goal) SetIsMoveEnd(true);
        } else if (engine::Vector3::Dot(dir, (goal - pos).normalized()) <= 0) {
            SetIsMoveEnd(true);
        }
        if (Speed() == 0) return;
    }
    const float step = Speed() * engine::Time::deltaTime();
    // The minimum shortens a forward step to the way left: at speed 2 and 0.1 s the step is 0.2,
    // but 0.05 before the goal it becomes 0.05. A negative step passes unshortened and leads away
    // from the goal.
    const float d = std::min(engine::Vector3::Distance(pos, goal), step);
    engine::Vector3 next = pos + dir * d;
    // The cap holds once the character has been seen, so one that starts beyond the line can still
    // walk in from there.
    if (isFristShowInScreen) {
        next.x = std::min(next.x, MoveLineMax.x);
        next.y = std::min(next.y, MoveLineMax.y);
    }
    // A product of zero or less means the step landed on the goal or passed it, so the position is
    // set to the goal exactly rather than left with a rounding error.
    if (engine::Vector3::Dot(dir, (goal - next).normalized()) <= 0) {
        self->SetPosition(goal);
        SetIsMoveEnd(true);
    } else {
        self->SetPosition(next);
    }
}

// The cooldown runs down just while these conditions hold, so it stands still during a walk or a
// block. A refused cast leaves it at or below zero, and the next eligible frame tries again.
void CharacterActionControl::NorSkillTimer() {
    if (NorSkillID() < 1 || !isInite || isDead() || !isMoveEnd() || isStopAttack || isStopNorSkill) return;
    // References to casts that are gone must leave first, or the emptiness check below would count
    // them as running.
    std::erase_if(m_skillMaxControlList, [](const engine::Ref<BattleSkillControl>& c) { return !c; });
    if (!m_skillMaxControlList.empty() || TargetCharacterPos() == PlayerTPCeneter) return;
    norSkillCdDownTime -= engine::Time::deltaTime();
    if (norSkillCdDownTime <= 0) CreateNorSkill(NorSkillID(), Star());
}

// Reach is measured along x alone, to both sides, from the skill's start and not the character's
// position. SkillStartTrans also moves the start transform, so the call has that side effect.
bool CharacterActionControl::HasOpponentInReach() {
    const float x = SkillStartTrans()->position().x;
    const float reach = characterConfig ? characterConfig->MaxAttackRange : MaxAttackRange;
    const auto inReach = [&](const CharacterContrBase* c) {
        return c && c->IsCanSelected() && !c->isDead() && std::abs(x - CheckPoint(*c).x) <= reach;
    };
    const auto anyOf = [&](const auto* list) {
        return list && std::any_of(list->begin(), list->end(), [&](const auto& r) { return inReach(r.get()); });
    };
    if (CampType == CampTP::Player) return anyOf(BattleEnemyManager::Instance().EnemyList());
    return inReach(BattleHouseManager::Instance().Contr()) || anyOf(BattlePlayerManager::Instance().PlayerSoldierList());
}

BattleSkillControl* CharacterActionControl::StartCast(int skillId, int star,
                                                      std::vector<engine::Ref<BattleSkillControl>>& list,
                                                      std::function<void(BattleSkillControl*)> onEnd) {
    BattleSkillControl* cast = BattleSkillManager::Instance().GetSkillControlFromPool(skillId);
    if (!cast) return nullptr;
    cast->IniteData(SkillManager::Instance().GetBattleSkillData(skillId, star, ID), skillId, Level());
    // The cast is listed and given its end hook before it starts, so one that ends during its own
    // start is already known here.
    list.emplace_back(cast);
    cast->FormRemoveSkill = std::move(onEnd);
    cast->StartLuancher(this);
    return cast;
}

// Both parameters are ignored: NorSkillID() and Star() decide what is cast. A running other skill
// or no opponent in reach refuses the cast, and null tells the caller.
BattleSkillControl* CharacterActionControl::CreateNorSkill(int, int) {
    if (!SGameManager::Instance().GameIsStart || isDead() || isStopAttack) return nullptr;
    std::erase_if(m_skillOtherControlList, [](const engine::Ref<BattleSkillControl>& c) { return !c; });
    if (!m_skillOtherControlList.empty() || !HasOpponentInReach()) return nullptr;
    BattleSkillControl* cast =
        StartCast(NorSkillID(), Star(), m_skillNorControlList,
                  CastEndHook<&CharacterActionControl::RemoveNorSkill>(this));
    if (!cast) return nullptr;
    if (IsListened(CharacterEventTP::NorSkill)) BroadcastListening(CharacterEventTP::NorSkill, {CastArg(cast)});
    norSkillCdDownTime = NorSkillCD();
    NorSkillIsStopMove = true;
    return cast;
}

// Needs neither an opponent in reach nor a cooldown, unlike CreateNorSkill. The cast is announced
// twice, to this character's listeners and then to the whole battle.
BattleSkillControl* CharacterActionControl::CreateOtherSkill(int skillId, int star) {
    if (!SGameManager::Instance().GameIsStart || isDead() || isStopAttack) return nullptr;
    BattleSkillControl* cast =
        StartCast(skillId, star, m_skillOtherControlList,
                  CastEndHook<&CharacterActionControl::RemoveOtherSkill>(this));
    if (!cast) return nullptr;
    if (IsListened(CharacterEventTP::OtherSkill)) BroadcastListening(CharacterEventTP::OtherSkill, {CastArg(cast)});
    OtherSkillIsStopMove = true;
    // The arguments live on this stack frame and are passed by address, so a receiver must copy
    // what it wants to keep.
    MsgArgs args(MsgArgs::Array{CastArg(cast)});
    MsgManager::Instance().Broadcast(BattleMsg::CreateOtherSkill, &args);
    return cast;
}

// The base call comes first because the list is read after its work. Once it is empty, CheckRemove
// gives a dead character that stayed for its cast the chance to leave.
void CharacterActionControl::RemoveNorSkill(BattleSkillControl* cast) {
    CharacterContrBase::RemoveNorSkill(cast);
    if (m_skillNorControlList.empty()) CheckRemove();
}

void CharacterActionControl::RemoveOtherSkill(BattleSkillControl* cast) {
    CharacterContrBase::RemoveOtherSkill(cast);
    if (m_skillOtherControlList.empty()) CheckRemove();
}
