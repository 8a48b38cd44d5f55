#include "screens/shop/ExComShopNewTable2.h"

#include "framework/MsgManager.h"
#include "ui/ExComParts.h"

ExComShopNewTable2::~ExComShopNewTable2() {
    // A screen still open when the game ends outlives the managers.
    if (MsgManager::HasInstance()) CloseExCom();
}

void ExComShopNewTable2::SetExCom(const NuvoFramework::UI::Base::ShowArgs& args) {
    if (isShow) return;
    isShow = true;
    ExComParts::Show(recTrans, true);
    freeGem.Open(FreeGemBlock::Second());
    OpenScroll(args);
    Refresh();
}

void ExComShopNewTable2::Refresh() {
    freeGem.Draw();
    Relayout();
}

void ExComShopNewTable2::CloseExCom() {
    if (!isShow) return;
    isShow = false;
    freeGem.Close();
    CloseScroll();
    ExComParts::Show(recTrans, false);
}
