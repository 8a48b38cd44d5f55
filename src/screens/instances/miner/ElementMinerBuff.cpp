/*
 * Fills one cell of the mining buff list from the buff table row whose index arrives in the
 * message.
 */
#include "screens/instances/miner/ElementMinerBuff.h"

#include "config/MinerBuffConfig.h"
#include "framework/Formula.h"
#include "ui/SpriteAtlasHelper.h"

void ElementMinerBuff::UpdateInfo(MsgArgs* args) {
    const int index = RowOf(args);
    const auto& rows = MinerBuffConfig::ConfigList();
    // An index outside the table leaves the cell as it was.
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    const MinerBuffConfig& row = *rows[static_cast<std::size_t>(index)];
    if (icon) icon->SetSprite(SpriteAtlasHelper::Instance().GetSprite(row.Icon));
    if (text_Des) text_Des->SetText(Formula::GetLanguage(row.Des));
}
