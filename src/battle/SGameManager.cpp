/*
 * Drives one battle from install to teardown by setting the shared flags and clock speed and
 * handing each step to the current mode's manager. `Install` picks that manager, `StartBattle` and
 * `EndBattle` open and close the fight, and `Uninstall` or `Exit` takes it down. Both teardowns
 * leave the installed state first, then remove dying characters, then let the mode clean up, and
 * empty the shared pools and lists last. Soldier creation depends on the running flag, and spawn
 * pools are recorded by path so that teardown can find them.
 */
#include "battle/SGameManager.h"

#include <algorithm>
#include <exception>

#include "battle/ABGameMgr.h"
#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/sides/BattleTrapManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/widgets/ExComBattleTextTip.h"
#include "battle/widgets/ExComHurt.h"
#include "battle/widgets/ExComSceneHP.h"
#include "battle/modes/BattleModeSet.h"
#include "data/CommonData.h"
#include "engine/core/Time.h"
#include "framework/BattleMsg.h"
#include "framework/CameraController.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "resources/SpawnManager.h"

// Teardown does not reset `CurGameMsg`, so after a battle these getters still read the last mode's
// manager.
engine::Transform* SGameManager::SceneCanvas() const { return CurGameMsg ? CurGameMsg->SceneCanvas.get() : nullptr; }
engine::Transform* SGameManager::ScenePoolParent() const {
    return CurGameMsg ? CurGameMsg->ScenePoolParent.get() : nullptr;
}
engine::Transform* SGameManager::SceneRoot() const { return CurGameMsg ? CurGameMsg->SceneRoot.get() : nullptr; }
engine::Camera* SGameManager::SceneCamera() const { return CurGameMsg ? CurGameMsg->SceneCamera.get() : nullptr; }
std::map<int, long long>* SGameManager::Reward() const { return CurGameMsg ? &CurGameMsg->Reward : nullptr; }
std::string SGameManager::BGMNmae() const { return CurGameMsg ? CurGameMsg->BGMName : std::string(); }
void SGameManager::SetBGMNmae(const std::string& name) {
    if (CurGameMsg) CurGameMsg->BGMName = name;
}

void SGameManager::SetGameTimeScale(float value) {
    const float old = m_gameTimeScale;
    // Stored before the broadcast, so a listener that reads `GameTimeScale` already gets the new
    // value; the old one reaches it only through the arguments.
    m_gameTimeScale = value;
    engine::Time::SetTimeScale(value);
    MsgArgs args(MsgArgs::Array{old, value});
    MsgManager::Instance().Broadcast(BattleMsg::GameDeceleration, &args);
}

void SGameManager::SetIdleGameTimeScale(float value) {
    m_idleGameTimeScale = value;
    SetGameTimeScale(value);
}

float SGameManager::LifeTime() const { return engine::Time::time() - m_StartTime; }

void SGameManager::Install(std::shared_ptr<BattleLevelData> data, BattleTP battleTP) {
    // A second install is dropped whole: the running battle keeps its data, speed and mode.
    if (isInite) return;
    IsSuccess = false;
    successCoinPre_ = 0;
    const auto& speeds = CommonData::Instance->GameAddSpeedArr;
    // A list emptied by the data leaves the battle at normal speed.
    SetIdleGameTimeScale(speeds.empty() ? 1.0f : speeds.front());
    // The member takes its copy of the pointer here, because `data` is moved into the mode's
    // install below.
    battleLevelData = data;
    isInite = true;
    CurBattleType = battleTP;
    // Set before the mode's install runs, so code called from there already sees the new mode,
    // type and level data through this manager.
    CurGameMsg = BattleModeSet::Of(battleTP).game;
    CurGameMsg->Install(std::move(data));
}

// The idle scale is left alone by a pause: at speed 2, pausing applies 0 and resuming applies 2
// again.
void SGameManager::PuseGame(bool isPuase) { SetGameTimeScale(isPuase ? 0.0f : m_idleGameTimeScale); }

void SGameManager::StartBattle() {
    GameIsStart = true;
    extraCoin_ = 0;
    if (CurGameMsg) CurGameMsg->StartBattle();
    // Taken after the mode's own start, so `LifeTime` read during that call still counts from the
    // earlier start time.
    m_StartTime = engine::Time::time();
}

void SGameManager::RestartBattle() { StartBattle(); }

void SGameManager::EndBattle(bool aIsSuccess) {
    IsSuccess = aIsSuccess;
    // Cleared before the mode and the `EndGame` listeners run, so `CreateSoldier` called from
    // either returns null.
    GameIsStart = false;
    if (CurGameMsg) CurGameMsg->EndBattle(aIsSuccess);
    MsgManager::Instance().Broadcast(BattleMsg::EndGame);
}

