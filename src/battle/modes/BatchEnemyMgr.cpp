#include "battle/modes/BatchEnemyMgr.h"

#include <algorithm>
#include <string>

#include "battle/BattleLevelData.h"
#include "battle/CharacterActionControl.h"
#include "battle/CharacterRefs.h"
#include "battle/SGameManager.h"
#include "config/AchievementType.h"
#include "config/CharacterActionConfig.h"
#include "config/Configs.h"
#include "config/PoolTaskType.h"
#include "config/SoldierConfig.h"
#include "config/StatiscTP.h"
#include "data/CommonData.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "data/progression/WantedTaskManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"

using config::WaveTier;

namespace {

constexpr WaveTier GroupOrder[] = {WaveTier::Nor, WaveTier::Senior, WaveTier::Mid, WaveTier::Boos};
constexpr WaveTier StepOrder[] = {WaveTier::Nor, WaveTier::Senior, WaveTier::Boos, WaveTier::Mid};

CharacterTP KindOfSoldierType(int type) {
    if (type == 0) return CharacterTP::Boss;
    if (type == 2) return CharacterTP::EnemyCall;
    return CharacterTP::NorEnemy;
}

}  // namespace

void BatchEnemyMgr::Install() {
    SGameManager& game = SGameManager::Instance();
    gameMsg = game.CurGameMsg;
    engine::Transform* root = game.SceneRoot();
    m_EnemyRoot = root ? root->Find("@Enemy") : nullptr;
    ReadSpawnAreas(root);
    ForgetDescription();
    if (game.battleLevelData) ReadDescription(*game.battleLevelData);
    const WaveSource source = Source();
    hasWaves_ = source.rhythm != nullptr;
    won_ = successScheduled_ = false;
    isCanCreate = false;
    CurCreateCount = 0;
    m_curCreateEnmeyLeftTime = -1;
    curGroup.reset();
    if (!hasWaves_) {
        Log::Error("策划配置错误 战斗没有出怪配置 关卡ID:" +
                       std::to_string(game.battleLevelData ? game.battleLevelData->levelId : 0),
                   LogColor::green);
        m_createSpaceTime = 0;
        TargertNum = 0;
        for (auto* g : {&m_NorEnemyGroups, &m_MidEnemyGroups, &m_SeniorEnemyGroups, &m_BossEnemyGroups}) g->clear();
        for (auto* s : {&m_NorEnemyInterval, &m_MidEnemyInterval, &m_SeniorEnemyInterval, &m_BossEnemyInterval})
            s->clear();
        return;
    }
    ParseWaves(source);
    m_createSpaceTime = source.rhythm->SpaceTime;
    TargertNum = source.rhythm->TargetNum;
    MsgManager& bus = MsgManager::Instance();
    bus.Register(BattleMsg::StartGame, MsgManager::MsgDelegate::Bind(this, &BatchEnemyMgr::OnStart));
    bus.Register(BattleMsg::EndGame, MsgManager::MsgDelegate::Bind(this, &BatchEnemyMgr::OnEndGame));
}

void BatchEnemyMgr::ReadSpawnAreas(engine::Transform* sceneRoot) {
    m_areaRects.clear();
    engine::Transform* areas = sceneRoot ? sceneRoot->Find("@CreateEnemyArea") : nullptr;
    m_birdsPosNum = areas ? areas->childCount() : 0;
    m_areaRects.resize(static_cast<std::size_t>(m_birdsPosNum));
    for (int i = 1; i <= m_birdsPosNum; ++i) {
        engine::Transform* area = areas->Find("EnemyArea" + std::to_string(i));
        auto* box = area ? area->gameObject()->GetComponent<engine::BoxCollider2D>() : nullptr;
        if (!box) {
            Log::Error("策划配置错误 出怪区域缺少碰撞框: EnemyArea" + std::to_string(i), LogColor::green);
            continue;
        }
        // The areas only mark places: in battle their colliders stay off.
        box->SetEnabled(true);
        m_areaRects[static_cast<std::size_t>(i - 1)] = box->WorldRect();
        box->SetEnabled(false);
    }
}

