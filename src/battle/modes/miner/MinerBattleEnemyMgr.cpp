/*
 * Runs the enemy side of the miner battle, wave after wave. StartGame installs the wave tool,
 * which draws one content row for the wave and spawns its batches frame by frame. Once spawning is
 * over and the enemy list is empty, the tool uninstalls itself and calls NextWave, which books the
 * progress and installs the tool again until the last wave is done. The battle then ends as won,
 * or as lost if a wave lost enemies to broken rows. Frame and message hooks hold pointers to these
 * objects, so the teardown has to remove them.
 */
#include "battle/modes/miner/MinerBattleEnemyMgr.h"

#include <any>
#include <cmath>
#include <string>
#include <utility>

#include "battle/level/BattleLevelData.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/characters/HouseContr.h"
#include "battle/SGameManager.h"
#include "battle/modes/BattleScenePlace.h"
#include "battle/modes/EnemyKillBooking.h"
#include "battle/modes/miner/MinerBattleHouseMgr.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "config/Configs.h"
#include "config/MinerWaveConfig.h"
#include "config/MinerWavePoolConfig.h"
#include "config/SoldierConfig.h"
#include "data/CommonData.h"
#include "engine/math/Random.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "ui/core/UIManager.h"

namespace {

// The kinds are bits, so one mask covers all three summoned kinds. Their deaths bring no
// experience.
constexpr int SummonedKinds = static_cast<int>(CharacterTP::OtherCall) | static_cast<int>(CharacterTP::PlayerCall) |
                              static_cast<int>(CharacterTP::EnemyCall);

auto& Frame() { return GameDriver::Instance()->UpdateEventHandler; }

}  // namespace

// ---- the wave tool ----

MinerBattleEnemyMgr::WaveTool::WaveTool(MinerBattleEnemyMgr& owner)
    : EnemyBatchSpawner(config::WaveRowKind::Miner), enemyMgr(&owner) {}

// The frame event keeps a pointer to this object and would otherwise call into a destroyed tool.
MinerBattleEnemyMgr::WaveTool::~WaveTool() { Unhook(); }

// Sets up one wave. aWave counts the waves already finished from 0 while the config counts from 1,
// so aWave 0 loads wave 1. Does nothing while a wave is installed, so UnInstall has to come first.
void MinerBattleEnemyMgr::WaveTool::Install(int aStageID, int aWave) {
    if (isInstall) return;
    const int waveId = MinerWaveConfig::WaveId(aStageID, aWave + 1);
    minerWaveConfig = MinerWaveConfig::GetConfigByID(waveId);
    curMinerContentConfig = nullptr;
    if (minerWaveConfig && !minerWaveConfig->WavePool.empty()) {
        const int last = static_cast<int>(minerWaveConfig->WavePool.size()) - 1;
        // One pool is drawn for the whole wave: with three entries last is 2 and the call is
        // Range(0, 3).
        const int pool = minerWaveConfig->WavePool[static_cast<std::size_t>(engine::Random::Range(0, last + 1))];
        curMinerContentConfig = MinerWavePoolConfig::GetConfigByID(pool);
    }
    isInstall = true;
    Unhook();
    // A wave without content spawns nothing and is noted as lost, but it is still watched for its
    // end. Without WatchClear the run would stop here, as nothing else leads to the next wave.
    if (!curMinerContentConfig) {
        Log::Error("策划配置错误 矿工波次" + std::to_string(waveId) + "没有可用的出怪内容", LogColor::green);
        enemyMgr->NoteLost(aWave + 1, waveId);
        ClearWaves();
        isCanCreate = false;
        m_curCreateEnmeyLeftTime = -1;
        curGroup.reset();
        WatchClear();
        return;
    }
    IniteAnalysisConfig();
    m_createSpaceTime = curMinerContentConfig->SpaceTime;
    BeginBatches();
    Frame().Add(this, &WaveTool::OnUpdate);
}

