#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/battledata/CharacterElementDataBase.h"
#include "data/battledata/LevelCopies.h"

/// One behaviour graph, "Config/CharacterData/<id>.bin": the message list and the order
/// list of behaviour elements. The loaded master is shared by every character at star 0;
/// other stars get a copy from `CopyData` that goes back with `Recovery`. Main thread only.
class CharacterData : public LevelCopies<CharacterData>, public std::enable_shared_from_this<CharacterData> {
public:
    /// An entry that names no behaviour kind keeps its place as a null, so that the
    /// positions elements address each other by stay those of the file.
    static std::shared_ptr<CharacterData> FromJson(const data::JsonValue& json, const std::string& source);
    /// The chain checks of every element (`BattleElementData::CheckChain`), once, when the
    /// file is read: not on the copies, which are read again from this object.
    void CheckChains();
    data::JsonValue ToJson() const;
    /// A deep copy; it keeps the file id, so it pools with its master.
    std::shared_ptr<CharacterData> Clone() const;

    /// The master itself at level 0; else a spare copy of the file or a new one, levelled
    /// against the master. The caller owns a copy until `Recovery`.
    static std::shared_ptr<CharacterData> CopyData(const std::shared_ptr<CharacterData>& data, int aLevel);
    /// Pools a copy for the next character of the same file, once however often it comes
    /// back; masters are never pooled.
    static void Recovery(const std::shared_ptr<CharacterData>& data);
    static std::size_t SpareCount(int fileId);
    /// Takes `aLevel` and links every element to this graph, each levelled against the
    /// element at the same place in `database`.
    void SetDataLevel(const CharacterData& database, int aLevel);

    /// Spare copies are kept per file, not per `EnemyID`: two files that carry the same
    /// `EnemyID` must not level one's copies against the other.
    int PoolKey() const { return FileID; }

    std::string Des;
    int EnemyID = 0;
    int Level = 0;
    std::vector<CharacterElementPtr> ElementOrderArray;
    std::vector<CharacterElementPtr> ElementMsgArray;
    /// The id of the file the graph came from; set by the loader.
    int FileID = 0;

private:
    static std::map<int, std::vector<std::shared_ptr<CharacterData>>>& enemyDataPool();
};
