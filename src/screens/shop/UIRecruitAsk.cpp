/*
 * Shows a confirmation that keeps the caller's action until the player answers. Confirming closes
 * the screen and then runs the action, while returning just closes it. Both routes end in OnClose,
 * which saves the tick.
 */
#include "screens/shop/UIRecruitAsk.h"

#include <utility>

#include "data/account/FuncRecordManager.h"
#include "data/items/IconSprites.h"
#include "framework/Log.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIRecruitAsk::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle, UIFlag::Fix);
    engine::Transform* root = RootAniTrans();
    image_Title = ExComParts::Child<engine::Image>(root, "Image_Title");
    button_Exite = ExComParts::Child<engine::Button>(root, "Button_Exite");
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    toggle_No = ExComParts::Child<engine::Toggle>(root, "Toggle_No");
    if (!button_Exite || !button_Return || !toggle_No)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIRecruitAsk::OnAwake() {
    if (button_Exite) button_Exite->onClick().AddListener(this, &UIRecruitAsk::OnClickExite);
    if (button_Return) button_Return->onClick().AddListener(this, &UIRecruitAsk::OnClickReturn);
}

void UIRecruitAsk::OnShow(const ShowArgs& args) {
    // Cleared first, so a showing without an action cannot run the one from the showing before.
    callBack = nullptr;
    if (const auto* action = ShowArg<std::function<void()>>(args, 0)) callBack = *action;
    if (toggle_No) toggle_No->SetIsOn(false);
    IconSprites::SetByLang(image_Title.get(), "Img_PassiveSkill003");
}

void UIRecruitAsk::OnClickReturn() { UIManager::Instance().Close(Path); }

void UIRecruitAsk::OnClickExite() {
    // The action is moved out before Close and run after it, so it starts with this screen already
    // told to close. Emptying callBack also means a second press runs nothing.
    std::function<void()> action = std::exchange(callBack, nullptr);
    UIManager::Instance().Close(Path);
    if (action) action();
}

void UIRecruitAsk::OnClose() {
    if (toggle_No && toggle_No->isOn()) FuncRecordManager::Instance().SaveOneOpenFunc(FuncName, -2);
}
