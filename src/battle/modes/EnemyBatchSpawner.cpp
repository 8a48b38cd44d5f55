/*
 * Runs waves of enemies as a small state machine stepped once per frame. ParseWaves fills groups
 * and rhythms by tier, and BeginBatches arms the countdown. StepBatches then alternates between
 * counting the pause down and spawning the current batch, until CompleteBatch reaches
 * BatchTotal(). The value -1 in m_curCreateEnmeyLeftTime is the switch between the two. Entries
 * that gave no enemy go through Lose, which keeps only the first.
 */
#include "battle/modes/EnemyBatchSpawner.h"

#include <algorithm>
#include <string>

#include "config/CellParser.h"
#include "engine/core/Time.h"
#include "framework/Log.h"

using config::WaveTier;

namespace {

// Each tier fills only its own members, so the two orders lead to the same data; they decide the
// order in which any parse errors come out.
constexpr WaveTier GroupOrder[] = {WaveTier::Nor, WaveTier::Senior, WaveTier::Mid, WaveTier::Boos};
constexpr WaveTier StepOrder[] = {WaveTier::Nor, WaveTier::Senior, WaveTier::Boos, WaveTier::Mid};

}  // namespace

void EnemyBatchSpawner::ParseWaves(const WaveSource& source) {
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
    firstLost_.reset();
    for (WaveTier t : GroupOrder) {
        groups(t) = StringToData(source, t);
        // The parse ends a group before its first entry without rows: that one is lost.
        const auto ids = config::SplitText(source.cells[static_cast<std::size_t>(t)].ids, ',');
        auto& cut = cutAt_[static_cast<std::size_t>(t)];
        cut.reset();
        // With ids 11,12,13 and no rows for 12 the parse returns one entry, so ids[1], 12, is
        // remembered. It counts as lost only once a batch of this tier is really chosen.
        if (!source.cells[static_cast<std::size_t>(t)].ids.empty() && groups(t).size() < ids.size()) {
            int id = 0;
            config::ParseCell(ids[groups(t).size()], id);
            cut = id;
        }
    }
    for (WaveTier t : StepOrder) steps(t) = StringToDataInterval(source, t);
}

void EnemyBatchSpawner::ClearWaves() {
    firstLost_.reset();
    cutAt_ = {};
    for (auto* g : {&m_NorEnemyGroups, &m_MidEnemyGroups, &m_SeniorEnemyGroups, &m_BossEnemyGroups}) g->clear();
    for (auto* s : {&m_NorEnemyInterval, &m_MidEnemyInterval, &m_SeniorEnemyInterval, &m_BossEnemyInterval})
        s->clear();
}

std::vector<config::SpawnStep> EnemyBatchSpawner::StringToDataInterval(const WaveSource& source, WaveTier tier) const {
    // A kind without enemies is never chosen: its empty steps are no error.
    if (source.cells[static_cast<std::size_t>(tier)].ids.empty()) return {};
    // The rhythm must be set here as soon as a tier has ids; NextTier alone copes with null.
    return WaveRhythmColumns::ParseRhythm(source.rhythm->Interval(tier), rowKind_, source.id);
}

WaveTier EnemyBatchSpawner::NextTier() const {
    // The question is about the batch to come, numbered from 1. CurCreateCount does not grow until
    // CompleteBatch, so the number stays the same while that batch spawns.
    const WaveSource source = Source();
    auto filled = [&](WaveTier t) { return !source.cells[static_cast<std::size_t>(t)].ids.empty(); };
    return source.rhythm ? source.rhythm->ChooseTier(CurCreateCount + 1, filled(WaveTier::Mid),
                                                     filled(WaveTier::Senior), filled(WaveTier::Boos))
                         : WaveTier::Nor;
}

