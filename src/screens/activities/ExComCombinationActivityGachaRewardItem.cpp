/*
 * Fills a reward cell with an icon, an amount and a hit badge. Both SetExCom and AddGachaNum end
 * in SetGachaNum, which keeps the stored count and the badge in step.
 */
#include "screens/activities/ExComCombinationActivityGachaRewardItem.h"

#include <string>

#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"

ExComCombinationActivityGachaRewardItem::ExComCombinationActivityGachaRewardItem(engine::UiRect* root)
    : recTrans(root) {
    exCom_ItemIcon = ExComParts::Wrap<ExComItemIcon>(root, "ExCom_ItemIcon");
    text_Num = ExComParts::Child<engine::Text>(root, "Text_Num");
    recTrans_GachaNum = ExComParts::ChildRect(root, "_GachaNum");
    text_GachaNum = ExComParts::Child<engine::Text>(root, "_GachaNum/Text_GachaNum");
}

ExComCombinationActivityGachaRewardItem::~ExComCombinationActivityGachaRewardItem() = default;

std::unique_ptr<ExComCombinationActivityGachaRewardItem> ExComCombinationActivityGachaRewardItem::CreateInstance() {
    return ExComParts::Create<ExComCombinationActivityGachaRewardItem>();
}

void ExComCombinationActivityGachaRewardItem::SetReward(int aID, int aNum) {
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(aID, nullptr, true);
    if (text_Num) text_Num->SetText("x" + Formula::FormatNumber(aNum));
}

// Reapplies the stored count rather than clearing it, so binding another reward keeps the earlier
// hits on the badge.
void ExComCombinationActivityGachaRewardItem::SetExCom(int aID, int aNum) {
    SetReward(aID, aNum);
    SetGachaNum(gachaNum);
}

// The badge is hidden at zero or below, though its text is still written.
void ExComCombinationActivityGachaRewardItem::SetGachaNum(int num) {
    gachaNum = num;
    ExComParts::Show(recTrans_GachaNum, gachaNum > 0);
    if (text_GachaNum) text_GachaNum->SetText(std::to_string(gachaNum));
}

// Adds to the running count: 2 hits plus 1 shows 3.
void ExComCombinationActivityGachaRewardItem::AddGachaNum(int num) {
    SetGachaNum(gachaNum + num);
}