void MinerBattleEnemyMgr::WaveTool::IniteAnalysisConfig() { ParseWaves(Source()); }

void MinerBattleEnemyMgr::WaveTool::UnInstall() {
    if (!isInstall) return;
    isInstall = false;
    isCanCreate = false;
    CurCreateCount = 0;
    m_curCreateEnmeyLeftTime = -1;
    curGroup.reset();
    Unhook();
}

// Teardown can come after the driver is gone, so its existence is tested before the frame event is
// touched.
void MinerBattleEnemyMgr::WaveTool::Unhook() {
    if (!GameDriver::HasInstance()) return;
    Frame().Remove(this, &WaveTool::OnUpdate);
    Frame().Remove(this, &WaveTool::CheckNextWave);
}

void MinerBattleEnemyMgr::WaveTool::OnUpdate() { StepBatches(); }

void MinerBattleEnemyMgr::WaveTool::WatchClear() {
    // Removing first keeps the hook single, however often the watch is asked for.
    Frame().Remove(this, &WaveTool::CheckNextWave);
    Frame().Add(this, &WaveTool::CheckNextWave);
}

// Moves on when spawning is over, the battle is running and no enemy is left. Until then the hook
// stays and asks again next frame.
void MinerBattleEnemyMgr::WaveTool::CheckNextWave() {
    if (isCanCreate || !SGameManager::Instance().GameIsStart || !enemyMgr->EnemyList.empty()) return;
    Frame().Remove(this, &WaveTool::CheckNextWave);
    // FirstLost is read before the tool is uninstalled. CurWave counts finished waves, so the
    // current one is CurWave + 1.
    if (const auto& lost = FirstLost()) enemyMgr->NoteLost(enemyMgr->CurWave + 1, lost->id);
    // NextWave installs this same tool again, and Install returns at once while isInstall is set,
    // so the uninstall must come before it.
    UnInstall();
    enemyMgr->NextWave();
}

// StringToData uses the tier's number as an index into these cells, so their order must match the
// values of WaveTier. Without a row the source is empty.
EnemyBatchSpawner::WaveSource MinerBattleEnemyMgr::WaveTool::Source() const {
    const MinerWavePoolConfig* row = curMinerContentConfig;
    if (!row) return {};
    return {row,
            {row->Cells(config::WaveTier::Nor), row->Cells(config::WaveTier::Mid), row->Cells(config::WaveTier::Senior),
             row->Cells(config::WaveTier::Boos)},
            row->ID};
}

int MinerBattleEnemyMgr::WaveTool::BatchTotal() const {
    return curMinerContentConfig ? curMinerContentConfig->TargetNum : 0;
}

std::vector<config::EnemyGroupEntry> MinerBattleEnemyMgr::WaveTool::StringToData(const WaveSource& source,
                                                                                 config::WaveTier tier) const {
    const auto kinds = config::ParseEnemyGroup<float, float>(source.cells[static_cast<std::size_t>(tier)],
                                                             config::WaveRowKind::Miner, source.id, true);
    std::vector<config::EnemyGroupEntry> group;
    group.reserve(kinds.size());
    // The parse checked every soldier row.
    for (const auto& k : kinds) {
        // The cell's attack and hp are not final values. They are combined with the soldier's own
        // Attack and Hp.
        const SoldierConfig* soldier = Formula::GetConfig(Configs::SoldierConfigDict(), k.id);
        group.push_back({k.id, k.num, MinerWavePoolConfig::EnemyAttack(soldier->Attack, k.attack),
                         MinerWavePoolConfig::EnemyHp(soldier->Hp, k.hp)});
    }
    return group;
}

bool MinerBattleEnemyMgr::WaveTool::CreateEntryEnemy(const config::EnemyGroupEntry& entry) {
    return enemyMgr->SpawnEntry(*enemyMgr, entry);
}

void MinerBattleEnemyMgr::WaveTool::BatchCompleted() {
    // Batches may still follow while isCanCreate is set. Only the last one starts the watch for an
    // empty field.
    if (!isCanCreate) WatchClear();
}

