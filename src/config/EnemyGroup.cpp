#include "config/EnemyGroup.h"

#include <string>

#include "config/CellParser.h"
#include "framework/Log.h"

namespace config {
namespace {

std::vector<std::string_view> Elements(std::string_view cell) {
    if (cell.empty()) return {};
    return SplitText(cell, ',');
}

std::string Describe(const EnemyGroupCells& cells, std::string_view owner, int id) {
    return std::string(owner) + " " + std::to_string(id) + " [" + std::string(cells.ids) + "] [" +
           std::string(cells.nums) + "] [" + std::string(cells.attacks) + "] [" + std::string(cells.hps) + "]";
}

}  // namespace

template <class V>
std::vector<EnemyKindOf<V>> ParseEnemyGroup(const EnemyGroupCells& cells, std::string_view owner, int id) {
    auto ids = Elements(cells.ids);
    auto nums = Elements(cells.nums);
    auto attacks = Elements(cells.attacks);
    auto hps = Elements(cells.hps);
    if (3 * ids.size() != nums.size() + attacks.size() + hps.size())
        Log::Error("敌人组配置数量不一致: " + Describe(cells, owner, id), LogColor::green);
    std::vector<EnemyKindOf<V>> group;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EnemyKindOf<V> kind;
        bool ok = i < nums.size() && i < attacks.size() && i < hps.size() && ParseCell(ids[i], kind.id) &&
                  ParseCell(nums[i], kind.num) && ParseCell(attacks[i], kind.attack) && ParseCell(hps[i], kind.hp);
        if (!ok) {
            Log::Error("敌人组配置有错误: " + Describe(cells, owner, id), LogColor::green);
            break;
        }
        group.push_back(kind);
    }
    return group;
}

template <class V>
std::vector<EnemyKindOf<V>> ParseTierGroup(bool normalTier, const EnemyGroupCells& cells, std::string_view owner,
                                           int id) {
    if (normalTier && cells.ids.empty()) {
        Log::Error(std::string(owner) + " " + std::to_string(id) + " 普通敌人不可以为空", LogColor::green);
        return {};
    }
    return ParseEnemyGroup<V>(cells, owner, id);
}

template std::vector<EnemyKindOf<std::int64_t>> ParseTierGroup(bool, const EnemyGroupCells&, std::string_view, int);
template std::vector<EnemyKindOf<float>> ParseTierGroup(bool, const EnemyGroupCells&, std::string_view, int);
template std::vector<EnemyKindOf<std::int64_t>> ParseEnemyGroup(const EnemyGroupCells&, std::string_view, int);
template std::vector<EnemyKindOf<float>> ParseEnemyGroup(const EnemyGroupCells&, std::string_view, int);

}  // namespace config
