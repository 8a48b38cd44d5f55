/*
 * Shows a single drawn item on one card and leaves in one of two ways. For a known role the return
 * button works and the card's callback plays the "title" animation. For a new role the button is
 * blocked and the screen waits for RecruitNewRoleUIClose. Button and message both end in Leave,
 * which closes the screen and opens the HUD again.
 */
#include "screens/shop/UIDanchouPopupNew.h"

#include "framework/BattleMsg.h"
#include "screens/shop/ShopPopups.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"

using namespace NuvoFramework::UI::Base;

UIDanchouPopupNew::~UIDanchouPopupNew() {
    // closeHandler is bound to this object, so its registration must not outlast it.
    if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::RecruitNewRoleUIClose, closeHandler);
}

void UIDanchouPopupNew::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    exCom_Card = ExComParts::Wrap<ExComChoukaFragNew>(root, "Fly_Card/_DanChoukaFragNew");
    anims = AnimationManager::GetAllAnim(root ? root->gameObject() : nullptr);
}

void UIDanchouPopupNew::OnAwake() {
    // Leave takes a MsgArgs pointer to fit the message handler, so the click reaches it through a
    // lambda.
    if (button_Return) button_Return->onClick().AddListener([this] { Leave(); });
}

void UIDanchouPopupNew::OnShow(const ShowArgs& args) {
    const int id = ShopPopups::ArgAt<int>(args, 0);
    const int count = ShopPopups::ArgAt<int>(args, 1);
    const bool isNew = ShopPopups::ArgAt<bool>(args, 2);
    if (exCom_Card) AnimationManager::Stop(exCom_Card->anims);
    UIManager::Instance().Close(UIHud::Path, false, true);
    if (button_Return) button_Return->SetInteractable(!isNew);
    if (isNew) {
        // Removed first so that repeated shows leave one registration and Leave runs once per
        // message.
        MsgManager::Instance().UnRegister(BattleMsg::RecruitNewRoleUIClose, closeHandler);
        MsgManager::Instance().Register(BattleMsg::RecruitNewRoleUIClose, closeHandler);
    }
    if (!exCom_Card || !RequiredShowArg<int>(args, 0, "UIDanchouPopupNew", "a drawn item id")) return;
    // A new role gets no callback, since its introduction ends this screen by message.
    if (isNew) exCom_Card->SetExCom(id, count, true, false, true, nullptr);
    else exCom_Card->SetExCom(id, count, false, false, true, [this] { AnimationManager::Restart(anims, "title"); });
}

void UIDanchouPopupNew::Leave(MsgArgs*) {
    MsgManager::Instance().UnRegister(BattleMsg::RecruitNewRoleUIClose, closeHandler);
    UIManager::Instance().Close(Path, false, true);
    UIHud::OpenScreen(UIHud::Path);
}

void UIDanchouPopupNew::OnClose() {
    if (exCom_Card) exCom_Card->CloseExCom();
}
