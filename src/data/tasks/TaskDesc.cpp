/*
 * Turns a task row's argument cells and target into the sentence the player reads. Of() fetches
 * the text, parses each cell with WholeNumber, lets CellText swap numbers for names by task type,
 * and renders the result. A cell's position matters twice: it helps to choose the table to look
 * in, and it must match the text's placeholder.
 */
#include "data/tasks/TaskDesc.h"

#include <charconv>
#include <optional>

#include "config/AchievementType.h"
#include "config/CharacterEquipmentConfig.h"
#include "config/CommunityBuildConfig.h"
#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "config/StageConfig.h"
#include "data/progression/MainLevelManager.h"
#include "framework/Formula.h"
#include "framework/ILog.h"

namespace {

/// The first text of the equipment levels; a cell's value is added to it.
constexpr int EquipLevelText = 511005;

std::optional<int> WholeNumber(const std::string& cell) {
    int value = 0;
    const char* end = cell.data() + cell.size();
    auto [ptr, ec] = std::from_chars(cell.data(), end, value);
    // Parsing must use up the whole cell: "2.5" stops at the point and "x" never starts, so both
    // give nothing, as do negative and overflowing numbers.
    if (cell.empty() || ec != std::errc{} || ptr != end || value < 0) return std::nullopt;
    return value;
}

template <class Row>
std::string NameOf(int id) {
    // 0 stands for any row ("greater than 0"): there is no name to look up.
    if (id == 0) return {};
    const Row* row = Row::GetConfigByID(id);
    return row ? Formula::GetLanguage(row->Name) : std::string();
}

std::string CellText(int taskTP, std::size_t cell, int value, bool poolRow) {
    switch (static_cast<AchievementType>(taskTP)) {
        case AchievementType::UpgradeRole:
        case AchievementType::RoleEvolutionReachLevel:
            if (cell == 0) return NameOf<PlayerCharacterConfig>(value);
            if (cell == 1) return NameOf<PlayerQualityConfig>(value);
            break;
        case AchievementType::BuildingReachLevel:
            if (cell == 0) return NameOf<CommunityBuildConfig>(value);
            break;
        case AchievementType::GetItem:
            return NameOf<ItemConfig>(value);
        case AchievementType::EquipReachLevel:
            if (cell == 0) return NameOf<CharacterEquipmentConfig>(value);
            // A level cell of 2 picks text 511005 + 2 = 511007.
            if (cell == 1) return Formula::GetLanguage(EquipLevelText + value);
            break;
        case AchievementType::CompleteLevel:
            // Only the second cell of a pool row can be a stage, and only if the stage table holds
            // it: 100002 then becomes 1-2, while 7 stays 7.
            if (poolRow && cell == 1 && StageConfig::ConfigDic().ContainsKey(value)) return TaskDesc::StageLabel(value);
            break;
        default:
            break;
    }
    return std::to_string(value);
}

}  // namespace

std::string TaskDesc::StageLabel(int stageId) {
    return std::to_string(MainLevelManager::Instance().GetChapterID(stageId)) + "-" + std::to_string(stageId % 100);
}

std::string TaskDesc::Of(int desId, int taskTP, const config::StringList& args, int target, bool poolRow) {
    const std::string format = Formula::GetLanguage(desId);
    if (format.empty()) return format;
    LogArgs store;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::optional<int> value = WholeNumber(args[i]);
        // An unusable cell still takes its place as an empty argument; skipping it would shift the
        // later ones, the target included.
        store.push_back(value ? CellText(taskTP, i, *value, poolRow) : std::string());
    }
    store.push_back(target);
    return ILog::Render(format, store);
}
