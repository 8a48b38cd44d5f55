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
using EnemyGroupEntry = EnemyKind;

/// The cells of one tier: ids, counts, attacks and HP, each a "," list.
struct EnemyGroupCells {
    std::string_view ids;
    std::string_view nums;
    std::string_view attacks;
    std::string_view hps;
};

/// Whose wave texts these are: it decides how a data error names the row.
enum class WaveRowKind {
    /// Rows with the stage table's columns ("StageConfig ID:").
    Stage,
    /// Generated instance levels ("Level ID:", "levelData ID:").
    Level,
    /// The mining wave pool ("MinerConfig ID:"; the length error counts pieces).
    Miner,
};

/// The most enemies one kind of a group spawns: far above any wave the game plays, and
/// low enough that a wave of a mistyped count still ends.
constexpr int MaxEnemyKindNum = 100;

/// The end of a group or step error of `kind`.
std::string_view WaveParseTail(WaveRowKind kind);

/// The group of one tier, kinds in list order; an empty id list is no group and is not
/// logged. When three times the id count differs from the other three lists' piece
/// counts, the length error is logged and parsing goes on. A piece that is missing or no
/// number (`Piece` is the type it is read as), or with `checkRows` an id without soldier
/// and action rows, logs the group error and ends the group before that kind. A count
/// above `MaxEnemyKindNum` is logged and spawns that many.
template <class V, class Piece = V>
std::vector<EnemyKindOf<V>> ParseEnemyGroup(const EnemyGroupCells& cells, WaveRowKind kind, int id,
                                            bool checkRows = false);

/// The group of a chosen tier: as `ParseEnemyGroup`, and a normal tier without enemies logs
/// "普通敌人不可以为空".
template <class V>
std::vector<EnemyKindOf<V>> ParseTierGroup(bool normalTier, const EnemyGroupCells& cells, WaveRowKind kind, int id);

}  // namespace config
