/*
 * Fills the display fields of an item or drop group from its table row, picking the table by
 * comparing the id with CutDropID.
 */
#include "data/items/ItemConfigData.h"

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/items/ItemManager.h"

namespace NuvoFramework::Persistent {

std::string ItemIDNum::ToString() const { return std::to_string(ID) + "_" + std::to_string(Num); }
std::string ItemDataNum::ToString() const { return std::to_string(ID) + "_" + std::to_string(Num); }

ItemConfigData::ItemConfigData(int id) {
    Set(id);
    // Quality is settled here and not in Set, so a later Set leaves it as it was. A drop group
    // gets 8 even without a row.
    if (id >= ItemManager::CutDropID) {
        Quilaty = 8;
    } else if (const ItemConfig* row = ItemConfig::GetConfigByID(id)) {
        Quilaty = row->Color;
    }
}

void ItemConfigData::Set(int id) {
    ID = id;
    if (id >= ItemManager::CutDropID) {
        const DropItemConfig* row = DropItemConfig::GetConfigByID(id);
        // Without a row only ID has changed; the other fields keep what they held before.
        if (!row) return;
        Type = row->Type;
        Icon = row->Icon;
        Name = row->Name;
        OpenFuncID = row->OpenFuncID;
        Color.clear();
        return;
    }
    const ItemConfig* row = ItemConfig::GetConfigByID(id);
    if (!row) return;
    Type = row->Type;
    Icon = row->Icon;
    Name = row->Name;
    OpenFuncID = row->OpenFuncID;
    const PlayerQualityConfig* quality = PlayerQualityConfig::GetConfigByID(row->Color);
    Color = quality ? quality->Color1 : std::string();
}

}  // namespace NuvoFramework::Persistent
