/*
 * Seats the battle's line-up on the house's seats, then reveals and buffs the roles when the scene
 * is ready. Install copies the description's roles into BattleToRole and passes the seated ones to
 * PushPlayer, which fixes their attributes and fills PlayerList and PlayerIDList side by side;
 * OnSceneReadyEnd later pairs the two by index. The house side has to offer its seats before
 * Install runs, or no role is seated. Summoned soldiers go into a list of their own, and Uninstall
 * releases both kinds and empties the buff tables.
 */
#include "battle/sides/ABBattlePlayerMgr.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/sides/BattleHouseManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/SGameManager.h"
#include "config/CharacterEquipmentConfig.h"
#include "config/ComBuffTP.h"
#include "config/GuideConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/account/BuffManager.h"
#include "data/roles/CharacterManager.h"
#include "data/account/GuideManager.h"
#include "data/battledata/EquipmentAction.h"
#include "engine/core/SceneObject.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"

using NuvoFramework::Persistent::RoleInfo;

namespace {

/// The common buff a power-up offer grants the roles for their seating only.
constexpr int SeatingComBuff = 106;

// The product is rounded to the nearest whole number, with halves going to the even neighbour in
// the default rounding mode: 0.25 of 10 is 2.5 and gives 2, 0.25 of 14 is 3.5 and gives 4.
std::int64_t Share(float rate, std::int64_t of) {
    return static_cast<std::int64_t>(std::nearbyint(rate * static_cast<float>(of)));
}

}  // namespace

MsgManager::Handler ABBattlePlayerMgr::SceneReadyHandler() {
    return MsgManager::MsgDelegate::Bind(this, &ABBattlePlayerMgr::OnSceneReadyMsg);
}
MsgManager::Handler ABBattlePlayerMgr::EndGameHandler() {
    return MsgManager::MsgDelegate::Bind(this, &ABBattlePlayerMgr::OnEndGame);
}

void ABBattlePlayerMgr::Install() {
    PlayerList.clear();
    engine::Transform* scene = SGameManager::Instance().SceneRoot();
    m_playerRoot = scene ? scene->Find("@Player") : nullptr;
    // Asked once and kept, so the buff is dropped after seating exactly when it was added,
    // whatever the hook would answer by then.
    const bool seatingBuff = HoldsSeatingBuff();
    if (seatingBuff) BuffManager::Instance().AddComBuff(SeatingComBuff, 0);
    BattleToRole.clear();
    // The roles are copied by value, so later changes to the description's records do not reach
    // this table. Sites with a null role are skipped, and without a description the table stays
    // empty and nobody is seated.
    if (const auto data = SGameManager::Instance().battleLevelData)
        for (const auto& [site, role] : data->battleCharacterSiteToRole)
            if (role) BattleToRole.emplace(site, *role);
    // Walking the seat numbers gives PlayerList its ascending seat order. A site outside 0 to 5
    // stays in BattleToRole but is never seated.
    for (int seat = 0; seat < SeatCount; ++seat)
        if (auto it = BattleToRole.find(seat); it != BattleToRole.end()) PushPlayer(it->second, seat);
    AfterSeating();
    if (seatingBuff) BuffManager::Instance().RemoveComBuff(SeatingComBuff);
    // Keeps a repeated install from registering the two handlers a second time.
    if (!listening_) {
        MsgManager::Instance().Register(BattleMsg::SceneReadyEnd, SceneReadyHandler());
        MsgManager::Instance().Register(BattleMsg::EndGame, EndGameHandler());
        listening_ = true;
    }
}

std::int64_t ABBattlePlayerMgr::FormulaAttack(const RoleInfo& copy) {
    CharacterManager& roles = CharacterManager::Instance();
    std::int64_t a = roles.CountAttack(copy.roleId, copy.roleLevel, copy.Star) +
                     roles.GetSkillEvolustionAddedAttackValue(&copy) + roles.GetCharacterEquipmentAddAttack(&copy);
    // The shares compound, because the second is taken from the sum that already holds the first.
    // With a base of 1000, a rune share of 0.1 and a DOUBLE_ATK share of 0.5, the attack goes to
    // 1100 and then 1650, not 1600.
    a += Share(roles.GetRuneAddedPerByType(&copy, 1), a);
    a += Share(BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::DOUBLE_ATK)), a);
    return a;
}

std::int64_t ABBattlePlayerMgr::SeatedAttack(int, const RoleInfo&, const RoleInfo& copy) { return FormulaAttack(copy); }

// Every early return comes before the two lists are touched, so a role that cannot be seated
// leaves no half entry and the indexes stay paired.
void ABBattlePlayerMgr::PushPlayer(const RoleInfo& role, int posIndex) {
    const auto* seats = BattleHouseManager::Instance().PlayerPosList();
    if (!seats || posIndex < 0 || posIndex >= static_cast<int>(seats->size())) return;
    engine::Transform* seat = (*seats)[static_cast<std::size_t>(posIndex)].get();
    if (!seat) return;

    const int id = role.roleId;
    RoleInfo copy = role;
    // Ids may be negative. Table, prefab and attribute lookups use the positive id of the copy,
    // while Inite below gets the signed one: for -12 the prefab is looked up as 12 and the
    // character is initialised with -12.
    copy.roleId = std::abs(id);
    CharacterManager& roles = CharacterManager::Instance();
    const std::string path = roles.GetPlayerCharacterPrefabPath(copy.roleId, false, false, true, &copy);
    PlayerContr* contr = path.empty() ? nullptr : RsLoadManager::Instance().Get<PlayerContr>(path);
    if (!contr) {
        Log::Error("策划检查：角色 " + std::to_string(id) + " 没有战斗模型 " + path, LogColor::red);
        return;
    }
    engine::Transform* t = contr->transform();
    t->SetParent(m_playerRoot.get());
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetPosition(seat->position());
    // Hidden until OnSceneReadyEnd shows it.
    contr->gameObject()->SetActive(false);

    CharAttr attr;
    attr.Attack = SeatedAttack(id, role, copy);
    // Without a config row both critical values keep the defaults of CharAttr; the role is still
    // seated.
    if (const PlayerCharacterConfig* row = roles.GetRoleConfig(copy.roleId, -1)) {
        attr.CriticaHitProbability = row->CriticalPossibility + roles.GetRuneAddedPerByType(&copy, 3);
        attr.CriticaHit = row->CriticalHit + roles.GetRuneAddedPerByType(&copy, 4);
    }
    contr->Inite(id, attr, CharacterTP::NorPlayer, CampTP::Player, role.roleLevel, role.Star);
    PlayerList.emplace_back(contr);
    PlayerIDList.push_back(copy);
    OnPushed(role);
}

