/*
 * Answers the screens' questions about one mining stage by joining its config row with the mining
 * record, looked up anew on each call so nothing here can go stale. The record is read through
 * `find`, so asking about an unplayed stage adds no entry to the save. Unlocking and completion go
 * by the best wave, progress by the current one, which is why a re-armed stage stays completed
 * while its progress returns to 0.
 */
#include "data/progression/MinerStage.h"

#include <algorithm>

#include "config/MinerSatageConfig.h"
#include "config/PlayerQualityConfig.h"
#include "config/StageConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/IconSprites.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MinerManager.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

namespace {
// The texts differ in what they are filled with: a "chapter-stage" string, a stage name, or a role
// count followed by a quality name.
constexpr int UnlockByMainStageText = 510001;
constexpr int UnlockByPreText = 521064;
constexpr int UnlockByRoleText = 521065;

// Points into the record itself, so use it at once and do not keep it; null when the stage has no
// entry.
const std::vector<int>* WaveRecord(int stageId) {
    const auto& records = MinerManager::Instance().Data().StageWaveRecordDic;
    const auto it = records.find(stageId);
    return it == records.end() ? nullptr : &it->second;
}

// Index 0 is the latest wave, 1 the best. A missing or too short entry reads as 0: {4} has a best
// wave of 0.
int RecordValue(int stageId, std::size_t index) {
    const std::vector<int>* record = WaveRecord(stageId);
    return record && record->size() > index ? (*record)[index] : 0;
}

/// The first pair of `UnlockByRole` as (quality, count); (0, 0) asks for nothing.
std::pair<int, int> RoleNeed(const MinerSatageConfig& row) {
    if (row.UnlockByRole.empty()) return {0, 0};
    return *row.UnlockByRole.begin();
}

// For ids that may rightly have no row, such as a stage without a predecessor: unlike
// `GetConfigByID`, a miss is not logged.
const MinerSatageConfig* StageRow(int id) {
    MinerSatageConfig* const* row = MinerSatageConfig::ConfigDic().TryGet(id);
    return row ? *row : nullptr;
}
}  // namespace

const MinerSatageConfig* MinerStage::Config() const { return MinerSatageConfig::GetConfigByID(Id); }

std::string MinerStage::Name() const {
    const MinerSatageConfig* row = Config();
    return row ? Formula::FormatLanguage(row->StageName) : std::string();
}

engine::Sprite* MinerStage::BG() const {
    const MinerSatageConfig* row = Config();
    return row ? IconSprites::Get(row->Icon) : nullptr;
}

int MinerStage::CurWave() const { return RecordValue(Id, 0); }
int MinerStage::CurMaxWave() const { return RecordValue(Id, 1); }

bool MinerStage::Completed() const {
    const MinerSatageConfig* row = Config();
    return row && CurMaxWave() >= row->MaxWave;
}

// The two missing rows mean opposite things: without its own row the stage stays locked, without a
// previous one this condition is met.
bool MinerStage::UnlockedByPre() const {
    const MinerSatageConfig* row = Config();
    if (!row) return false;
    const MinerSatageConfig* pre = StageRow(row->UnlockByPre);
    if (!pre) return true;
    // The record has to exist as well, so a previous stage whose `MaxWave` is 0 does not count as
    // done before it has an entry.
    return WaveRecord(pre->ID) && RecordValue(pre->ID, 1) >= pre->MaxWave;
}

bool MinerStage::UnlockedByRole() const {
    const MinerSatageConfig* row = Config();
    if (!row) return false;
    const auto [quality, count] = RoleNeed(*row);
    // A need of (0, 0) always passes, because no count is below 0.
    return CharacterManager::Instance().GetRoleCountByQuality(quality) >= count;
}

bool MinerStage::UnlockedByMainStage() const {
    const MinerSatageConfig* row = Config();
    // Strictly less, as the current main stage is not cleared yet: a need of 100001 fails at
    // 100001 and passes at 100002.
    return row && row->UnlockByMainStage < MainLevelManager::Instance().CurStage();
}