void BatchEnemyMgr::ParseWaves(const WaveSource& source) {
    auto groups = [this](WaveTier t) -> std::vector<config::EnemyGroupEntry>& {
        switch (t) {
            case WaveTier::Mid: return m_MidEnemyGroups;
            case WaveTier::Senior: return m_SeniorEnemyGroups;
            case WaveTier::Boos: return m_BossEnemyGroups;
            case WaveTier::Nor: break;
        }
        return m_NorEnemyGroups;
    };
    auto steps = [this](WaveTier t) -> std::vector<config::SpawnStep>& {
        switch (t) {
            case WaveTier::Mid: return m_MidEnemyInterval;
            case WaveTier::Senior: return m_SeniorEnemyInterval;
            case WaveTier::Boos: return m_BossEnemyInterval;
            case WaveTier::Nor: break;
        }
        return m_NorEnemyInterval;
    };
    for (WaveTier t : GroupOrder) groups(t) = StringToData(source, t);
    for (WaveTier t : StepOrder) steps(t) = StringToDataInterval(source, t);
}

std::vector<config::EnemyGroupEntry> BatchEnemyMgr::StringToData(const WaveSource& source, WaveTier tier) const {
    const config::EnemyGroupCells& cells = source.cells[static_cast<std::size_t>(tier)];
    return rules_.thirtyTwoBit
               ? config::ParseEnemyGroup<std::int64_t, int>(cells, rules_.rowKind, source.id, true)
               : config::ParseEnemyGroup<std::int64_t, std::int64_t>(cells, rules_.rowKind, source.id, true);
}

std::vector<config::SpawnStep> BatchEnemyMgr::StringToDataInterval(const WaveSource& source, WaveTier tier) const {
    // A kind without enemies is never chosen: its empty steps are no error.
    if (source.cells[static_cast<std::size_t>(tier)].ids.empty()) return {};
    return WaveRhythmColumns::ParseRhythm(source.rhythm->Interval(tier), rules_.rowKind, source.id);
}

std::pair<const std::vector<config::EnemyGroupEntry>*, const std::vector<config::SpawnStep>*>
BatchEnemyMgr::GetGroup() const {
    const WaveSource source = Source();
    auto filled = [&](WaveTier t) { return !source.cells[static_cast<std::size_t>(t)].ids.empty(); };
    const WaveTier tier = source.rhythm ? source.rhythm->ChooseTier(CurCreateCount + 1, filled(WaveTier::Mid),
                                                                     filled(WaveTier::Senior), filled(WaveTier::Boos))
                                        : WaveTier::Nor;
    switch (tier) {
        case WaveTier::Boos: return {&m_BossEnemyGroups, &m_BossEnemyInterval};
        case WaveTier::Senior: return {&m_SeniorEnemyGroups, &m_SeniorEnemyInterval};
        case WaveTier::Mid: return {&m_MidEnemyGroups, &m_MidEnemyInterval};
        case WaveTier::Nor: break;
    }
    if (!filled(WaveTier::Nor)) Log::Error("普通敌人不可以为空", LogColor::green);
    return {&m_NorEnemyGroups, &m_NorEnemyInterval};
}

CharacterActionControl* BatchEnemyMgr::CreateEnemyOne(int characterID, CharacterTP characterTP, engine::Vector3 _pos,
                                                      std::int64_t _attack, std::int64_t _hp, int aLevel, int aStar) {
    CharacterActionControl* enemy = CharacterActionControl::Spawn(characterID, m_EnemyRoot.get(), _pos, _attack, _hp,
                                                                  characterTP, CampTP::Enemy, aLevel, aStar);
    if (!enemy) return nullptr;
    if (const float times = SpeedTimes(); times != 1) {
        enemy->BaseAttr.Speed *= times;
        enemy->SetSpeed(enemy->Speed() * times);
    }
    // Joining the enemy camp lists it without a word: this is its announcement.
    RemoveEnemy(enemy);
    AddEnemy(enemy);
    if (rules_.buffsNewEnemies)
        for (const auto& [buffId, level] : EnemyBridsBuffDic) enemy->AddBuff(buffId, level, nullptr, -1);
    return enemy;
}

void BatchEnemyMgr::AddEnemy(CharacterActionControl* soldierContr) {
    if (!soldierContr || CharacterRefs::Contains(EnemyList, soldierContr)) return;
    EnemyList.emplace_back(soldierContr);
    MsgArgs args(MsgArgs::Array{CharacterRefs::Arg(soldierContr)});
    MsgManager::Instance().Broadcast(BattleMsg::EnemyBorn, &args);
}