std::pair<const std::vector<config::EnemyGroupEntry>*, const std::vector<config::SpawnStep>*>
EnemyBatchSpawner::GetGroup() const {
    switch (NextTier()) {
        case WaveTier::Boos: return {&m_BossEnemyGroups, &m_BossEnemyInterval};
        case WaveTier::Senior: return {&m_SeniorEnemyGroups, &m_SeniorEnemyInterval};
        case WaveTier::Mid: return {&m_MidEnemyGroups, &m_MidEnemyInterval};
        case WaveTier::Nor: break;
    }
    if (Source().cells[static_cast<std::size_t>(WaveTier::Nor)].ids.empty())
        Log::Error("普通敌人不可以为空", LogColor::green);
    return {&m_NorEnemyGroups, &m_NorEnemyInterval};
}

void EnemyBatchSpawner::ReportBrokenWaves(int stage, const std::optional<LostEntry>& lost) {
    const std::string head = "策划配置错误 关卡ID:" + std::to_string(stage);
    if (lost)
        Log::Error(head + " 的出怪有敌人没能创建 (第" + std::to_string(lost->batch) + "波 敌人ID:" +
                       std::to_string(lost->id) + "), 战斗判负",
                   LogColor::green);
    else
        Log::Error(head + " 的出怪一个敌人也没有, 战斗判负", LogColor::green);
}

void EnemyBatchSpawner::Lose(int id) {
    if (!firstLost_) firstLost_ = LostEntry{CurCreateCount + 1, id};
}

void EnemyBatchSpawner::BeginBatches() {
    CurCreateCount = 0;
    // Zero runs out on the first StepBatches call, which sets the batch up; its enemies start on
    // the call after.
    m_curCreateEnmeyLeftTime = 0;
    isCanCreate = true;
    curGroup.reset();
}

void EnemyBatchSpawner::StepBatches() {
    if (!isCanCreate) return;
    // The exact comparison works because -1 is assigned, not counted down to: a pause that falls
    // to 0 or below is replaced by -1 in the same call.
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

void EnemyBatchSpawner::CreateEnemyBatch() {
    if (const auto& cut = cutAt_[static_cast<std::size_t>(NextTier())]) Lose(*cut);
    const auto [group, steps] = GetGroup();
    // These are copies, so ClearWaves in the middle of a batch does not pull the data away.
    curGroup = *group;
    curIntervalArray = *steps;
    curInGroupIndex = 0;
    curSpaceIndex = 0;
    curInGroupSpaceLeftTime = 0;
    curGroupLeftCreateNum = curGroup->empty() ? 0 : curGroup->front().num;
}

void EnemyBatchSpawner::UpdataEnmeyCreate() {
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
    // One step can run across entries: with steps of 2 then 3 and a first entry of 4, the first
    // step makes 2, the second makes the other 2 and one of the next entry.
    for (int k = 0; k < n; ++k) {
        // Copied because curGroup may be reset during CreateEntryEnemy, which would leave a
        // reference dangling.
        const config::EnemyGroupEntry entry = (*curGroup)[static_cast<std::size_t>(curInGroupIndex)];
        if (CreateEntryEnemy(entry)) {
            --curGroupLeftCreateNum;
        } else {
            Lose(entry.id);
            // Zeroing the count skips the rest of this entry, so a failing entry is not tried
            // again for each enemy still due.
            curGroupLeftCreateNum = 0;
        }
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
    // The last step repeats until the batch is out. A step's seconds are waited before it spawns,
    // so the first step of a batch comes without a wait.
    curSpaceIndex = std::min(curSpaceIndex + 1, lastStep);
    curInGroupSpaceLeftTime = curIntervalArray[static_cast<std::size_t>(curSpaceIndex)].seconds;
}

void EnemyBatchSpawner::CompleteBatch() {
    curGroup.reset();
    m_curCreateEnmeyLeftTime = m_createSpaceTime;
    ++CurCreateCount;
    if (CurCreateCount >= BatchTotal()) {
        isCanCreate = false;
        m_curCreateEnmeyLeftTime = -1;
    }
    BatchCompleted();
}

void EnemyBatchSpawner::SetCDEnd() {
    if (CurCreateCount >= BatchTotal() || m_curCreateEnmeyLeftTime == -1) return;
    m_curCreateEnmeyLeftTime = -1;
    CreateEnemyBatch();
}