std::string MinerStage::UnlockDescByPre() const {
    const MinerSatageConfig* row = Config();
    const MinerSatageConfig* pre = row ? StageRow(row->UnlockByPre) : nullptr;
    if (!pre) return {};
    return Formula::FormatLanguage(UnlockByPreText, Formula::FormatLanguage(pre->StageName));
}

std::string MinerStage::UnlockDescByRole() const {
    const MinerSatageConfig* row = Config();
    if (!row) return {};
    const auto [quality, count] = RoleNeed(*row);
    const PlayerQualityConfig* q = PlayerQualityConfig::GetConfigByID(quality);
    // A quality without a row still gives the text with its count, only with an empty name.
    return Formula::FormatLanguage(UnlockByRoleText, count, q ? Formula::FormatLanguage(q->Name) : std::string());
}

std::string MinerStage::UnlockDescByRoleCur() const {
    const MinerSatageConfig* row = Config();
    // Shares its test with `UnlockedByRole`, so whenever text appears the first number is below
    // the second, such as "(1/3)".
    if (!row || UnlockedByRole()) return {};
    const auto [quality, count] = RoleNeed(*row);
    return "(" + std::to_string(CharacterManager::Instance().GetRoleCountByQuality(quality)) + "/" +
           std::to_string(count) + ")";
}

std::string MinerStage::UnlockDescByMainStage() const {
    const MinerSatageConfig* row = Config();
    if (!row) return {};
    const int stage = row->UnlockByMainStage;
    StageConfig* const* stageRow = StageConfig::ConfigDic().TryGet(stage);
    // The chapter comes from the main stage's row, or is derived from the id when there is none.
    // The number after the dash is the id's last two digits: 100005 ends in "-5".
    const int chapter = stageRow ? (*stageRow)->Chapter : StageConfig::ChapterOfId(stage);
    return Formula::FormatLanguage(UnlockByMainStageText, std::to_string(chapter) + "-" + std::to_string(stage % 100));
}

std::map<int, int> MinerStage::Reward() const {
    // Seeding with zeros lets a screen show every milestone before it is earned: milestones 5 and
    // 10 with {0: 24, 5: 1} booked give {0: 24, 5: 1, 10: 0}.
    std::map<int, int> reward{{0, 0}};
    if (const MinerSatageConfig* row = Config())
        for (int key : row->SpecificDropKey) reward[key] = 0;
    const auto& booked = MinerManager::Instance().Data().StageRewardDic;
    if (const auto it = booked.find(Id); it != booked.end())
        for (const auto& [key, count] : it->second) reward[key] += count;
    return reward;
}

bool MinerStage::isClaimReward(int waveKey) const {
    const auto& marks = MinerManager::Instance().Data().StageRewardClaimDic;
    const auto it = marks.find(Id);
    if (it == marks.end()) return false;
    const auto mark = it->second.find(waveKey);
    // A mark of 0, left by a re-arm, counts as unclaimed just like a missing one.
    return mark != it->second.end() && mark->second == 1;
}

float MinerStage::ProgressPer() const {
    const MinerSatageConfig* row = Config();
    if (!row || row->SpecificDropKey.empty()) return 0;
    // Takes the front of the list as the earliest milestone; nothing here sorts it.
    const int first = row->SpecificDropKey.front();
    // A first milestone at or past the last wave leaves no way to go: count it as done.
    if (row->MaxWave <= first) return CurWave() >= row->MaxWave ? 1.0f : 0.0f;
    // The divisor is above 0 by now. Waves before the first milestone are held at 0; with
    // milestone 5 and last wave 20, wave 14 gives 9 / 15 = 0.6.
    return static_cast<float>(std::max(0, CurWave() - first)) / static_cast<float>(row->MaxWave - first);
}

}  // namespace NuvoFramework::Persistent