void BatchEnemyMgr::OnStart(MsgArgs*) {
    CurCreateCount = 0;
    m_curCreateEnmeyLeftTime = 0;
    isCanCreate = true;
    curGroup.reset();
    Subscribe();
}

void BatchEnemyMgr::OnEndGame(MsgArgs*) {
    isCanCreate = false;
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
    if (!GameDriver::HasInstance()) return;
    auto& frame = GameDriver::Instance()->UpdateEventHandler;
    frame.Remove(this, &BatchEnemyMgr::OnUpdate);
    frame.Remove(this, &BatchEnemyMgr::CheckEnd);
}

void BatchEnemyMgr::OnUpdate() {
    if (!isCanCreate) return;
    if (m_curCreateEnmeyLeftTime == -1) {
        UpdataEnmeyCreate();
        return;
    }
    m_curCreateEnmeyLeftTime -= engine::Time::deltaTime();
    if (m_curCreateEnmeyLeftTime <= 0) {
        m_curCreateEnmeyLeftTime = -1;
        CreateEnemyBatch();
    }
}

void BatchEnemyMgr::CreateEnemyBatch() {
    const auto [group, steps] = GetGroup();
    curGroup = *group;
    curIntervalArray = *steps;
    curInGroupIndex = 0;
    curSpaceIndex = 0;
    curInGroupSpaceLeftTime = 0;
    curGroupLeftCreateNum = curGroup->empty() ? 0 : curGroup->front().num;
}

void BatchEnemyMgr::UpdataEnmeyCreate() {
    if (m_curCreateEnmeyLeftTime != -1 || !curGroup) return;
    // A batch without enemies is over at once: waiting on it would hold off victory for good.
    if (curGroup->empty()) {
        CompleteBatch();
        return;
    }
    curInGroupSpaceLeftTime -= engine::Time::deltaTime();
    if (curInGroupSpaceLeftTime > 0) return;
    const int lastStep = static_cast<int>(curIntervalArray.size()) - 1;
    // A step of no enemies would never finish its batch; the data error was logged at install.
    const int n = lastStep < 0 ? 1 : std::max(1, curIntervalArray[static_cast<std::size_t>(curSpaceIndex)].count);
    for (int k = 0; k < n; ++k) {
        const config::EnemyGroupEntry entry = (*curGroup)[static_cast<std::size_t>(curInGroupIndex)];
        if (CreateEntryEnemy(entry))
            --curGroupLeftCreateNum;
        else
            curGroupLeftCreateNum = 0;
        if (!curGroup) return;  // the battle was torn down meanwhile
        if (curGroupLeftCreateNum <= 0) {
            if (++curInGroupIndex >= static_cast<int>(curGroup->size())) {
                CompleteBatch();
                return;
            }
            curGroupLeftCreateNum = (*curGroup)[static_cast<std::size_t>(curInGroupIndex)].num;
        }
    }
    if (lastStep < 0) return;
    curSpaceIndex = std::min(curSpaceIndex + 1, lastStep);
    curInGroupSpaceLeftTime = curIntervalArray[static_cast<std::size_t>(curSpaceIndex)].seconds;
}

bool BatchEnemyMgr::CreateEntryEnemy(const config::EnemyGroupEntry& entry) {
    const SoldierConfig* soldier = Formula::GetConfig(Configs::SoldierConfigDict(), entry.id);
    const CharacterActionConfig* action =
        soldier ? Formula::GetConfig(Configs::CharacterActionConfigDict(), soldier->Action) : nullptr;
    if (!action) {
        Log::Error("策划配置错误 敌人" + std::to_string(entry.id) + "缺少配置，跳过", LogColor::green);
        return false;
    }
    if (action->BridsPos < 1 || action->BridsPos > m_birdsPosNum) {
        Log::Error("策划配置错误 敌人" + std::to_string(entry.id) + "的出怪区域" + std::to_string(action->BridsPos) +
                       "不存在，共" + std::to_string(m_birdsPosNum) + "个区域，跳过",
                   LogColor::green);
        return false;
    }
    const engine::Rect& area = m_areaRects[static_cast<std::size_t>(action->BridsPos - 1)];
    const float x = engine::Random::Range(area.xMin(), area.xMax());
    const float y = engine::Random::Range(area.yMin(), area.yMax());
    if (!CreateEnemyOne(entry.id, KindOfSoldierType(soldier->Type), {x, y, 0}, entry.attack, entry.hp, 1, 0)) {
        Log::Error("策划配置错误 敌人" + std::to_string(entry.id) + "无法创建，跳过", LogColor::green);
        return false;
    }
    return true;
}

