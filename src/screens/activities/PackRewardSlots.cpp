/*
 * Finds the icon and count text of the small reward slots and fills them; the slot kinds differ in
 * how they write the count and in whether they keep a callback.
 */
#include "screens/activities/PackRewardSlots.h"

#include <string>
#include <utility>

#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"

ExComItemCountSlot::ExComItemCountSlot(engine::UiRect* root) : recTrans(root) {
    exCom_ItemIcon = ExComParts::Wrap<ExComItemIcon>(root, "ExCom_ItemIcon");
    text_Num = ExComParts::Child<engine::Text>(root, "Text_Num");
}

void ExComItemCountSlot::Draw(int itemId, const std::string& count) {
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(itemId, nullptr, false);
    if (text_Num) text_Num->SetText("x" + count);
}

std::unique_ptr<ExComPackageItemsReward> ExComPackageItemsReward::CreateInstance() {
    return ExComParts::Create<ExComPackageItemsReward>();
}

// Binding again before `CloseExCom` replaces the earlier callback without running it.
void ExComPackageItemsReward::SetExCom(int itemId, int count, std::function<void()> callBack) {
    Draw(itemId, Formula::FormatNumber(count));
    _callBack = std::move(callBack);
}

void ExComPackageItemsReward::CloseExCom() {
    // The member is emptied before the call, so closing twice runs it once, and a callback that
    // binds the slot anew keeps its new callback.
    if (std::function<void()> action = std::exchange(_callBack, nullptr)) action();
}

std::unique_ptr<ExComPackRewardVipByDay> ExComPackRewardVipByDay::CreateInstance() {
    return ExComParts::Create<ExComPackRewardVipByDay>();
}

void ExComPackRewardVipByDay::SetExCom(int itemId, int count, std::function<void()>) {
    Draw(itemId, std::to_string(count));
}