// ---- the manager ----

MinerBattleEnemyMgr::MinerBattleEnemyMgr() : waveTool(*this) {}

MinerBattleEnemyMgr::~MinerBattleEnemyMgr() { Unhook(); }

int MinerBattleEnemyMgr::OneSoldierExp() const {
    // In single precision, as the bonus is kept: 0.35 of 10 must give 3.5, not 3.4999.
    const float bonus = oneSoldierExpAddPre * static_cast<float>(oneSoldierExpOr);
    return oneSoldierExpOr + static_cast<int>(std::nearbyint(bonus));
}

// Takes its data from MinerGameMgr, which must have its battle data and config set by then. The
// wave count comes from the saved progress, so a run goes on where it stopped. Without a config
// TargertNum is 0 and no wave will start.
void MinerBattleEnemyMgr::Install() {
    SGameManager& game = SGameManager::Instance();
    MinerGameMgr& mode = MinerGameMgr::Instance();
    gameMsg = &mode;
    battleData = mode.battleData;
    curStageConfig = mode.CurMinerConfig;
    oneSoldierExpOr = curStageConfig ? curStageConfig->OneSoldierExp : 0;
    engine::Transform* root = game.SceneRoot();
    m_EnemyRoot = root ? root->Find("@Enemy") : nullptr;
    ReadSpawnAreas(root);
    TargertNum = curStageConfig ? curStageConfig->MaxWave : 0;
    CurWave = battleData ? battleData->CurWave : 0;
    isCanCreate = false;
    // The results of the previous battle are cleared here, as Uninstall leaves won_ and lost_
    // alone.
    won_ = successScheduled_ = false;
    lost_.reset();
    if (!battleData || !curStageConfig)
        Log::Error("策划配置错误 矿工战斗缺少关卡配置或进度", LogColor::green);
    MsgManager& bus = MsgManager::Instance();
    bus.Register(BattleMsg::StartGame, MsgManager::MsgDelegate::Bind(this, &MinerBattleEnemyMgr::OnStart));
    bus.Register(BattleMsg::EndGame, MsgManager::MsgDelegate::Bind(this, &MinerBattleEnemyMgr::OnEndGame));
}

void MinerBattleEnemyMgr::OnStart(MsgArgs*) {
    // A run whose last wave is already over (or without a stage) has nothing left to fight.
    isCanCreate = battleData && CurWave < TargertNum;
    if (isCanCreate) waveTool.Install(battleData->StageID, battleData->CurWave);
    Frame().Remove(this, &MinerBattleEnemyMgr::CheckEnd);
    Frame().Add(this, &MinerBattleEnemyMgr::CheckEnd);
    // Experience kept from earlier waves may already reach the next threshold, without waiting for
    // a kill.
    CheckShowSelectedBuff();
}

void MinerBattleEnemyMgr::OnEndGame(MsgArgs*) {
    isCanCreate = false;
    waveTool.UnInstall();
    Frame().Remove(this, &MinerBattleEnemyMgr::CheckEnd);
}

// Books the finished wave and starts the next. Wave count and house HP are written before onCustom
// receives the run, so the callback sees the new state. With TargertNum 3, going from 2 to 3
// installs nothing more and clears isCanCreate, which lets CheckEnd finish the battle.
void MinerBattleEnemyMgr::NextWave() {
    if (!SGameManager::Instance().GameIsStart || !battleData) return;
    MinerBattleData& run = *battleData;
    run.CurWave += 1;
    if (HouseContr* house = MinerBattleHouseMgr::Instance().Contr.get()) run.HouseHp = house->HP();
    if (const auto data = SGameManager::Instance().battleLevelData; data && data->onCustom)
        data->onCustom(std::any(battleData));
    CurWave = run.CurWave;
    MsgArgs args(MsgArgs::Array{std::any(CurWave)});
    MsgManager::Instance().Broadcast(BattleMsg::CreateEnemyBicth, &args);
    if (CurWave >= TargertNum) {
        isCanCreate = false;
        return;
    }
    waveTool.Install(run.StageID, CurWave);
}