void ABBattlePlayerMgr::OnSceneReadyEnd(MsgArgs*) {
    int guide = -1;
    for (std::size_t i = 0; i < PlayerList.size(); ++i) {
        PlayerContr* p = PlayerList[i].get();
        if (!p) continue;
        p->gameObject()->SetActive(true);
        for (const auto& [buffId, level] : PlayerBridsBuffDic) p->AddBuff(buffId, level, nullptr, -1);
        // The per-role table is looked up by the positive id from the record, so a role with a
        // negative id shares the entry of its positive counterpart.
        if (i < PlayerIDList.size())
            if (auto own = PlayerOfIDBridsBuffDic.find(PlayerIDList[i].roleId); own != PlayerOfIDBridsBuffDic.end())
                for (const auto& [buffId, level] : own->second) p->AddBuff(buffId, level, nullptr, -1);
        // The first pending guide ends the search, but the loop goes on so that the remaining
        // roles are still shown and buffed.
        if (guide != -1 || !p->equipAction) continue;
        const CharacterEquipmentConfig* equip = CharacterManager::Instance().GetCharacterEquipmentConfig(p->ID);
        if (equip && GuideConfig::ConfigDic().ContainsKey(equip->GuideID) &&
            !GuideManager::Instance().IsSaveGuide(equip->GuideID))
            guide = equip->GuideID;
    }
    // Started after the loop, when every role is already visible and carries its buffs.
    if (guide > 0) GuideManager::Instance().StartGuide(guide);
}

void ABBattlePlayerMgr::AddSoldier(CharacterActionControl* soldierContr) {
    CharacterRefs::AddOnce(PlayerSoldierList, soldierContr);
}

CharacterActionControl* ABBattlePlayerMgr::CreatePlayerSoldier(int aID, engine::Vector3 aPos, std::int64_t aAttack,
                                                               std::int64_t aHP, int aLevel, int aStar) {
    CharacterActionControl* soldier = CharacterActionControl::Spawn(aID, m_playerRoot.get(), aPos, aAttack, aHP,
                                                                    CharacterTP::PlayerCall, CampTP::Player, aLevel, aStar);
    if (!soldier) return nullptr;
    soldier->gameObject()->SetName(SoldierNamePrefix + std::to_string(soldier->gameObject()->GetInstanceID()));
    // The buffs are in place before the soldier is listed. A failed spawn has returned above, so
    // it leaves no entry.
    for (const auto& [buffId, level] : CallSoldierBirdsBuffDic) soldier->AddBuff(buffId, level, nullptr, -1);
    AddSoldier(soldier);
    return soldier;
}

void ABBattlePlayerMgr::GetAllPlayerContr(std::vector<engine::Ref<CharacterContrBase>>& aList, bool isAddPlayer,
                                          bool isAddSoldier, bool isAddHouse) {
    // Characters already gone are left out: callers pick targets from the list.
    if (isAddPlayer)
        for (const auto& p : PlayerList)
            if (p) aList.emplace_back(p.get());
    if (isAddSoldier)
        for (const auto& s : PlayerSoldierList)
            if (s) aList.emplace_back(s.get());
    if (isAddHouse)
        if (HouseContr* house = BattleHouseManager::Instance().Contr()) aList.emplace_back(house);
}

void ABBattlePlayerMgr::RemovePlayer(PlayerContr* playerContr) {
    if (!playerContr) return;
    CharacterRefs::Remove(PlayerList, playerContr);
    playerContr->DestroyDic();
}

// Only takes the soldier off the list; unlike RemovePlayer, it does not release it.
void ABBattlePlayerMgr::RemoveSoldier(CharacterActionControl* soldierContr) {
    CharacterRefs::Remove(PlayerSoldierList, soldierContr);
}

void ABBattlePlayerMgr::Uninstall() {
    PlayerOfIDBridsBuffDic.clear();
    CallSoldierBirdsBuffDic.clear();
    PlayerBridsBuffDic.clear();
    if (listening_) {
        // The handler is built anew from the same object and method as at registration, so both
        // must keep going through SceneReadyHandler.
        MsgManager::Instance().UnRegister(BattleMsg::SceneReadyEnd, SceneReadyHandler());
        MsgManager::Instance().UnRegister(BattleMsg::EndGame, EndGameHandler());
        listening_ = false;
    }
    // The loop walks a copy, so a removal from PlayerSoldierList while a soldier is being released
    // cannot invalidate the iteration. The roles below are handled the same way.
    const auto soldiers = PlayerSoldierList;
    for (const auto& s : soldiers)
        if (s) s->DestroyDic();
    PlayerSoldierList.clear();
    const auto players = PlayerList;
    for (const auto& p : players)
        if (p) p->DestroyDic();
    PlayerIDList.clear();
    PlayerList.clear();
    m_playerRoot = nullptr;
}
