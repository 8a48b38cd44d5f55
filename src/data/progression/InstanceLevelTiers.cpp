/*
 * Picks enemies for a generated level from the main-line stages the player has cleared.
 * FromProgress gathers distinct backgrounds, enemies and bosses up to the current chapter; Fill
 * then draws four tiers from them, each until its budget of health weight is met or no candidate
 * is left. The normal, mid and senior tiers share one shrinking enemy list, and all four share the
 * stock of limited enemies, so the order in which they are filled affects the result.
 */
#include "data/progression/InstanceLevelTiers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "config/InstanceStageColumns.h"
#include "config/SoldierConfig.h"
#include "config/StageConfig.h"
#include "data/progression/MainLevelManager.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"

namespace NuvoFramework::Persistent {

namespace {

constexpr std::string_view StagePrefix = "SceneMain/Stage/Stage";
constexpr const char* NoBoss = "6001";

// Accepts the prefix followed by one or more digits and nothing else: "SceneMain/Stage/Stage12"
// passes, the bare prefix or a trailing letter does not.
bool HasStageForm(std::string_view path) {
    if (!path.starts_with(StagePrefix) || path.size() == StagePrefix.size()) return false;
    return std::all_of(path.begin() + StagePrefix.size(), path.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// Appends the "," entries of `cell` not yet in `into`.
void Collect(const std::string& cell, std::vector<std::string>& into) {
    std::string_view rest(cell);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string_view entry = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
        while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
        if (entry.empty()) continue;
        // Entries are compared as text after trimming, so " 3,4, ,3" adds "3" and "4", while "3"
        // and "03" would both be kept.
        if (std::find(into.begin(), into.end(), entry) == into.end()) into.emplace_back(entry);
    }
}

bool ParseId(const std::string& entry, int& id) {
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
    // The whole entry must be a number that fits an int. On "12a" `id` is already 12 although the
    // result is false, so use it only on true.
    return error == std::errc() && end == entry.data() + entry.size();
}

/// The level's stock of limited enemies, shared by its tiers.
struct Stock {
    // A reference to the row's list, so the row must outlive the stock. `left` runs parallel to it
    // by index.
    const std::vector<int>& ids;
    std::vector<int> left;
    int Position(int id) const {
        const auto it = std::find(ids.begin(), ids.end(), id);
        return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
    }
};

// Draws random candidates and counts until the summed health weight reaches `budget`. `cap` limits
// a single draw, not the whole tier, and one enemy may be drawn several times. Entries removed
// from `candidates` stay removed for the next tier given the same list.
InstanceLevelTier FillTier(int budget, int cap, std::vector<std::string>& candidates, Stock& stock,
                           const InstanceLevelScale& row, const InstanceStageColumns& stage, std::string_view mode) {
    InstanceLevelTier tier;
    if (candidates.empty()) {
        Log::Error("CreateLevel failed in CreateSoldier", LogColor::red);
        return tier;
    }
    // A budget below 1 gives an empty tier without a message, while a cap below 1 is reported.
    if (budget < 1) return tier;
    if (cap < 1) {
        Log::ErrorF("策划检查：{0}关卡 {1} 的数量上限 {2} 小于1，该档敌人为空", mode, row.levelId, cap);
        return tier;
    }
    const auto drop = [&candidates](std::size_t at) { candidates.erase(candidates.begin() + static_cast<long>(at)); };
    float sum = 0;
    // Spent stock and unusable entries leave the list, so the tier ends when it is empty.
    while (!candidates.empty()) {
        const auto at = static_cast<std::size_t>(RandomHelper::RandomNumber(0, static_cast<int>(candidates.size())));
        int id = 0;
        if (!ParseId(candidates[at], id)) {
            Log::ErrorF("策划检查：{0}关卡 {1} 的候选敌人 \"{2}\" 不是数字，已跳过", mode, row.levelId, candidates[at]);
            drop(at);
            continue;
        }
        const SoldierConfig* soldier = SoldierConfig::GetConfigByID(id);
        const float h = soldier ? soldier->HpTime : 0.0f;
        // Written as a negation so that a NaN weight is refused too; the division below needs a
        // weight above 0.
        if (!(h > 0)) {
            Log::ErrorF("策划检查：{0}关卡 {1} 的敌人 {2} 血量权重 {3} 不大于0，已跳过", mode, row.levelId, id, h);
            drop(at);
            continue;
        }
        int drawCap = cap;
        const int p = stock.Position(id);
        if (p >= 0) {
            // Reached when the stock began at 0, or when another entry with the same id used it
            // up.
            if (stock.left[p] < 1) {
                drop(at);
                continue;
            }
            drawCap = std::min(cap, stock.left[p]);
        }
        // The smallest count that fills the rest of the budget: budget 10, sum 4 and weight 2.5
        // give 6 / 2.5 = 2.4, so 3. The comparison is made in float because a tiny weight can give
        // a value too large to convert to int.
        const float need = std::ceil((static_cast<float>(budget) - sum) / h);
        const int m = need < static_cast<float>(drawCap) ? static_cast<int>(need) : drawCap;
        const int count = RandomHelper::RandomNumber(1, m);
        if (p >= 0) {
            stock.left[p] -= count;
            if (stock.left[p] < 1) drop(at);
        }
        // Attack depends only on the row and the stage, hp also on the enemy's weight. Both round
        // up: ratio 1.25 on a base of 10 gives 13.
        const int attack = static_cast<int>(std::ceil(row.attackRatio * static_cast<float>(stage.AttackBase)));
        const int hp = static_cast<int>(std::ceil(row.hpRatio * (h * static_cast<float>(stage.HpBase))));
        tier.Append(id, count, attack, hp);
        const float next = sum + h * static_cast<float>(count);
        // A weight too small to move the sum would never reach the budget.
        if (next <= sum) {
            Log::ErrorF("策划检查：{0}关卡 {1} 的敌人 {2} 血量权重 {3} 过小，该档提前结束", mode, row.levelId, id, h);
            break;
        }
        sum = next;
        if (sum >= static_cast<float>(budget)) break;
    }
    return tier;
}

}  // namespace

void InstanceLevelTier::Append(int id, int count, int attack, int hp) {
    // Chosen before `ids` grows and used for all four strings, so entry n of each belongs to the
    // same draw. Appending 5 and then 6 makes `ids` "5,6".
    const char* sep = ids.empty() ? "" : ",";
    ids += sep + std::to_string(id);
    nums += sep + std::to_string(count);
    attacks += sep + std::to_string(attack);
    hps += sep + std::to_string(hp);
}

InstanceLevelCandidates InstanceLevelCandidates::FromProgress(bool firstStageWhenNoneCleared) {
    InstanceLevelCandidates out;
    const MainLevelManager& main = MainLevelManager::Instance();
    const int chapter = main.CurChapter();
    for (const auto& [id, rows] : main.StagePharsedData) {
        // Stopping here relies on the chapters being visited in ascending order.
        if (id > chapter) break;
        const bool current = id == chapter;
        // Earlier chapters count in full, the current one up to its index: chapter 3 with index 2
        // gives all of chapters 1 and 2 and two stages of chapter 3. The min keeps the index
        // within the rows.
        std::size_t cleared = current ? std::min<std::size_t>(main.CurChapterIndex(), rows.size()) : rows.size();
        // Lets a player at the very start draw from the first stage; the min covers a chapter
        // without rows.
        if (firstStageWhenNoneCleared && current && id == 1 && cleared == 0) cleared = std::min<std::size_t>(1, rows.size());
        for (std::size_t i = 0; i < cleared; ++i) {
            const StageConfig& stage = *rows[i];
            std::vector<std::string> backgrounds;
            Collect(stage.BG, backgrounds);
            for (std::string& bg : backgrounds) {
                if (!HasStageForm(bg)) {
                    Log::ErrorF("策划检查：主线关卡 {0} 的背景 \"{1}\" 不是场景路径，已跳过", stage.ID, bg);
                    continue;
                }
                if (std::find(out.backgrounds.begin(), out.backgrounds.end(), bg) == out.backgrounds.end())
                    out.backgrounds.push_back(std::move(bg));
            }
            Collect(stage.NorEnemyIDList, out.enemies);
            Collect(stage.MidEnemyIDList, out.enemies);
            Collect(stage.SeniorEnemyIDList, out.enemies);
            // Bosses come only from the last stage of a chapter, and only once that stage counts
            // as cleared.
            if (i + 1 == rows.size()) Collect(stage.BoosEnemyIDList, out.bosses);
            // Overwritten on each pass, so it ends as the furthest cleared stage. It points into
            // the manager's data and is not owned.
            out.scalingStage = &stage;
        }
    }
    if (out.bosses.empty()) out.bosses.emplace_back(NoBoss);
    return out;
}

bool InstanceLevelCandidates::IsBackground(const std::string& path) const {
    return HasStageForm(path) && std::find(backgrounds.begin(), backgrounds.end(), path) != backgrounds.end();
}

std::string InstanceLevelCandidates::DrawBackground() const {
    // Without this check the draw would index into an empty list.
    if (backgrounds.empty()) return {};
    return backgrounds[RandomHelper::RandomNumber(0, static_cast<int>(backgrounds.size()))];
}

InstanceLevelTiers InstanceLevelTiers::Fill(const InstanceLevelScale& row, const InstanceStageColumns& stage,
                                            const InstanceLevelCandidates& candidates, std::string_view mode) {
    Stock stock{row.limitedIds, std::vector<int>(row.limitedIds.size(), 0)};
    // Ids without a matching number keep a stock of 0 and are dropped when drawn: ids 7, 8 with
    // the single number 3 give 3 and 0. Surplus numbers are ignored.
    std::copy_n(row.limitedNums.begin(), std::min(row.limitedNums.size(), stock.left.size()), stock.left.begin());
    // Copies, because filling a tier removes entries and `candidates` has to stay unchanged for
    // the caller.
    std::vector<std::string> enemies = candidates.enemies;
    std::vector<std::string> bosses = candidates.bosses;
    InstanceLevelTiers out;
    out.nor = FillTier(stage.NorThreshold, stage.NorNumThreshold, enemies, stock, row, stage, mode);
    out.mid = FillTier(stage.MidThreshold, stage.MidNumThreshold, enemies, stock, row, stage, mode);
    out.senior = FillTier(stage.SeniorThreshold, stage.SeniorNumThreshold, enemies, stock, row, stage, mode);
    // Budget 1 and cap 1 limit a draw to one boss; a weight of 1 or more ends the tier there,
    // while a smaller weight leads to another draw.
    out.boss = FillTier(1, 1, bosses, stock, row, stage, mode);
    return out;
}

}  // namespace NuvoFramework::Persistent
