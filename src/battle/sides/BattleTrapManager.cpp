/*
 * Places the player's traps in the battle scene and later hands them their buffs. Install reads
 * the scene's point positions, pushes a trap for each filled point and registers for two messages;
 * when SceneReadyEnd arrives, the buff tables are applied, so they must be filled by then.
 * TrapList and TrapIDList are filled and cleared together, so one index means the same trap in
 * both. Uninstall undoes this but keeps the point array for the next battle.
 */
#include "battle/sides/BattleTrapManager.h"

#include <string>

#include "battle/characters/CharAttr.h"
#include "battle/characters/CharacterActionBaseStruct.h"
#include "battle/SGameManager.h"
#include "config/CharacterActionConfig.h"
#include "config/Configs.h"
#include "config/TrapConfig.h"
#include "data/community/TrapManager.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"

void BattleTrapManager::Install() {
    TrapList.clear();
    TrapIDList.clear();
    engine::Transform* scene = SGameManager::Instance().SceneRoot();
    m_trapRoot = scene ? scene->Find("@Trap") : nullptr;
    // Must come before the pushes, because PushTrap checks its index against the size of the array
    // read here.
    ReadTrapPoints(m_trapRoot ? m_trapRoot->Find("BirdPos") : nullptr);
    for (const auto& [posIndex, trapId] : TrapManager::Instance().GetTrapData())
        if (trapId >= 1) PushTrap(posIndex, trapId, 1, CharacterTP::Trap, CampTP::Player);  // below 1: an empty point
    // Installed twice without a teardown, it still hears each message once.
    if (listening_) return;
    MsgManager::Instance().Register(BattleMsg::SceneReadyEnd, SceneReadyHandler());
    MsgManager::Instance().Register(BattleMsg::EndGame, EndGameHandler());
    listening_ = true;
}

void BattleTrapManager::ReadTrapPoints(engine::Transform* points) {
    const int count = points ? points->childCount() : 0;
    // Every battle scene has the same points, so the array is made once and refilled;
    // a scene without them must not leave later battles without points.
    if (static_cast<int>(m_PosArray.size()) != count) m_PosArray.assign(static_cast<std::size_t>(count), {});
    for (int i = 0; i < count; ++i) {
        // Points are looked up by name, so their order under the parent does not matter: with four
        // children the names are TrapBird0 to TrapBird3.
        const std::string name = "TrapBird" + std::to_string(i);
        if (engine::Transform* point = points->Find(name))
            m_PosArray[static_cast<std::size_t>(i)] = point->position();
        else
            Log::Error("BattleTrapManager: the battle scene's BirdPos has no " + name, LogColor::red);
    }
}

void BattleTrapManager::PushTrap(int posIndex, int trapID, int, CharacterTP aCharacterTP, CampTP aCampTP) {
    if (posIndex < 0 || posIndex >= static_cast<int>(m_PosArray.size())) return;
    // Both config rows are checked before the template is requested, so a bad id leaves no stray
    // object in the scene.
    const TrapConfig* row = Formula::GetConfig(Configs::TrapConfigDict(), trapID);
    if (!row) return;
    const CharacterActionConfig* action = Formula::GetConfig(Configs::CharacterActionConfigDict(), row->ActiveID);
    if (!action) return;
    auto* trap = RsLoadManager::Instance().Get<CharacterActionControl>(row->Prefab);
    if (!trap) {
        Log::Error("BattleTrapManager: trap " + std::to_string(trapID) + " has no template at " + row->Prefab,
                   LogColor::red);
        return;
    }
    engine::Transform* t = trap->transform();
    t->SetParent(m_trapRoot.get(), false);
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalRotation(engine::Quaternion::identity());
    // A world position, set after the parenting, so the parent's own offset does not shift the
    // trap off its point.
    t->SetPosition(m_PosArray[static_cast<std::size_t>(posIndex)]);
    trap->gameObject()->SetActive(true);

    TrapManager& traps = TrapManager::Instance();
    // Attack and a random move speed are the only values given; a trap starts with 0 HP and 0
    // maximum HP.
    const CharAttr attr(0, 0, traps.GetTrapCurAttack(trapID),
                        engine::Random::Range(action->MoveSpeedMin, action->MoveSpeedMax), 0, 0, 0);
    trap->Inite(CharacterActionBaseStruct{row->ID, 0, row->ActiveID, 0}, attr, aCharacterTP, aCampTP, 1,
                traps.GetTrapCurStar(trapID));
    // Both lists grow only here, past the early returns, which keeps their indexes in step.
    TrapList.emplace_back(trap);
    TrapIDList.push_back(trapID);
}

void BattleTrapManager::OnSceneReadyEnd(MsgArgs*) {
    for (std::size_t i = 0; i < TrapList.size(); ++i) {
        CharacterActionControl* trap = TrapList[i].get();
        // A trap that is gone is skipped but keeps its slot, so the ids after it still match.
        if (!trap) continue;
        trap->gameObject()->SetActive(true);
        for (const auto& [buffId, level] : TrapBridsBuffDic) trap->AddBuff(buffId, level, nullptr, -1);
        // Looked up by trap id, not by point, so a trap moved to another point keeps its own
        // buffs.
        if (auto own = TrapOfIDBridsBuffDic.find(TrapIDList[i]); own != TrapOfIDBridsBuffDic.end())
            for (const auto& [buffId, level] : own->second) trap->AddBuff(buffId, level, nullptr, -1);
    }
}

void BattleTrapManager::ClearBuffTables() {
    TrapBridsBuffDic.clear();
    TrapOfIDBridsBuffDic.clear();
}

void BattleTrapManager::Uninstall() {
    // Done whether or not the traps were installed, since a mode can fill the tables without
    // installing them.
    ClearBuffTables();
    if (listening_) {
        // The handler is bound anew here; it has to name the same object and method as the
        // registered one to match it.
        MsgManager::Instance().UnRegister(BattleMsg::SceneReadyEnd, SceneReadyHandler());
        MsgManager::Instance().UnRegister(BattleMsg::EndGame, EndGameHandler());
    }
    listening_ = false;
    for (const auto& trap : TrapList)
        if (trap) trap->DestroyDic();
    TrapList.clear();
    TrapIDList.clear();
    m_trapRoot = nullptr;
}

HD_SINGLETON_INSTANTIATE(BattleTrapManager);
