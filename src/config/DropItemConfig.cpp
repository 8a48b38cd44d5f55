/*
 * Binds the columns of a drop group and answers questions about its raw cells: how it opens, which
 * filter code an entry has, and whether its parallel lists fit together. Entry k is position k
 * across those lists.
 */
#include "config/DropItemConfig.h"

#include <string>

#include "framework/Log.h"

const config::Fields<DropItemConfig::Self>& DropItemConfig::ConfigColumns() {
    static const config::Fields<Self> fields{
        HD_FIELD(ID),       HD_FIELD(Name),   HD_FIELD(Desc),      HD_FIELD(Icon), HD_FIELD(Content1),
        HD_FIELD(Content2), HD_FIELD(Weight), HD_FIELD(RondomNum), HD_FIELD(Type), HD_FIELD(LevelUp1),
        HD_FIELD(LevelUp2), HD_FIELD(Filter), HD_FIELD(OpenFuncID)};
    return fields;
}

DropItemConfig::GroupKind DropItemConfig::Kind() const {
    if (Type == 4) return GroupKind::Whole;
    if (Type == 6) return GroupKind::ChooseAble;
    return GroupKind::Random;
}

int DropItemConfig::FilterCodeAt(std::size_t k) const {
    if (Filter.empty()) return 0;
    // Equal lengths are tested before the single value, so in a group of one entry k = 1 gives 0,
    // not Filter[0].
    if (Filter.size() == Content1.size()) return k < Filter.size() ? Filter[k] : 0;
    if (Filter.size() == 1) return Filter[0];
    Log::ErrorF("DropItemID{0}的Filter数量{1}即不是1又与config.Content1数量{2}不一致", ID, Filter.size(),
                Content1.size());
    return 0;
}

bool DropItemConfig::CheckLists() const {
    const std::string prefix = "策划！！！DropItemConfig" + std::to_string(ID);
    bool whole = true;
    // Reporting does not stop the check, so one call logs each mismatch of the row.
    auto report = [&](const char* what) {
        Log::Error(prefix + what, LogColor::green);
        whole = false;
    };
    if (Content1.size() != Content2.size()) report("配置Content1和Content2数量不一样!!");
    // An empty level list is allowed; a filled one needs one value per entry.
    if (!LevelUp1.empty() && LevelUp1.size() != Content2.size()) report("配置Content1和LevelUp1数量不一样!!");
    if (!LevelUp2.empty() && LevelUp2.size() != Content2.size()) report("配置Content1和LevelUp2数量不一样!!");
    return whole;
}

template class ConfigRow<DropItemConfig>;
