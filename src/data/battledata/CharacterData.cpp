/*
 * Builds behaviour graphs from JSON and lends levelled copies of them to characters. `CopyData`
 * takes a spare or clones the master, then `SetDataLevel` links and levels the elements pairwise
 * by their place in the list; `Recovery` puts the copy back. Two static maps under the same
 * `PoolKey` hold the spares and the master they belong to, and both are emptied by reset hooks.
 * The maps have to agree: spares are dropped as soon as another master turns up for their key.
 */
#include "data/battledata/CharacterData.h"

#include <algorithm>

#include "data/battledata/BattleDataFile.h"
#include "data/battledata/BattleDataMembers.h"
#include "data/battledata/BattleElementRegistry.h"
#include "engine/core/Engine.h"
#include "framework/Log.h"

namespace {

// Gives one slot per entry of the file's array, null where the entry yields no behaviour element:
// a good, an unknown and a good entry become element, null, element. A missing or null array is an
// empty list without a message; any other non-array is logged.
std::vector<CharacterElementPtr> ReadElements(const data::JsonValue& json, const char* key, const std::string& source) {
    std::vector<CharacterElementPtr> out;
    const data::JsonValue* array = BattleElementRegistry::Member(json, key);
    if (!array || array->is_null()) return out;
    if (!array->is_array()) {
        Log::Error("策划数据错误: " + source + " 的 " + key + " 不是数组", LogColor::red);
        return out;
    }
    for (const data::JsonValue& entry : *array) {
        CharacterElementPtr element;
        if (!entry.is_null()) {
            // Each entry is read as a list of its own, so a refused one shows as an empty result
            // at a known place instead of shortening the whole list.
            const data::JsonValue one = data::JsonValue::array({entry});
            std::vector<BattleElementPtr> read = BattleElementRegistry::ReadList(&one, source);
            if (!read.empty()) {
                element = std::dynamic_pointer_cast<CharacterElementDataBase>(read.front());
                if (!element)
                    Log::Error("策划数据错误: " + source + " 的元素 \"" + read.front()->TypeName + "\" 不是行为元素, 已跳过",
                               LogColor::red);
            }
        }
        // Reached on every path, also with a null, or the places behind it would shift.
        out.push_back(std::move(element));
    }
    return out;
}

data::JsonValue WriteElements(const std::vector<CharacterElementPtr>& list) {
    data::JsonValue out = data::JsonValue::array();
    for (const CharacterElementPtr& element : list) {
        if (!element) {
            // Keeps the place in the written form too. Read back, a null is silent, so an entry
            // refused in the file is not logged again for every copy.
            out.push_back(nullptr);
            continue;
        }
        data::JsonValue entry = data::JsonValue::object();
        entry[BattleElementRegistry::TypeKey] = element->TypeName;
        element->Write(entry);
        out.push_back(std::move(entry));
    }
    return out;
}

// Pairs the lists by index, which works because nulls hold their places; a slot that is null on
// either side is skipped.
void LevelElements(CharacterData& graph, const std::vector<CharacterElementPtr>& copy,
                   const std::vector<CharacterElementPtr>& master, int aLevel) {
    for (std::size_t i = 0; i < copy.size() && i < master.size(); ++i) {
        if (!copy[i] || !master[i]) continue;
        // A weak link, as the graph already owns the element. `weak_from_this` needs the graph to
        // be held by a `shared_ptr`.
        copy[i]->OfCharacterData = graph.weak_from_this();
        // Set before the virtual call, so that an override can already read it.
        copy[i]->CurLevel = aLevel;
        copy[i]->SetDataLevel(*master[i], aLevel);
    }
}

}  // namespace

std::shared_ptr<CharacterData> CharacterData::FromJson(const data::JsonValue& json, const std::string& source) {
    auto d = std::make_shared<CharacterData>();
    d->source = source;
    ReadBattleMembers(json, source, "Des", d->Des, "EnemyID", d->EnemyID, "Level", d->Level);
    d->ElementOrderArray = ReadElements(json, "ElementOrderArray", source);
    // Tells an absent list from an empty one; only the absent one is reported.
    if (!BattleElementRegistry::Member(json, "ElementMsgArray"))
        BattleDataFile::ReportMissingMember(source, "ElementMsgArray");
    d->ElementMsgArray = ReadElements(json, "ElementMsgArray", source);
    return d;
}

