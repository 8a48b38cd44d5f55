/*
 * Binds the stage columns around the shared enemy-wave block, formats stage labels and finds the
 * end-marker row.
 */
#include "config/StageConfig.h"

#include <fmt/format.h>

const config::Fields<StageConfig::Self>& StageConfig::ConfigColumns() {
    // Three groups are joined in table order: the names and art, the wave columns from
    // `EnemyWaveColumns`, then the rest. A new stage column belongs in the group on its side of
    // the wave block.
    static const config::Fields<Self> fields{{HD_FIELD(ID), HD_FIELD(StageName), HD_FIELD(Name), HD_FIELD(UIBG), HD_FIELD(BG), HD_FIELD(Icon), HD_FIELD(Des)}, EnemyWaveColumns::Columns<Self>(), {HD_FIELD(Reward), HD_FIELD(Cost), HD_FIELD(MoppingCost), HD_FIELD(MoppingID1), HD_FIELD(MoppingID2), HD_FIELD(SweepsReward), HD_FIELD(StageExhibitionSoldier), HD_FIELD(StageExhibitionBOSS), HD_FIELD(IsBossLevel), HD_FIELD(Chapter), HD_FIELD(SellGoods), HD_FIELD(DropID), HD_FIELD(PropStarProb), HD_FIELD(QiHuoBasePrice), HD_FIELD(ReBattlePower), HD_FIELD(BuyFrag), HD_FIELD(Suanming), HD_FIELD(ItemMakeUp100), HD_FIELD(ItemMakeUp103), HD_FIELD(ItemMakeUp101), HD_FIELD(Buy106)}};
    return fields;
}

std::string StageConfig::StageLabel(int id) {
    // For 100305 the chapter is 1003 - 1000 + 1 = 4 and the index 5, giving "4-5".
    return fmt::format("{0}-{1}", ChapterOfId(id), IndexOfId(id));
}

StageConfig* StageConfig::EndMarker() {
    auto& list = ConfigList();
    // Searches from the back, so trailing rows without a chapter are passed over: chapters 1, 1,
    // 2, 0 yield the row with 2. The result depends on the list's order.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->Chapter >= 1) return *it;
    return nullptr;
}

template class ConfigRow<StageConfig>;
