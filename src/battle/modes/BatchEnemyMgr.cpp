/*
 * Runs the enemy side of a battle: takes in the waves at Install, spawns them in batches from the
 * frame event, and decides when the battle is won or lost. The StartGame message subscribes
 * OnUpdate and CheckEnd to the frame; deaths arrive through EnemyDie. Whichever of EnemyDie and
 * CheckEnd first finds spawning finished and the list empty settles the result, while won_ and
 * successScheduled_ keep the victory and its delayed callback from happening twice. Uninstall
 * takes back the subscriptions and a success still pending.
 */
#include "battle/modes/BatchEnemyMgr.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/level/BattleLevelData.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/SGameManager.h"
#include "battle/modes/EnemyKillBooking.h"
#include "config/CharacterActionConfig.h"
#include "config/SoldierConfig.h"
#include "data/CommonData.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "data/progression/WantedTaskManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"

void BatchEnemyMgr::Install() {
    SGameManager& game = SGameManager::Instance();
    gameMsg = game.CurGameMsg;
    engine::Transform* root = game.SceneRoot();
    m_EnemyRoot = root ? root->Find("@Enemy") : nullptr;
    ReadSpawnAreas(root);
    // The object serves one battle after another. When the game has no battleLevelData,
    // ReadDescription is not called, and without this the previous battle's description would
    // still be in place when Source is asked.
    ForgetDescription();
    if (game.battleLevelData) ReadDescription(*game.battleLevelData);
    const WaveSource source = Source();
    hasWaves_ = source.rhythm != nullptr;
    won_ = successScheduled_ = false;
    listed_ = 0;
    isCanCreate = false;
    CurCreateCount = 0;
    m_curCreateEnmeyLeftTime = -1;
    curGroup.reset();
    if (hasWaves_) {
        ParseWaves(source);
        m_createSpaceTime = source.rhythm->SpaceTime;
        TargertNum = source.rhythm->TargetNum;
    } else {
        // Started as usual, then lost on its first frame: nothing can come to be beaten.
        Log::Error("策划配置错误 战斗没有出怪配置 关卡ID:" +
                       std::to_string(game.battleLevelData ? game.battleLevelData->levelId : 0),
                   LogColor::green);
        m_createSpaceTime = 0;
        TargertNum = 0;
        ClearWaves();
    }
    MsgManager& bus = MsgManager::Instance();
    bus.Register(BattleMsg::StartGame, MsgManager::MsgDelegate::Bind(this, &BatchEnemyMgr::OnStart));
    bus.Register(BattleMsg::EndGame, MsgManager::MsgDelegate::Bind(this, &BatchEnemyMgr::OnEndGame));
}

std::vector<config::EnemyGroupEntry> BatchEnemyMgr::StringToData(const WaveSource& source,
                                                                 config::WaveTier tier) const {
    // The tier's numeric value is the index into the cells, so the enum and the order of the cells
    // have to agree.
    const config::EnemyGroupCells& cells = source.cells[static_cast<std::size_t>(tier)];
    return rules_.thirtyTwoBit
               ? config::ParseEnemyGroup<std::int64_t, int>(cells, rules_.rowKind, source.id, true)
               : config::ParseEnemyGroup<std::int64_t, std::int64_t>(cells, rules_.rowKind, source.id, true);
}

CharacterActionControl* BatchEnemyMgr::CreateEnemyOne(int characterID, CharacterTP characterTP, engine::Vector3 _pos,
                                                      std::int64_t _attack, std::int64_t _hp, int aLevel, int aStar) {
    CharacterActionControl* enemy = CharacterActionControl::Spawn(characterID, m_EnemyRoot.get(), _pos, _attack, _hp,
                                                                  characterTP, CampTP::Enemy, aLevel, aStar);
    if (!enemy) return nullptr;
    // Base attribute and current speed are both scaled, so the two stay in step; the default
    // factor of 1 skips both writes.
    if (const float times = SpeedTimes(); times != 1) {
        enemy->BaseAttr.Speed *= times;
        enemy->SetSpeed(enemy->Speed() * times);
    }
    // Joining the enemy camp lists it without a word: this is its announcement.
    RemoveEnemy(enemy);
    // AddEnemy returns early for a listed enemy, so without the removal neither the EnemyBorn
    // message nor the count in listed_ would happen.
    AddEnemy(enemy);
    if (rules_.buffsNewEnemies)
        for (const auto& [buffId, level] : EnemyBridsBuffDic) enemy->AddBuff(buffId, level, nullptr, -1);
    return enemy;
}