void MinerBattleEnemyMgr::CheckShowSelectedBuff() {
    if (!battleData || !curStageConfig || IsShowSelectedBuff) return;
    const auto& thresholds = curStageConfig->AllExpList;
    // The number of choices made is also the index of the next threshold. With thresholds 10 and
    // 30 and one choice made, 25 experience is not enough and 30 is. Past the last threshold there
    // is nothing to offer.
    const int k = battleData->SeletectBuffCount;
    if (k < 0 || k >= static_cast<int>(thresholds.size())) return;
    if (battleData->CurExp < thresholds[static_cast<std::size_t>(k)]) return;
    // Blocks a second offer while one is pending, since each further kill calls this again.
    IsShowSelectedBuff = true;
    // The choice screen may be missing: a kill must not fail for it.
    BattleScenePlace::OpenScreen(SelectedBuffPath, "MinerBattleEnemyMgr");
}

CharacterActionControl* MinerBattleEnemyMgr::CreateEnemyOne(int characterID, CharacterTP characterTP,
                                                            engine::Vector3 _pos, std::int64_t _attack,
                                                            std::int64_t _hp, int aLevel, int aStar) {
    CharacterActionControl* enemy = CharacterActionControl::Spawn(characterID, m_EnemyRoot.get(), _pos, _attack, _hp,
                                                                  characterTP, CampTP::Enemy, aLevel, aStar);
    if (!enemy) return nullptr;
    // Joining the enemy camp lists it without a word: this is its announcement.
    RemoveEnemy(enemy);
    // AddEnemy ignores an enemy that is already listed, so without the removal above EnemyBorn
    // would not be sent.
    AddEnemy(enemy);
    for (const auto& [buffId, level] : EnemyBridsBuffDic) enemy->AddBuff(buffId, level, nullptr, -1);
    return enemy;
}

// Null and enemies already listed are ignored, so one listing sends one EnemyBorn.
void MinerBattleEnemyMgr::AddEnemy(CharacterActionControl* soldierContr) {
    if (!soldierContr || CharacterRefs::Contains(EnemyList, soldierContr)) return;
    EnemyList.emplace_back(soldierContr);
    MsgArgs args(MsgArgs::Array{CharacterRefs::Arg(soldierContr)});
    MsgManager::Instance().Broadcast(BattleMsg::EnemyBorn, &args);
}

void MinerBattleEnemyMgr::NoteLost(int wave, int id) {
    // The first loss is kept and later ones are dropped. A single one is enough to turn the end
    // into a defeat.
    if (!lost_) lost_ = EnemyBatchSpawner::LostEntry{wave, id};
}

void MinerBattleEnemyMgr::EnemyDie(CharacterActionControl* characterContr) {
    if (EnemyList.empty() || !characterContr) return;
    // The enemy leaves the list before anything else, so the emptiness test at the end no longer
    // counts it.
    RemoveEnemy(characterContr);
    BookEnemyKill(*characterContr, KillCode);
    if (battleData && (static_cast<int>(characterContr->CharacterType) & SummonedKinds) == 0) {
        battleData->CurExp += OneSoldierExp();
        CheckShowSelectedBuff();
    }
    MsgArgs args(MsgArgs::Array{CharacterRefs::Arg(characterContr)});
    MsgManager::Instance().Broadcast(BattleMsg::EnemyDie, &args);
    // This is the manager's own isCanCreate, not the wave tool's. It stays true until NextWave has
    // booked the last wave, so the last death of a running wave normally ends nothing here and
    // CheckEnd does it a frame or more later. The broken case is asked first, so a run with losses
    // cannot be won.
    if (!isCanCreate && EnemyList.empty() && !EndAsBroken() && EndAsWon())
        characterContr->AddListening(
            CharacterEventTP::DieBack, CharacterContrBase::EnemyActionEvent::Bind(this, &MinerBattleEnemyMgr::OnEnemyEnd));
}

