/*
 * Keeps the entries of a weighted pool in eight parallel lists and draws from them. A draw sums
 * the current weights, takes a random number up to that sum and walks the entries until the number
 * is used up; the single draws share one walk, the multi-draw runs its own over the positions not
 * drawn yet. When asked, a draw then changes the weights once its picks are settled, so the next
 * draw starts from what this one left. Negative weights count as 0 in every draw.
 */
#include "data/progression/DropGroupDicPure.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

#include "engine/core/Console.h"
#include "engine/math/Random.h"

namespace NuvoFramework::Persistent {

namespace {

// Reading past the end gives 0, so an owner's shorter `Weight` list makes the missing entries
// weigh nothing.
int At(const std::vector<int>& list, std::size_t k) { return k < list.size() ? list[k] : 0; }

// Pity weights grow at every miss; a save or table with huge values must not overflow.
int SaturatingAdd(int a, int b) {
    // The sum is taken in 64 bits, where two ints cannot overflow, and only then cut to the int
    // range.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

/// The weighted walk of the single draws: the first position whose weight covers what
/// is left of `r`; position 0 when none does.
template <class WeightAt>
std::size_t WalkPick(float r, std::size_t count, WeightAt weightAt) {
    // With weights 10, 0, 30 and r = 12, the first step leaves 2, the zero weight cannot cover it,
    // and 30 does: position 2.
    for (std::size_t k = 0; k < count; ++k) {
        const float w = static_cast<float>(std::max(0, weightAt(k)));
        if (r <= w) return k;
        r -= w;
    }
    return 0;
}

}  // namespace

// Each call appends to all eight lists. The update indexes the private ones by entry position
// without a check, so a list left out here would break it.
void DropGroupDicPure::Add(const DropBlock& block, int weight, int fixWeight, int weightP, int weightAdd,
                           int weightSubtr, int weightMin, int weightBack) {
    sGroup.push_back(block);
    Weight.push_back(weight);
    sFixWeight.push_back(fixWeight);
    FixWeightAdd.push_back(weightP);
    sFixWeightAdd_Add.push_back(weightAdd);
    sFixWeightAdd_Subtr.push_back(weightSubtr);
    sFixWeightAdd_Min.push_back(weightMin);
    sFixWeight_Back.push_back(weightBack);
}

void DropGroupDicPure::Add(const WeightedPoolEntry& entry, int index) {
    Add(DropBlock(entry.id, entry.count, index), entry.weight, entry.weight, entry.weightP, entry.weightAdd,
        entry.weightSubtr, entry.weightMin, entry.weightBack);
}

void DropGroupDicPure::RemoveAt(std::size_t k) {
    // Each list is checked by its own length, as the public `Weight` and `FixWeightAdd` may be
    // shorter than the others.
    const auto erase = [k](auto& list) {
        if (k < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
    };
    erase(sGroup);
    erase(Weight);
    erase(sFixWeight);
    erase(FixWeightAdd);
    erase(sFixWeightAdd_Add);
    erase(sFixWeightAdd_Subtr);
    erase(sFixWeightAdd_Min);
    erase(sFixWeight_Back);
}

void DropGroupDicPure::Clear() {
    sGroup.clear();
    Weight.clear();
    sFixWeight.clear();
    FixWeightAdd.clear();
    sFixWeightAdd_Add.clear();
    sFixWeightAdd_Subtr.clear();
    sFixWeightAdd_Min.clear();
    sFixWeight_Back.clear();
}

int DropGroupDicPure::DrawWeight(std::size_t k) const { return std::max(0, At(Weight, k)); }

bool DropGroupDicPure::ReportEmpty() const {
    if (!sGroup.empty()) return false;
    engine::Console::LogError("DropGroupDicPure " + std::to_string(ID) + ": a draw from an empty pool");
    return true;
}

template <class Picked>
void DropGroupDicPure::UpdateWeights(Picked picked) {
    for (std::size_t k = 0; k < sGroup.size(); ++k) {
        // Owners may replace the two public lists, so the update ends at the shorter one; the
        // private lists are as long as the group.
        if (k >= Weight.size() || k >= FixWeightAdd.size()) break;
        if (picked(k)) {
            Weight[k] = sFixWeight_Back[k];
            // An increment of 5 with decrease 3 and floor 2 becomes 2; with decrease 5 it would be
            // 0 and is raised to 2.
            FixWeightAdd[k] = std::max(sFixWeightAdd_Min[k], SaturatingAdd(FixWeightAdd[k], -sFixWeightAdd_Subtr[k]));
        } else {
            // The weight grows by the increment as it was before this draw: weight 10 with
            // increment 5 and growth 1 goes to 15, then 21.
            Weight[k] = SaturatingAdd(Weight[k], FixWeightAdd[k]);
            FixWeightAdd[k] = SaturatingAdd(FixWeightAdd[k], sFixWeightAdd_Add[k]);
        }
    }
}

DropBlock DropGroupDicPure::Drop(bool isUpdateWeight) {
    if (ReportEmpty()) return {};
    const std::size_t n = sGroup.size();
    // Starting at 0.001 keeps the upper bound from falling below the lower one when every weight
    // is 0.
    float total = 0.001f;
    for (std::size_t k = 0; k < n; ++k) total += static_cast<float>(DrawWeight(k));
    const float r = engine::Random::Range(0.001f, total);
    const std::size_t pick = WalkPick(r, n, [this](std::size_t k) { return At(Weight, k); });
    if (isUpdateWeight) UpdateWeights([pick](std::size_t k) { return k == pick; });
    return sGroup[pick];
}

DropBlock DropGroupDicPure::Drop(std::vector<int>& extraWeight, bool isUpdateWeight) {
    if (extraWeight.size() != sGroup.size()) engine::Console::LogError("咋子回事，加权重和权重数量都不一样！");
    if (ReportEmpty()) return {};
    // A length mismatch is only logged; the draw goes on over the positions both lists have.
    const std::size_t m = std::min(extraWeight.size(), sGroup.size());
    float total = 0.001f;
    for (std::size_t i = 0; i < m; ++i) {
        // The raw weight is added before the cut at 0, so a negative one lowers the extra: 20 and
        // -5 give 15.
        extraWeight[i] = SaturatingAdd(extraWeight[i], At(Weight, i));
        total += static_cast<float>(std::max(0, extraWeight[i]));
    }
    const float r = engine::Random::Range(0.001f, total);
    const std::size_t pick = WalkPick(r, m, [&extraWeight](std::size_t i) { return extraWeight[i]; });
    if (isUpdateWeight) UpdateWeights([pick](std::size_t k) { return k == pick; });
    return sGroup[pick];
}

// Needs a non-empty `remaining`, and returns an index into it, not an entry position.
std::size_t DropGroupDicPure::PickRemaining(const std::vector<int>& remaining) const {
    std::int64_t sum = 0;
    for (int p : remaining) sum += DrawWeight(static_cast<std::size_t>(p));
    if (sum <= 0) return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(remaining.size())));
    const float r = engine::Random::Range(0.001f, static_cast<float>(sum));
    std::int64_t acc = 0;
    // Remembers the last entry with a positive weight, the answer if float rounding puts `r` above
    // the whole sum.
    std::size_t last = 0;
    for (std::size_t i = 0; i < remaining.size(); ++i) {
        const int w = DrawWeight(static_cast<std::size_t>(remaining[i]));
        if (w <= 0) continue;
        acc += w;
        last = i;
        if (r <= static_cast<float>(acc)) return i;
    }
    return last;
}

void DropGroupDicPure::Drop(int count, std::vector<DropBlock>& result, bool isUpdateWeight) {
    curSelectedList.clear();
    const std::size_t n = sGroup.size();
    // An empty pool also ends here for a count of 0 or more, adding nothing and logging nothing.
    if (count >= static_cast<int>(n)) {
        result.insert(result.end(), sGroup.begin(), sGroup.end());
        return;
    }
    if (count == 1) {
        result.push_back(Drop(isUpdateWeight));
        return;
    }
    std::vector<int> remaining(n);
    std::iota(remaining.begin(), remaining.end(), 0);
    float total = 0.0f;
    for (std::size_t p = 0; p < n; ++p) total += static_cast<float>(DrawWeight(p));
    for (int c = 0; c < count; ++c) {
        const float r = engine::Random::Range(0.001f, total);
        std::int64_t acc = 0;
        std::size_t at = remaining.size();
        for (std::size_t i = 0; i < remaining.size(); ++i) {
            acc += DrawWeight(static_cast<std::size_t>(remaining[i]));
            if (r <= static_cast<float>(acc)) {
                at = i;
                break;
            }
        }
        // A walk that finds nothing (only zero weights are left, or rounding ran the
        // total past them) must still give an entry not drawn yet.
        if (at == remaining.size()) at = PickRemaining(remaining);
        // `at` indexes `remaining`, while `pick` is the entry's position in the pool; the two
        // drift apart after the first erase.
        const int pick = remaining[at];
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
        curSelectedList.push_back(pick);
        result.push_back(sGroup[static_cast<std::size_t>(pick)]);
        // Weights stay unchanged during the loop, so this takes off exactly the share the entry
        // had: from 19, drawing a weight of 8 leaves 11.
        total -= static_cast<float>(DrawWeight(static_cast<std::size_t>(pick)));
    }
    // The whole call counts as one draw: each missed entry grows once, however many were drawn.
    // With a count of 0 all of them grow.
    if (isUpdateWeight) {
        UpdateWeights([this](std::size_t k) {
            return std::find(curSelectedList.begin(), curSelectedList.end(), static_cast<int>(k)) !=
                   curSelectedList.end();
        });
    }
    curSelectedList.clear();
}

}  // namespace NuvoFramework::Persistent