void BatchEnemyMgr::AddEnemy(CharacterActionControl* soldierContr) {
    if (!soldierContr || CharacterRefs::Contains(EnemyList, soldierContr)) return;
    EnemyList.emplace_back(soldierContr);
    // Deaths do not lower this count. That lets EndAsBroken tell a field that was cleared from one
    // that never had an enemy.
    ++listed_;
    MsgArgs args(MsgArgs::Array{CharacterRefs::Arg(soldierContr)});
    MsgManager::Instance().Broadcast(BattleMsg::EnemyBorn, &args);
}

void BatchEnemyMgr::OnStart(MsgArgs*) {
    BeginBatches();
    // Has to follow BeginBatches. A set flag would hold CheckEnd back, and a battle without waves
    // could not be ended as lost.
    if (!hasWaves_) isCanCreate = false;
    Subscribe();
}

void BatchEnemyMgr::OnEndGame(MsgArgs*) {
    isCanCreate = false;
    // CheckEnd stays subscribed here: it does nothing while GameIsStart is false, and Uninstall
    // removes it at the latest.
    GameDriver::Instance()->UpdateEventHandler.Remove(this, &BatchEnemyMgr::OnUpdate);
}

void BatchEnemyMgr::Subscribe() {
    auto& frame = GameDriver::Instance()->UpdateEventHandler;
    // A second start must not make either run twice a frame.
    Unsubscribe();
    frame.Add(this, &BatchEnemyMgr::OnUpdate);
    frame.Add(this, &BatchEnemyMgr::CheckEnd);
}

void BatchEnemyMgr::Unsubscribe() {
    // Uninstall may come when the driver no longer exists; there is then no event left to
    // unsubscribe from.
    if (!GameDriver::HasInstance()) return;
    auto& frame = GameDriver::Instance()->UpdateEventHandler;
    frame.Remove(this, &BatchEnemyMgr::OnUpdate);
    frame.Remove(this, &BatchEnemyMgr::CheckEnd);
}

void BatchEnemyMgr::OnUpdate() { StepBatches(); }

void BatchEnemyMgr::BatchCompleted() {
    MsgArgs args(MsgArgs::Array{std::any(CurCreateCount)});
    MsgManager::Instance().Broadcast(BattleMsg::CreateEnemyBicth, &args);
}

void BatchEnemyMgr::EnemyDie(CharacterActionControl* characterContr) {
    if (EnemyList.empty() || !characterContr) return;
    // Comes before the broadcast and the end test, so that both see the list without the dead
    // enemy and the last death finds it empty.
    RemoveEnemy(characterContr);
    BookEnemyKill(*characterContr, rules_.killCode);
    const CharacterTP kind = characterContr->CharacterType;
    if (rules_.countsStageKills && (kind == CharacterTP::NorEnemy || kind == CharacterTP::Boss)) {
        StageTreasureChestTaskManager::Instance().UpdateProgress(1);
        WantedTaskManager::Instance().UpdateProgress(characterContr->soldierConfig.SoldierType, 1);
    }
    MsgArgs args(MsgArgs::Array{CharacterRefs::Arg(characterContr)});
    MsgManager::Instance().Broadcast(BattleMsg::EnemyDie, &args);
    // The broken case is tested first, and its defeat keeps EndAsWon from running. After a win,
    // the success waits for this enemy's DieBack event, which leads to OnEnemyEnd.
    if (!isCanCreate && EnemyList.empty() && !EndAsBroken() && EndAsWon())
        characterContr->AddListening(CharacterEventTP::DieBack,
                                     CharacterContrBase::EnemyActionEvent::Bind(this, &BatchEnemyMgr::OnEnemyEnd));
}

// True means that the battle was ended here. One lost entry is enough: with ten entries, one of
// them lost and nine enemies beaten, the battle still counts as lost. Without wave data the answer
// is false, as CheckEnd handles that case itself.
bool BatchEnemyMgr::EndAsBroken() {
    // Waves that lost enemies to broken rows, or had none, were not beaten as designed: the
    // stage is broken, not won, and pays nothing.
    if (!hasWaves_ || (listed_ > 0 && !FirstLost()) || !SGameManager::Instance().GameIsStart) return false;
    const auto& data = SGameManager::Instance().battleLevelData;
    ReportBrokenWaves(data ? data->levelId : 0, FirstLost());
    LoseWithoutEnemies();
    return true;
}