void CharacterData::CheckChains() {
    auto check = [this](const std::vector<CharacterElementPtr>& list, const char* key) {
        // `i` is the place in the file, since nulls are skipped here but still counted.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]) list[i]->CheckChain({source, key, i, list.size(), {}});
    };
    check(ElementMsgArray, "ElementMsgArray");
    check(ElementOrderArray, "ElementOrderArray");
}

// Leaves out `FileID`, which `Clone` therefore carries over by hand. Both lists are written even
// when empty, so reading this form back reports no missing member.
data::JsonValue CharacterData::ToJson() const {
    return {{"Des", Des},
            {"EnemyID", EnemyID},
            {"Level", Level},
            {"ElementOrderArray", WriteElements(ElementOrderArray)},
            {"ElementMsgArray", WriteElements(ElementMsgArray)}};
}

std::shared_ptr<CharacterData> CharacterData::Clone() const {
    std::shared_ptr<CharacterData> copy = LevelCopies::Clone();
    // With the 0 of a fresh object, `Recovery` would look in the pool of the wrong file.
    if (copy) copy->FileID = FileID;
    return copy;
}

namespace {

/// The master the spare copies of each file id were made from.
std::map<int, std::weak_ptr<const CharacterData>>& PoolMasters() {
    // Weak, so that this map does not keep an unloaded graph alive.
    static std::map<int, std::weak_ptr<const CharacterData>> masters;
    // The static makes the hook register once, on the first call.
    static const bool hooked = (engine::AddResetHook([] { masters.clear(); }), true);
    (void)hooked;
    return masters;
}

}  // namespace

std::map<int, std::vector<std::shared_ptr<CharacterData>>>& CharacterData::enemyDataPool() {
    static std::map<int, std::vector<std::shared_ptr<CharacterData>>> pool;
    static const bool hooked = (engine::AddResetHook([] { pool.clear(); }), true);
    (void)hooked;
    return pool;
}

std::shared_ptr<CharacterData> CharacterData::CopyData(const std::shared_ptr<CharacterData>& data, int aLevel) {
    if (!data) return nullptr;
    if (aLevel == 0) {
        // The master is levelled against itself, which links its elements to it.
        data->SetDataLevel(*data, 0);
        return data;
    }
    std::shared_ptr<CharacterData> copy;
    auto& spare = enemyDataPool()[data->PoolKey()];
    // A reloaded graph has a new master: copies of the old one would level stale elements.
    std::weak_ptr<const CharacterData>& master = PoolMasters()[data->PoolKey()];
    // Also true on the first request for a key and after the old master has expired.
    if (master.lock() != data) {
        master = data;
        spare.clear();
    }
    if (!spare.empty()) {
        copy = spare.front();
        spare.erase(spare.begin());
    } else {
        copy = data->Clone();
        // `Recovery` later compares this with the current master.
        if (copy) copy->levelMaster = data;
    }
    // Spares need it as well: one returned at level 2 may be wanted at 4.
    if (copy) copy->SetDataLevel(*data, aLevel);
    return copy;
}

void CharacterData::Recovery(const std::shared_ptr<CharacterData>& data) {
    if (!data || data->Level == 0) return;
    const std::shared_ptr<const CharacterData> master = data->levelMaster.lock();
    // A copy whose master is gone or replaced is not pooled; it ends with its last owner.
    if (!master || master != PoolMasters()[data->PoolKey()].lock()) return;
    auto& spare = enemyDataPool()[data->PoolKey()];
    // Pooled twice, one copy would go to two characters.
    if (std::find(spare.begin(), spare.end(), data) == spare.end()) spare.push_back(data);
}

std::size_t CharacterData::SpareCount(int fileId) {
    // Looks up with `find`, as `[]` would add an empty list for each id asked about.
    auto found = enemyDataPool().find(fileId);
    return found == enemyDataPool().end() ? 0 : found->second.size();
}

void CharacterData::SetDataLevel(const CharacterData& database, int aLevel) {
    Level = aLevel;
    LevelElements(*this, ElementMsgArray, database.ElementMsgArray, aLevel);
    LevelElements(*this, ElementOrderArray, database.ElementOrderArray, aLevel);
}
