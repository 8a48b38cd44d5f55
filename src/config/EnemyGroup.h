#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace config {

/// One kind of enemy in a tier's group: `num` of enemy `id`, each with `attack` and `hp`
/// (absolute values in the stage tables, factors and additions in the mining table).
template <class V>
struct EnemyKindOf {
    int id = 0;
    int num = 0;
    V attack{};
    V hp{};
    bool operator==(const EnemyKindOf&) const = default;
};
using EnemyKind = EnemyKindOf<std::int64_t>;

/// The cells of one tier: ids, counts, attacks and HP, each a "," list.
struct EnemyGroupCells {
    std::string_view ids;
    std::string_view nums;
    std::string_view attacks;
    std::string_view hps;
};

/// The group of one tier, kinds in list order. When three times the id count differs from
/// the other three lists' counts an error line names the row and the cells and parsing goes
/// on; an element that is missing or no number logs "敌人组配置有错误" and ends the group
/// with the kinds parsed before it. Built for `std::int64_t` and `float` values.
template <class V>
std::vector<EnemyKindOf<V>> ParseEnemyGroup(const EnemyGroupCells& cells, std::string_view owner, int id);

/// The group of a chosen tier: as `ParseEnemyGroup`, and a normal tier without enemies logs
/// "普通敌人不可以为空".
template <class V>
std::vector<EnemyKindOf<V>> ParseTierGroup(bool normalTier, const EnemyGroupCells& cells, std::string_view owner,
                                           int id);

}  // namespace config