bool BatchEnemyMgr::EndAsWon() {
    // A death after a defeat or a second victory test must not end the battle again.
    if (won_ || !SGameManager::Instance().GameIsStart) return false;
    // Set before EndBattle, so that a call coming back in from there finds the victory already
    // decided.
    won_ = true;
    SGameManager::Instance().EndBattle(true);
    return true;
}

// Catches endings that no death brings about, such as a battle without waves. A win found here has
// no dying enemy to wait for, so its success is scheduled at once.
void BatchEnemyMgr::CheckEnd() {
    if (!SGameManager::Instance().GameIsStart || isCanCreate || !EnemyList.empty()) return;
    if (!hasWaves_)
        LoseWithoutEnemies();
    else if (!EndAsBroken() && EndAsWon())
        ScheduleSuccess();
    // Reached once the field is clear, whatever the verdict; the early return above keeps the
    // check subscribed until then.
    GameDriver::Instance()->UpdateEventHandler.Remove(this, &BatchEnemyMgr::CheckEnd);
}

void BatchEnemyMgr::LoseWithoutEnemies() {
    SGameManager& game = SGameManager::Instance();
    // Held: the result's callbacks may replace the battle's description.
    const std::shared_ptr<BattleLevelData> data = game.battleLevelData;
    game.EndBattle(false);
    if (data && data->onFail) data->onFail(*data);
}

void BatchEnemyMgr::OnEnemyEnd(int, const CharacterContrBase::EventArgs& args) {
    // The character returns to its pool: it must not carry this battle's hook into the next.
    if (!args.empty())
        if (const auto* ref = std::any_cast<engine::Ref<CharacterContrBase>>(&args[0]); ref && *ref)
            (*ref)->RemoveListening(CharacterEventTP::DieBack,
                                    CharacterContrBase::EnemyActionEvent::Bind(this, &BatchEnemyMgr::OnEnemyEnd));
    // Runs even when the arguments carry no character. The battle is already marked as won, so
    // CheckEnd would not schedule the success in its place.
    ScheduleSuccess();
}

void BatchEnemyMgr::ScheduleSuccess() {
    if (successScheduled_) return;
    successScheduled_ = true;
    const CommonData& common = CommonData::Current();
    // The lambda shares ownership, so the description lives until the delay is over, even if the
    // game has moved on to another one.
    std::shared_ptr<BattleLevelData> data = SGameManager::Instance().battleLevelData;
    successTag_ = TimeTools::DelayPlayFunction(
        common.SoldierDisplayTime + common.SusccessUIDelay,
        [data] {
            if (data && data->onSuccess) data->onSuccess(*data);
        },
        true, true);
}

void BatchEnemyMgr::DebugKillAllEnemy() {
    // Winding the timers down before each step spares the wait between enemies and batches; the
    // loop runs until spawning clears isCanCreate.
    while (isCanCreate) {
        if (!curGroup) CreateEnemyBatch();
        m_curCreateEnmeyLeftTime = -1;
        curInGroupSpaceLeftTime = 0;
        UpdataEnmeyCreate();
    }
    const auto enemies = EnemyList;
    for (const auto& e : enemies)
        if (e) e->LifeTime = -2;
}

void BatchEnemyMgr::Uninstall() {
    Unsubscribe();
    // A battle torn down before its success showed must not report it afterwards.
    if (successTag_) TimeTools::StopDelayPlayFunc(std::exchange(successTag_, 0));
    successScheduled_ = false;
    // The loop runs over a copy, so an enemy that leaves EnemyList while being destroyed does not
    // disturb the iteration.
    const auto enemies = EnemyList;
    for (const auto& e : enemies)
        if (e) e->DestroyDic();
    EnemyList.clear();
    m_curCreateEnmeyLeftTime = -1;
    EnemyBridsBuffDic.clear();
    curGroup.reset();
    ForgetDescription();
    MsgManager& bus = MsgManager::Instance();
    bus.UnRegister(BattleMsg::StartGame, MsgManager::MsgDelegate::Bind(this, &BatchEnemyMgr::OnStart));
    bus.UnRegister(BattleMsg::EndGame, MsgManager::MsgDelegate::Bind(this, &BatchEnemyMgr::OnEndGame));
}
