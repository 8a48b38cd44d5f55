/*
 * Moves the price and the results of recruit draws through ItemManager and CharacterManager. Pay
 * comes before the draw, Refund answers a draw that gave nothing, and Credit handles one result at
 * a time, rewriting its count when a role is unlocked. Pay and Credit report their item moves as
 * statistics; Refund writes to the log instead.
 */
#include "screens/shop/RecruitCredit.h"

#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "framework/Log.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"

namespace RecruitCredit {

bool Pay(int itemId, std::int64_t price) {
    ItemManager& items = ItemManager::Instance();
    const std::int64_t before = items.Item().Item(itemId);
    if (before < price) return false;
    items.DelItem(itemId, price);
    // Success needs the balance to have dropped by exactly the price, such as 300 to 200 for 100;
    // otherwise no statistic is sent.
    if (items.Item().Item(itemId) != before - price) return false;
    SDKHelper::Instance().Dot(DotID::DelItem, {itemId, static_cast<int>(price), DotID::RecruitNew});
    return true;
}

void Refund(int itemId, std::int64_t price) {
    ItemManager::Instance().AddItem(itemId, price);
    Log::Error("UIRecruitChoukaNew: the draw gave nothing; its price " + std::to_string(price) + " of item " +
                   std::to_string(itemId) + " is given back",
               LogColor::red);
}

bool Credit(ItemDataNum& result, bool statisticFirst) {
    const ItemConfig* item = ItemConfig::GetConfigByID(result.ID);
    const int roleId = item ? item->Arg1 : 0;
    CharacterManager& roles = CharacterManager::Instance();
    ItemManager& items = ItemManager::Instance();
    SDKHelper& sdk = SDKHelper::Instance();
    const DotID recruit = DotID::RecruitNew;
    // Looked up before UnlockRole, since an unlocked role no longer counts as new. Null means an
    // owned role or one without a config, and both get the plain item.
    const PlayerCharacterConfig* role = roles.IsUnlockRole(roleId) ? nullptr : roles.GetRoleConfig(roleId, -1);
    if (!role) {
        auto statistic = [&] {
            LogicStatiscManager::Instance().Trigger(StatiscTP::Recruit, item ? item->Color : 0, result.ID, -1, 1);
        };
        items.AddItem(result.ID, result.Num);
        if (statisticFirst) statistic();
        sdk.Dot(DotID::GetItem, {result.ID, result.Num, recruit});
        if (!statisticFirst) statistic();
        return false;
    }
    roles.UnlockRole(roleId, true);
    result.Num = role->UnlockFrag;
    // Adding and deleting the same count leaves the balance as it was, while both moves appear in
    // the statistics.
    items.AddItem(result.ID, result.Num);
    sdk.Dot(DotID::GetItem, {result.ID, result.Num, recruit});
    items.DelItem(result.ID, result.Num);
    LogicStatiscManager::Instance().Trigger(StatiscTP::Recruit, role->Quality, result.ID, -1, 1);
    sdk.Dot(DotID::DelItem, {result.ID, result.Num, DotID::CharacterUnlock});
    return true;
}

}  // namespace RecruitCredit
