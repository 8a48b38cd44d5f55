// The rune gacha: one pity counter per box; a box that has gone its limit of draws without
// a rune of its minimum quality swaps one drawn unit for the guaranteed rune.
#include "config/ItemConfig.h"
#include "config/RuneConfig.h"
#include "data/shop/ShopNewManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"

namespace NuvoFramework::Persistent {

std::optional<RuneBox::Rule> ShopNewManager::BoxRule(int gachaIdx) {
    const int box = GetDropGroupIdx(gachaIdx);
    // The range is checked first because the error text below reads `DropBaseConfig` at this box.
    // A missing entry and one that cannot be parsed are reported with different texts.
    if (!_curRuneDrop || box < 0 || static_cast<std::size_t>(box) >= _curRuneDrop->DropBaseConfig.size()) {
        ReportDataError("策划！！！ShopNewRuneDropGroupConfig缺少宝箱" + std::to_string(box) + "的保底配置");
        return std::nullopt;
    }
    std::optional<RuneBox::Rule> rule = _curRuneDrop->RuleOfBox(static_cast<std::size_t>(box));
    if (!rule)
        ReportDataError("策划！！！ShopNewRuneDropGroupConfig" + std::to_string(_curRuneDrop->ID) + "保底配置无法解析:" +
                        _curRuneDrop->DropBaseConfig[static_cast<std::size_t>(box)]);
    return rule;
}

int ShopNewManager::RulePart(int gachaIdx, int RuneBox::Rule::*part) {
    const auto rule = BoxRule(gachaIdx);
    // A missing rule reads as 0, so `LeftTimeForDropBase` then reports 0 draws left.
    return rule ? (*rule).*part : 0;
}

int ShopNewManager::GetDropBaseCountLimit(int gachaIdx) { return RulePart(gachaIdx, &RuneBox::Rule::CountLimit); }
int ShopNewManager::GetDropBaseRune(int gachaIdx) { return RulePart(gachaIdx, &RuneBox::Rule::DropID); }
int ShopNewManager::GetDropBaseRuneNum(int gachaIdx) { return RulePart(gachaIdx, &RuneBox::Rule::Count); }
int ShopNewManager::GetDropBaseRuneQuilty(int gachaIdx) { return RulePart(gachaIdx, &RuneBox::Rule::Quality); }

// `box` must not be negative. The returned reference points into the vector, so a later call for a
// higher box may grow it and leave the reference dangling.
int& ShopNewManager::GachaTimes(int box) {
    std::vector<int>& times = Data().runGachaTimes;
    if (times.size() <= static_cast<std::size_t>(box)) times.resize(static_cast<std::size_t>(box) + 1, 0);
    return times[static_cast<std::size_t>(box)];
}

int ShopNewManager::LeftTimeForDropBase(int gachaIdx) {
    const int box = GetDropGroupIdx(gachaIdx);
    if (box < 0) return 0;
    // With a limit of 50 and 43 draws counted, 7 are left. The clamp covers a counter that has
    // passed its limit.
    return std::max(0, GetDropBaseCountLimit(gachaIdx) - GachaTimes(box));
}

ItemManager::ItemCountDic ShopNewManager::DropOneBaseRune(int gachaIdx) {
    ItemManager::ItemCountDic result;
    if (const auto rule = BoxRule(gachaIdx)) ItemManager::Instance().DropItemSplit(rule->DropID, rule->Count, result);
    return result;
}

bool ShopNewManager::ContainDropBase(int gachaIdx, const ItemManager::ItemCountDic& dic) {
    const auto rule = BoxRule(gachaIdx);
    if (!rule) return false;
    for (const auto& [id, count] : dic) {
        const ItemConfig* item = ItemConfig::GetConfigByID(id);
        RuneConfig* const* rune = item ? RuneConfig::ConfigDic().TryGet(item->Arg1) : nullptr;
        // Items without a rune row are skipped, and a rune better than the minimum quality counts
        // as well.
        if (rune && (*rune)->Quality >= rule->Quality) return true;
    }
    return false;
}

ItemManager::ItemCountDic ShopNewManager::RuneGacha(int gachaIdx) {
    ItemManager::ItemCountDic results;
    const int box = GetDropGroupIdx(gachaIdx);
    const auto boxAt = static_cast<std::size_t>(box);
    // The button is tested rather than the box, because division rounds towards zero: -3 / 4 is 0
    // and would pass as the first box.
    if (!_curRuneDrop || gachaIdx < 0 || boxAt >= _curRuneDrop->DropGroups.size() ||
        boxAt >= _curRuneDrop->DropGroupsNumber.size()) {
        ReportDataError("策划！！！ShopNewRuneDropGroupConfig缺少宝箱" + std::to_string(box) + "的掉落配置");
        return results;
    }
    // Odd buttons draw ten times and even ones once: button 5 is ten draws from box 1, as 5 / 4 is
    // 1.
    const int n = gachaIdx % 2 == 1 ? 10 : 1;
    for (int i = 0; i < n; ++i) {
        ItemManager::Instance().DropItemSplit(_curRuneDrop->DropGroups[boxAt], _curRuneDrop->DropGroupsNumber[boxAt],
                                              results);
        // The counter goes up for every draw before the guarantee is looked at, so the current
        // draws count towards it.
        ++GachaTimes(box);
    }
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::GachaRuneBox, {n});
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::GachaRuneBox, {n});
    // The guarantee is settled once per press over all the drawn items, so ten draws give at most
    // one guaranteed swap.
    if (const auto rule = BoxRule(gachaIdx)) {
        int& times = GachaTimes(box);
        if (ContainDropBase(gachaIdx, results)) {
            // A good rune takes one full limit off the counter instead of resetting it: with a
            // limit of 50, 55 becomes 5 and 20 becomes 0.
            times = std::max(0, times - rule->CountLimit);
        } else if (times >= rule->CountLimit) {
            const ItemManager::ItemCountDic guaranteed = DropOneBaseRune(gachaIdx);
            if (guaranteed.empty()) {
                // Nothing to swap in: the drawn runes and the counter stay for the next draw.
                ReportDataError("策划！！！ShopNewRuneDropGroupConfig" + std::to_string(_curRuneDrop->ID) + "宝箱" +
                                std::to_string(box) + "的保底掉落没有东西");
            } else {
                // Draws beyond the limit carry over. Starting from 45 with a limit of 50, ten poor
                // draws reach 55, and 5 remain after the swap.
                times -= rule->CountLimit;
                ItemManager::ItemCountDic kept;
                bool first = true;
                for (const auto& [id, count] : results) {
                    // The unit given up comes from the first entry in the result. An entry of 3
                    // becomes 2, and an entry of 1 drops out through the test below.
                    const int left = first ? count - 1 : count;
                    first = false;
                    if (left > 0) kept.Add(id, left);
                }
                results = std::move(kept);
                // A guaranteed rune already drawn adds up like two draws of it.
                const int id = guaranteed.begin()->first;
                const int* had = results.TryGet(id);
                results.Set(id, (had ? *had : 0) + rule->Count);
            }
        }
    }
    Data().SaveFlag();
    // Raised after the counter is settled, so a listener that asks `LeftTimeForDropBase` gets the
    // new number. It also fires when the box has no usable rule, since the draws were still
    // counted.
    OnRuneGachaDataChanged.Invoke();
    return results;
}

}  // namespace NuvoFramework::Persistent