void SGameManager::LeaveInstalled() {
    // Cleared first, so an `Uninstall` or `Exit` called again during the rest of the teardown
    // returns at its guard.
    isInite = false;
    IsEditor = false;
    SetIdleGameTimeScale(1);
}

void SGameManager::RecycleBattle() {
    ExComHurt::RecyclePool();
    ExComSceneHP::RecyclePool();
    ExComBattleTextTip::RecyclePool();
    RecoveryPools();
    // The lists hold handles only, but a battle's characters must not outlive it there.
    OtherCharacterList.clear();
    // Any mode's pre-battle step may write the trap tables; only the main mode empties them.
    BattleTrapManager::Instance().ClearBuffTables();
    SpawnManager::ReleaseMemory();
}

void SGameManager::Uninstall() {
    if (!isInite) return;
    LeaveInstalled();
    // Dying characters go while the mode is still installed; the mode takes its own side down
    // after them.
    DestroyDieAction();
    CurGameMsg->Uninstall();
    RecycleBattle();
}

void SGameManager::Exit() {
    if (!isInite) return;
    LeaveInstalled();
    // An aborted battle goes through the normal end as a loss, so the mode and the `EndGame`
    // listeners hear of it before anything is removed.
    EndBattle(false);
    DestroyDieAction();
    CurGameMsg->Exit();
    RecycleBattle();
}

CharacterActionControl* SGameManager::CreateSoldier(int aID, CampTP attrTP, CharacterTP characterTP,
                                                    engine::Vector3 aPos, long long aAttack, long long aHP, int aLevel,
                                                    int aStar) {
    if (!GameIsStart) return nullptr;
    switch (attrTP) {
        case CampTP::Enemy:
            return BattleEnemyManager::Instance().CreateEnemyOne(aID, characterTP, aPos, aAttack, aHP, aLevel, aStar);
        case CampTP::Player:
            return BattlePlayerManager::Instance().CreatePlayerSoldier(aID, aPos, aAttack, aHP, aLevel, aStar);
        default: {
            // Initialisation lists an other-camp character; adding it again keeps it once.
            CharacterActionControl* c =
                CharacterActionControl::Spawn(aID, SceneRoot(), aPos, aAttack, aHP, characterTP, attrTP, aLevel, aStar);
            if (c) AddOtherCharacter(c);
            return c;
        }
    }
}

void SGameManager::AddOtherCharacter(CharacterContrBase* other) { CharacterRefs::AddOnce(OtherCharacterList, other); }

void SGameManager::RemoveOtherCharacter(CharacterContrBase* other) { CharacterRefs::Remove(OtherCharacterList, other); }

void SGameManager::WaitDestroyCharacterAction(CharacterActionControl* soldierContr) {
    // A null character is ignored, but the same character passed twice gets two entries, and
    // `DestroyEndCharacterAction` takes off one per call.
    if (soldierContr) DieNoDestroyActionList.emplace_back(soldierContr);
}

void SGameManager::DestroyEndCharacterAction(CharacterActionControl* soldierContr) {
    CharacterRefs::Remove(DieNoDestroyActionList, soldierContr);
}

void SGameManager::DestroyDieAction() {
    // Each removal adds its character and takes it off again: walk the list as it began.
    const auto waiting = DieNoDestroyActionList;
    for (const auto& c : waiting)
        if (c) c->DestroyDic();
    // Clears what the removals left behind, such as entries that read null and were skipped.
    DieNoDestroyActionList.clear();
}

bool SGameManager::IsWorldInGameView(engine::Vector3 pos) const {
    CameraController* controller = CameraController::Instance();
    engine::Camera* camera = controller ? controller->MainCamera() : nullptr;
    if (!camera) return false;
    const engine::Vector3 v = camera->ToViewport(pos);
    // Viewport coordinates run from 0 to 1 across the view, and the edge itself counts as inside:
    // (1, 0.4) passes, (1.1, 0.4) does not.
    return v.x <= 1 && v.y <= 1;
}

void SGameManager::CreatePool(const std::string& aPath, int aMaxCount) {
    // The first call for a path decides its limit: asking for 10 and later for 20 leaves the pool
    // at 10.
    if (std::find(poolPath.begin(), poolPath.end(), aPath) != poolPath.end()) return;
    try {
        SpawnManager::Instance().CreatePool(aPath, aPath, 2, aMaxCount);
    } catch (const std::exception& e) {
        // A template missing from the data costs the pool, not the battle.
        Log::Error(e);
        return;
    }
    // Recorded only once the pool exists, so a path that failed can be tried again and
    // `RecoveryPools` removes only pools made here.
    poolPath.push_back(aPath);
}

void SGameManager::RecoveryPools() {
    // The path was also given as the pool's tag, which is why it is enough to find the pool again.
    for (const std::string& tag : poolPath) SpawnManager::Instance().RemovePool(tag);
    poolPath.clear();
}

HD_SINGLETON_INSTANTIATE(SGameManager);
