/*
 * Holds the arithmetic of a trade: prices, the percentage text, movement along a price line and
 * the drawing of offers. Wait and Reveal change the caller's indices in place, and DrawOffers
 * likewise removes what it draws from the caller's pool. Missing config rows lead to zeros or -1
 * ids instead of errors.
 */
#include "data/trading/QiHuoRules.h"

#include <algorithm>
#include <cstddef>

#include <fmt/format.h>

#include "config/QiHuoItemConfig.h"
#include "config/QiHuoLineConfig.h"
#include "config/StageConfig.h"
#include "data/progression/MainLevelManager.h"
#include "engine/math/FloatMath.h"
#include "engine/math/Random.h"
#include "framework/Formula.h"

namespace QiHuoRules {

int Round(float v) { return engine::FloatMath::RoundToInt(v); }

int OfferPrice(float factor, int basePrice) { return Round(factor * static_cast<float>(basePrice)); }

int PriceAt(int orPrice, float v) { return Round((v + 1) * static_cast<float>(orPrice)); }

std::string ChangeText(float v) {
    // Seven digits: 0.3 × 100 is 30.000002 in single precision, which a player reads as 30.
    const std::string number = fmt::format("{:.7g}", v * 100);
    // Negative numbers bring their own minus, so just the plus is added; zero gets no sign.
    return (v > 0 ? "+" : "") + number + "%";
}

float NodeValue(const QiHuoLineConfig* line, int k) {
    if (!line || k < 1 || k > static_cast<int>(line->NodeList.size())) return 0;
    return line->NodeList[static_cast<std::size_t>(k - 1)];
}

void Wait(int& nodeIndex, int& lineIndex) {
    // Compares before the reached node moves. From 3 shown and 2 reached the result is 3 and 3;
    // moving first would wrongly uncover a fourth node.
    if (lineIndex >= nodeIndex) nodeIndex = std::min(NodeCount, nodeIndex + 1);
    lineIndex = std::min(NodeCount, lineIndex + 1);
}

void Reveal(int& nodeIndex) { nodeIndex = std::min(NodeCount, nodeIndex + 1); }

std::map<int, std::vector<int>> LinesByType() {
    std::map<int, std::vector<int>> out;
    for (const QiHuoLineConfig* line : QiHuoLineConfig::ConfigList()) out[line->Type].push_back(line->ID);
    return out;
}

int CurrentBasePrice() {
    const StageConfig* stage = Formula::GetConfig(StageConfig::ConfigDic(), MainLevelManager::Instance().CurStage());
    return stage ? stage->QiHuoBasePrice : 0;
}

std::array<Offer, OfferCount> DrawOffers(std::vector<int>& pool, const std::map<int, std::vector<int>>& linesByType,
                                         int basePrice) {
    const int a = engine::Random::Range(1, 4);
    // Steps one or two places round the ring 1-2-3, so b differs from a, and 6 - a - b is the type
    // left over. With a = 2 and a step of 2, b = 1 + 3 % 3 = 1 and the last type is 3.
    const int b = 1 + (a - 1 + engine::Random::Range(1, 3)) % 3;
    const std::array<int, OfferCount> types{a, b, 6 - a - b};
    std::array<Offer, OfferCount> offers{};
    for (int slot = 0; slot < OfferCount; ++slot) {
        auto it = linesByType.find(types[slot]);
        // Skips just this slot's line; the commodity is dealt in a separate loop, so the slot can
        // still get one.
        if (it == linesByType.end() || it->second.empty()) continue;
        offers[slot].lineID = it->second[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(it->second.size())))];
    }
    for (Offer& offer : offers) {
        if (pool.empty()) break;
        const auto at = pool.begin() + engine::Random::Range(0, static_cast<int>(pool.size()));
        offer.itemID = *at;
        // The id is read before the erase, which invalidates the iterator. Removing it keeps a
        // later slot from drawing the same entry.
        pool.erase(at);
        const QiHuoItemConfig* item = Formula::GetConfig(QiHuoItemConfig::ConfigDic(), offer.itemID);
        // A drawn id without a config row keeps its slot, priced 0.
        offer.price = item ? OfferPrice(engine::Random::Range(item->MinRandom, item->MaxRandom), basePrice) : 0;
    }
    return offers;
}

}  // namespace QiHuoRules
