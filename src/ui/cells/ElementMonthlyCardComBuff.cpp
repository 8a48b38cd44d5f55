/*
 * Shows one buff's icon, its description and whether the player holds it, all looked up by buff id
 * in the config table. The description and the held check need no bound cell.
 */
#include "ui/cells/ElementMonthlyCardComBuff.h"

#include <cmath>

#include "config/CommonBuffConfig.h"
#include "data/account/BuffManager.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"
#include "ui/SpriteAtlasHelper.h"

void ElementMonthlyCardComBuff::FindMember() {
    engine::Transform* root = linkedTrans();
    image_Icon = ExComParts::Child<engine::Image>(root, "Image_Icon");
    text_Des = ExComParts::Child<engine::Text>(root, "Text_Des");
    image_Held = ExComParts::ChildRect(root, "Image_Held");
}

void ElementMonthlyCardComBuff::Show(int buffId) {
    const CommonBuffConfig* row = CommonBuffConfig::GetConfigByID(buffId);
    // An unknown id leaves the previous icon in place, while the text becomes empty and the held
    // mark is hidden.
    if (image_Icon && row) image_Icon->SetSprite(SpriteAtlasHelper::Instance().GetSprite(row->Icon));
    if (text_Des) text_Des->SetText(Description(buffId));
    ExComParts::Show(image_Held, IsHeld(buffId));
}

std::string ElementMonthlyCardComBuff::Description(int buffId) {
    const CommonBuffConfig* row = CommonBuffConfig::GetConfigByID(buffId);
    if (!row) return "";
    // A ratio becomes a percentage before rounding: 0.125 gives 12.5, shown as 12.
    const double value = row->IsPre != 0 ? static_cast<double>(row->BuffValue) * 100 : row->BuffValue;
    // The default rounding mode rounds halves to even.
    return Formula::FormatLanguage(row->BuffDes, static_cast<long long>(std::nearbyint(value)));
}

bool ElementMonthlyCardComBuff::IsHeld(int buffId) {
    const CommonBuffConfig* row = CommonBuffConfig::GetConfigByID(buffId);
    if (!row) return false;
    BuffManager& buffs = BuffManager::Instance();
    // The total for the buff's type must reach this buff's own value, so a smaller buff of the
    // same type does not count.
    if (buffs.GetComBuff(row->BuffType) < row->BuffValue) return false;
    // A row whose time is -1 counts as held only if the player's time for it is -1 too; for other
    // rows the amount alone decides.
    return buffs.GetComBuffTime(buffId) == -1 || row->Time != -1;
}