void BatchEnemyMgr::CompleteBatch() {
    curGroup.reset();
    m_curCreateEnmeyLeftTime = m_createSpaceTime;
    ++CurCreateCount;
    if (CurCreateCount >= TargertNum) {
        isCanCreate = false;
        m_curCreateEnmeyLeftTime = -1;
    }
    MsgArgs args(MsgArgs::Array{std::any(CurCreateCount)});
    MsgManager::Instance().Broadcast(BattleMsg::CreateEnemyBicth, &args);
}

void BatchEnemyMgr::SetCDEnd() {
    if (CurCreateCount >= TargertNum || m_curCreateEnmeyLeftTime == -1) return;
    m_curCreateEnmeyLeftTime = -1;
    CreateEnemyBatch();
}

void BatchEnemyMgr::EnemyDie(CharacterActionControl* characterContr) {
    if (EnemyList.empty() || !characterContr) return;
    RemoveEnemy(characterContr);
    if (rules_.killCode != 0) {
        const CharacterActionConfig* action = characterContr->characterConfig;
        const int actionId = action ? action->ID : 0;
        const int actionType = action ? action->Type : 0;
        LogicStatiscManager::Instance().Trigger(StatiscTP::Battle_KillEnmey, actionId, actionType, -1, 1);
        const std::vector<int> kill{1, rules_.killCode, actionId, actionType};
        AchievementManager::Instance().TriggerAchievementTask(AchievementType::KillEnemy, kill);
        TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::KillEnemy, kill);
        if (const auto& data = SGameManager::Instance().battleLevelData) ++data->totalKilledEnemy;
    }
    const CharacterTP kind = characterContr->CharacterType;
    if (rules_.countsStageKills && (kind == CharacterTP::NorEnemy || kind == CharacterTP::Boss)) {
        StageTreasureChestTaskManager::Instance().UpdateProgress(1);
        WantedTaskManager::Instance().UpdateProgress(characterContr->soldierConfig.SoldierType, 1);
    }
    MsgArgs args(MsgArgs::Array{CharacterRefs::Arg(characterContr)});
    MsgManager::Instance().Broadcast(BattleMsg::EnemyDie, &args);
    if (!isCanCreate && EnemyList.empty() && EndAsWon())
        characterContr->AddListening(CharacterEventTP::DieBack,
                                     CharacterContrBase::EnemyActionEvent::Bind(this, &BatchEnemyMgr::OnEnemyEnd));
}

bool BatchEnemyMgr::EndAsWon() {
    // A death after a defeat or a second victory test must not end the battle again.
    if (won_ || !SGameManager::Instance().GameIsStart) return false;
    won_ = true;
    SGameManager::Instance().EndBattle(true);
    return true;
}

void BatchEnemyMgr::CheckEnd() {
    if (!SGameManager::Instance().GameIsStart || isCanCreate || !EnemyList.empty()) return;
    if (EndAsWon()) ScheduleSuccess();
    GameDriver::Instance()->UpdateEventHandler.Remove(this, &BatchEnemyMgr::CheckEnd);
}

void BatchEnemyMgr::OnEnemyEnd(int, const CharacterContrBase::EventArgs& args) {
    // The character returns to its pool: it must not carry this battle's hook into the next.
    if (!args.empty())
        if (const auto* ref = std::any_cast<engine::Ref<CharacterContrBase>>(&args[0]); ref && *ref)
            (*ref)->RemoveListening(CharacterEventTP::DieBack,
                                    CharacterContrBase::EnemyActionEvent::Bind(this, &BatchEnemyMgr::OnEnemyEnd));
    ScheduleSuccess();
}

void BatchEnemyMgr::ScheduleSuccess() {
    if (successScheduled_) return;
    successScheduled_ = true;
    const CommonData& common = CommonData::Current();
    std::shared_ptr<BattleLevelData> data = SGameManager::Instance().battleLevelData;
    TimeTools::DelayPlayFunction(
        common.SoldierDisplayTime + common.SusccessUIDelay,
        [data] {
            if (data && data->onSuccess) data->onSuccess(*data);
        },
        true, true);
}

void BatchEnemyMgr::DebugKillAllEnemy() {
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