// Ends the battle as lost if a loss was noted, and returns true only when it did so. The result
// screen is shown at once, without the delay of a victory.
bool MinerBattleEnemyMgr::EndAsBroken() {
    // Waves that lost enemies to broken rows were not beaten as designed: lost, as a fallen
    // house is, and nothing is paid.
    if (!lost_ || !SGameManager::Instance().GameIsStart) return false;
    EnemyBatchSpawner::ReportBrokenWaves(battleData ? battleData->StageID : 0, lost_);
    SGameManager::Instance().EndBattle(false);
    MinerGameMgr::Instance().EndShowUI();
    return true;
}

bool MinerBattleEnemyMgr::EndAsWon() {
    // A death after a defeat or a second victory test must not end the battle again.
    if (won_ || !SGameManager::Instance().GameIsStart) return false;
    // Set before EndBattle, so that a call coming back in from there finds the victory already
    // taken.
    won_ = true;
    SGameManager::Instance().EndBattle(true);
    return true;
}

// Ends a battle that no death ends, such as one with no wave left at the start. With no dying
// enemy to wait for, the success is scheduled directly.
void MinerBattleEnemyMgr::CheckEnd() {
    if (!SGameManager::Instance().GameIsStart || isCanCreate || !EnemyList.empty()) return;
    Frame().Remove(this, &MinerBattleEnemyMgr::CheckEnd);
    if (!EndAsBroken() && EndAsWon()) ScheduleSuccess();
}

void MinerBattleEnemyMgr::OnEnemyEnd(int, const CharacterContrBase::EventArgs& args) {
    // The character returns to its pool: it must not carry this battle's hook into the next.
    if (!args.empty())
        if (const auto* ref = std::any_cast<engine::Ref<CharacterContrBase>>(&args[0]); ref && *ref)
            (*ref)->RemoveListening(CharacterEventTP::DieBack, CharacterContrBase::EnemyActionEvent::Bind(
                                                                   this, &MinerBattleEnemyMgr::OnEnemyEnd));
    ScheduleSuccess();
}

void MinerBattleEnemyMgr::ScheduleSuccess() {
    // A death and the frame check can both lead here, but the screen may be scheduled only once.
    if (successScheduled_) return;
    successScheduled_ = true;
    const CommonData& common = CommonData::Current();
    // The tag is kept so that Uninstall can cancel the pending call.
    successTag_ = TimeTools::DelayPlayFunction(
        common.SoldierDisplayTime + common.SusccessUIDelay, [] { MinerGameMgr::Instance().EndShowUI(); }, true, true);
}

// The driver and the message manager are tested separately, as either may be gone when the
// destructor runs.
void MinerBattleEnemyMgr::Unhook() {
    if (GameDriver::HasInstance()) Frame().Remove(this, &MinerBattleEnemyMgr::CheckEnd);
    if (!MsgManager::HasInstance()) return;
    MsgManager& bus = MsgManager::Instance();
    bus.UnRegister(BattleMsg::StartGame, MsgManager::MsgDelegate::Bind(this, &MinerBattleEnemyMgr::OnStart));
    bus.UnRegister(BattleMsg::EndGame, MsgManager::MsgDelegate::Bind(this, &MinerBattleEnemyMgr::OnEndGame));
}

void MinerBattleEnemyMgr::Uninstall() {
    isCanCreate = false;
    // A battle torn down before its success showed must not report it afterwards.
    if (successTag_) TimeTools::StopDelayPlayFunc(std::exchange(successTag_, 0));
    successScheduled_ = false;
    waveTool.UnInstall();
    IsShowSelectedBuff = false;
    ABBattleEnemyMgr::Uninstall();
    Unhook();
    // The run and its config are released after the hooks are gone, since those handlers read
    // them.
    battleData.reset();
    curStageConfig.reset();
    gameMsg = nullptr;
}
