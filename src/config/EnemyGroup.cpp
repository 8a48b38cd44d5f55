/*
 * Turns the four parallel "," lists of a tier into a vector of enemy kinds, pairing their pieces
 * by index. ParseTierGroup deals with an empty normal tier and hands the rest to ParseEnemyGroup,
 * which compares the piece counts, parses kind by kind and stops at the first bad one. Problems
 * found on the way are logged, and the caller gets the kinds read so far, possibly none.
 */
#include "config/EnemyGroup.h"

#include <string>

#include "config/CellParser.h"
#include "config/CharacterActionConfig.h"
#include "config/Configs.h"
#include "config/SoldierConfig.h"
#include "framework/Formula.h"
#include "framework/Log.h"

namespace config {
namespace {

std::vector<std::string_view> Elements(std::string_view cell) {
    if (cell.empty()) return {};
    return SplitText(cell, ',');
}

/// Characters, not bytes: the designers count what they see.
std::size_t TextLength(std::string_view text) {
    std::size_t n = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), so a character
    // adds one through its lead byte: "敌人" is six bytes and gives 2.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string LengthMessage(const EnemyGroupCells& c, WaveRowKind kind, int id, std::size_t ids, std::size_t nums,
                          std::size_t attacks, std::size_t hps) {
    const std::string row = std::to_string(id);
    if (kind == WaveRowKind::Miner)
        return "MinerConfig ID:" + row + "配置:LvList" + std::to_string(ids) + "与NumList" + std::to_string(nums) +
               "与AttackList" + std::to_string(attacks) + "与HPList" + std::to_string(hps) +
               "长度不一致，策划策划检测！！！";
    // Stage and level rows quote the raw cell with its character count, commas included:
    // "1001,1002" is reported as length 9, where a miner row would report 2 pieces.
    auto part = [](std::string_view text) { return std::string(text) + "长度" + std::to_string(TextLength(text)); };
    return std::string(kind == WaveRowKind::Level ? "Level ID:" : "StageConfig ID:") + row + "配置:IDList：" +
           part(c.ids) + "与NumList:" + part(c.nums) + "与AttackList:" + part(c.attacks) + "与HPList：" + part(c.hps) +
           (kind == WaveRowKind::Level ? "长度不一致" : "长度不一致，策划策划检测！！！");
}

// Quotes only the id and count cells, so a bad attack or HP piece is reported without its own
// text.
std::string GroupMessage(const EnemyGroupCells& c, WaveRowKind kind, int id) {
    const char* head = kind == WaveRowKind::Level   ? "levelData ID:"
                       : kind == WaveRowKind::Miner ? "MinerConfig ID:"
                                                    : "StageConfig ID:";
    const char* ids = kind == WaveRowKind::Miner ? "配置:LvList" : "配置:IDList";
    return head + std::to_string(id) + ids + std::string(c.ids) + "NumList" + std::string(c.nums) +
           std::string(WaveParseTail(kind));
}

bool RowsExist(int soldierId) {
    // The soldier's Action is the key of the second lookup, so a null soldier has to end the test
    // before that read.
    const SoldierConfig* soldier = Formula::GetConfig(Configs::SoldierConfigDict(), soldierId);
    return soldier && Formula::GetConfig(Configs::CharacterActionConfigDict(), soldier->Action);
}

template <class V, class Piece>
bool ParseValue(std::string_view piece, V& out) {
    // Piece sets the accepted range before the value is widened to V: read as int, 3000000000 is
    // refused even when V is 64-bit. On failure `out` keeps its old value.
    Piece value{};
    if (!ParseCell(piece, value)) return false;
    out = static_cast<V>(value);
    return true;
}

}  // namespace

std::string_view WaveParseTail(WaveRowKind kind) {
    return kind == WaveRowKind::Level ? "敌人组配置有错误！无法解析！" : "策划策划！！敌人组配置有错误！无法解析！";
}

template <class V, class Piece>
std::vector<EnemyKindOf<V>> ParseEnemyGroup(const EnemyGroupCells& cells, WaveRowKind kind, int id, bool checkRows) {
    std::vector<EnemyKindOf<V>> group;
    if (cells.ids.empty()) return group;
    auto ids = Elements(cells.ids);
    auto nums = SplitText(cells.nums, ',');
    auto attacks = SplitText(cells.attacks, ',');
    auto hps = SplitText(cells.hps, ',');
    // Compares totals, not list by list: two ids need six pieces, and 1 + 3 + 2 passes as well.
    // The loop below therefore checks the index against each list itself.
    if (3 * ids.size() != nums.size() + attacks.size() + hps.size())
        Log::Error(LengthMessage(cells, kind, id, ids.size(), nums.size(), attacks.size(), hps.size()),
                   LogColor::green);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        EnemyKindOf<V> entry;
        // The order matters: && stops at the first failure, so no list is indexed past its end and
        // RowsExist gets an id that was really parsed.
        bool ok = i < nums.size() && i < attacks.size() && i < hps.size() && ParseCell(ids[i], entry.id) &&
                  ParseCell(nums[i], entry.num) && ParseValue<V, Piece>(attacks[i], entry.attack) &&
                  ParseValue<V, Piece>(hps[i], entry.hp) && (!checkRows || RowsExist(entry.id));
        if (!ok) {
            // An entry left zeroed would still spawn an enemy of id 0: the group ends here.
            Log::Error(GroupMessage(cells, kind, id), LogColor::green);
            // Later kinds are not looked at, so a group logs this error at most once.
            break;
        }
        // A count of 100 passes silently; 250 is logged as written and then becomes 100.
        if (entry.num > MaxEnemyKindNum) {
            Log::Error("策划配置错误 ID:" + std::to_string(id) + "配置:敌人" + std::to_string(entry.id) + "的数量" +
                           std::to_string(entry.num) + "超过" + std::to_string(MaxEnemyKindNum) + "，按" +
                           std::to_string(MaxEnemyKindNum) + "个出怪",
                       LogColor::green);
            entry.num = MaxEnemyKindNum;
        }
        group.push_back(entry);
    }
    return group;
}

template <class V>
std::vector<EnemyKindOf<V>> ParseTierGroup(bool normalTier, const EnemyGroupCells& cells, WaveRowKind kind, int id) {
    if (normalTier && cells.ids.empty()) {
        Log::Error("普通敌人不可以为空", LogColor::green);
        return {};
    }
    // Piece defaults to V and checkRows to false, so ids are not looked up in the tables on this
    // path. An empty tier other than the normal one comes back empty without a log line.
    return ParseEnemyGroup<V>(cells, kind, id);
}

// The template bodies live in this source file, so other sources can link only to the combinations
// instantiated here; a new V or Piece needs its own line.
template std::vector<EnemyKindOf<std::int64_t>> ParseTierGroup(bool, const EnemyGroupCells&, WaveRowKind, int);
template std::vector<EnemyKindOf<float>> ParseTierGroup(bool, const EnemyGroupCells&, WaveRowKind, int);
template std::vector<EnemyKindOf<std::int64_t>> ParseEnemyGroup<std::int64_t, std::int64_t>(const EnemyGroupCells&,
                                                                                             WaveRowKind, int, bool);
template std::vector<EnemyKindOf<std::int64_t>> ParseEnemyGroup<std::int64_t, int>(const EnemyGroupCells&,
                                                                                    WaveRowKind, int, bool);
template std::vector<EnemyKindOf<float>> ParseEnemyGroup<float, float>(const EnemyGroupCells&, WaveRowKind, int,
                                                                        bool);

}  // namespace config
