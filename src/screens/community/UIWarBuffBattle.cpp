/*
 * Pauses the battle while the player picks one of the dropped buffs, then applies the pick and
 * resumes. OnShow draws the offer and preselects its first entry, the widgets report a change of
 * choice through Select, and either button ends in OnClickTake. The caller's callback is kept
 * until OnClose.
 */
#include "screens/community/UIWarBuffBattle.h"

#include "battle/SGameManager.h"
#include "battle/modes/main/MainGameMgr.h"
#include "config/PreWarBuffConfig.h"
#include "config/PreWarBuffLevelConfig.h"
#include "data/community/WishTreeManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/community/PopUpType.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIWarBuffBattle::FindMember() {
    SetPopUpType(*this, UIFlag::Normal);
    engine::UiRect* root = RootAniTrans();
    exObj_Get = ExComParts::Wrap<ExObjComBtn01>(root, "Image_BG/ExObj_Get");
    button_Return = ExComParts::Child<engine::Button>(root, "Image_BG/Button_Return");
    for (int i = 0; i < Widgets; ++i) {
        // Widget names count from "(0)"; one that is not found stays null and is skipped by the
        // later loops.
        engine::UiRect* widget = ExComParts::ChildRect(root, "Image_BG/BuffToggle/_ExCom_PreWarBuff (" + std::to_string(i) + ")");
        if (widget) exCom_PreWarBuffs[i] = std::make_unique<ExComPreWarBuff>(widget);
    }
}

void UIWarBuffBattle::OnAwake() {
    if (exObj_Get && exObj_Get->button_self) exObj_Get->button_self->onClick().AddListener(this, &UIWarBuffBattle::OnClickTake);
    // Leaving is not declining: the return button takes the current selection just as the other
    // button does.
    if (button_Return) button_Return->onClick().AddListener(this, &UIWarBuffBattle::OnClickTake);
}

void UIWarBuffBattle::OnShow(const ShowArgs& args) {
    const auto* action = ShowArg<std::function<void()>>(args, 0);
    closeAction = action ? *action : nullptr;
    SGameManager::Instance().PuseGame(true);
    offered = WishTreeManager::Instance().GetDrop();
    for (int i = 0; i < Widgets; ++i) {
        ExComPreWarBuff* widget = exCom_PreWarBuffs[i].get();
        if (!widget) continue;
        const bool shown = i < static_cast<int>(offered.size());
        ExComParts::Show(widget->recTrans, shown);
        if (shown) widget->SetExCom(offered[static_cast<std::size_t>(i)], [this](const DropBlock& b) { Select(b); }, i == 0);
    }
    // Matches the widget marked with i == 0 above, so pressing a button without choosing takes the
    // first offer. An empty offer leaves a default block.
    selected = offered.empty() ? DropBlock{} : offered.front();
}

// Undoes the pause set in OnShow. The buff is added only when both its row and the level row built
// from ID and NUM exist, but the message is broadcast either way, so listeners can't take it as
// proof that a buff was added.
void UIWarBuffBattle::OnClickTake() {
    UIManager::Instance().Close(Path);
    SGameManager::Instance().PuseGame(false);
    const PreWarBuffConfig* buff = PreWarBuffConfig::GetConfigByID(selected.ID);
    const PreWarBuffLevelConfig* level =
        buff ? PreWarBuffLevelConfig::GetConfigByID(PreWarBuffLevelConfig::LevelId(selected.ID, selected.NUM)) : nullptr;
    if (buff && level) MainGameMgr::Instance().BattleAddBuff(selected.Index, level->BuffLevel, buff->BuffFrom, selected.ID);
    MsgArgs msg(MsgArgs::Array{selected, false});
    MsgManager::Instance().Broadcast(BattleMsg::SelectWarPreBuff, &msg);
}

void UIWarBuffBattle::OnClose() {
    for (auto& widget : exCom_PreWarBuffs)
        if (widget) widget->CloseExCom();
    // The battle starts once the choice is out of the way.
    if (auto action = std::exchange(closeAction, nullptr)) action();
}
