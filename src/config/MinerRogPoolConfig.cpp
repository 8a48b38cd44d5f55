/*
 * Names the columns of a card pool whose lists run in parallel, tests that they match in length
 * and works out one card's weight.
 */
#include "config/MinerRogPoolConfig.h"

#include <fmt/format.h>

#include "framework/Log.h"

const config::Fields<MinerRogPoolConfig::Self>& MinerRogPoolConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Buff), HD_FIELD(DropWeight), HD_FIELD(LevelWeight)};
    return fields;
}

bool MinerRogPoolConfig::CheckLengths() const {
    if (Buff.size() == DropWeight.size() && Buff.size() == LevelWeight.size()) return true;
    Log::Error(fmt::format("黄金矿工  MinerRogPoolConfig->{0}随机ID数量与权重不一致", ID), LogColor::green);
    return false;
}

int MinerRogPoolConfig::CardWeight(int index, int timesChosen) const {
    auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= DropWeight.size() || i >= LevelWeight.size()) return 0;
    // The level part counts before the first choice: weights 10 and 5 give 15 at zero choices and
    // 25 at two.
    return DropWeight[i] + (timesChosen + 1) * LevelWeight[i];
}

template class ConfigRow<MinerRogPoolConfig>;
