/*
 * Draws one area of the wheel from what `TurntableManager` says about its reward and doubling, and
 * clears the icon and id again on closing. Nothing is cached but the id, so a change in the reward
 * or the doubling shows only after another `SetExCom`.
 */
#include "screens/community/ExComTurntableArea.h"

#include "data/community/TurntableManager.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"

ExComTurntableArea::ExComTurntableArea(engine::UiRect* root) : recTrans(root) {
    exCom_ItemIcon = ExComParts::Wrap<ExComItemIcon>(root, "ExCom_ItemIcon");
    text_Num = ExComParts::Child<engine::Text>(root, "Text_Num");
    recTrans_Double = ExComParts::ChildRect(root, "_Double");
}

std::unique_ptr<ExComTurntableArea> ExComTurntableArea::CreateInstance() {
    return ExComParts::Create<ExComTurntableArea>();
}

void ExComTurntableArea::SetExCom(int areaId) {
    id = areaId;
    TurntableManager& wheel = TurntableManager::Instance();
    const ItemIDNum reward = wheel.CurLevelAreaRewardNum(areaId);
    const bool doubled = wheel.IsDoubled(areaId);
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(reward.ID, nullptr, false);
    // The manager's amount is the plain one and is doubled here for display: a reward of 50 is
    // formatted as 100 while the area is doubled, otherwise as 50.
    if (text_Num) text_Num->SetText("×" + Formula::FormatNumber(doubled ? 2 * reward.Num : reward.Num));
    ExComParts::Show(recTrans_Double, doubled);
}

void ExComTurntableArea::CloseExCom() {
    if (exCom_ItemIcon) exCom_ItemIcon->CloseExCom();
    id = -1;
}
