/*
 * Drives a login prompt whose single button hides it and starts another login. The constructor
 * builds the object hidden, and Show and Close only toggle it.
 */
#include "startup/UILoginTips.h"

#include "data/account/AccountManager.h"
#include "startup/BootPrompt.h"

UILoginTips::UILoginTips() {
    Root = BootPrompt::Build("StartLoading/Start_LoginTips", true);
    button_Relogin = BootPrompt::ChildComponent<engine::Button>(Root.get(), "Image_Bg/Button_Reward");
    if (button_Relogin) button_Relogin->onClick().AddListener(this, &UILoginTips::OnClickRelogin);
    if (Root) Root->SetActive(false);
}

void UILoginTips::Show(const NuvoFramework::UI::Base::ShowArgs&) {
    if (Root && !Root->IsActiveSelf()) Root->SetActive(true);
}

void UILoginTips::Close() {
    if (Root && Root->IsActiveSelf()) Root->SetActive(false);
}

// Closes first, so that a prompt shown again from within Login() is not hidden straight
// afterwards.
void UILoginTips::OnClickRelogin() {
    Close();
    AccountManager::Instance().Login();
}

HD_SINGLETON_INSTANTIATE(UILoginTips);
