/*
 * Opens and closes the notice and matches each pause of the loading with one release. Show and
 * Close do nothing unless the root's active state really changes, so repeated calls leave the
 * pause count balanced.
 */
#include "startup/UIAgeTips.h"

#include <any>

#include "startup/BootPrompt.h"
#include "startup/FrameworkController.h"

UIAgeTips::UIAgeTips() {
    Root = BootPrompt::Build("StartLoading/Start_AgeTips", false);
    button_Return = BootPrompt::ChildComponent<engine::Button>(Root.get(), "Image_Bg/Button_Return");
    text_Content = BootPrompt::ChildComponent<engine::Text>(Root.get(), "Image_Bg/Text_Content");
    if (button_Return) button_Return->onClick().AddListener(this, &UIAgeTips::OnClickExit);
    if (Root) Root->SetActive(false);
}

void UIAgeTips::Show(const NuvoFramework::UI::Base::ShowArgs& args) {
    if (!Root || Root->IsActiveSelf()) return;
    Root->SetActive(true);
    FrameworkController::PauseLoad(false);
    if (!args.empty()) {
        // The pointer form of any_cast gives null for another type, so such an argument is ignored
        // without throwing.
        if (auto* handler = std::any_cast<std::function<void()>>(&args[0])) closeCallBack = *handler;
    }
}

void UIAgeTips::Close() {
    if (!Root || !Root->IsActiveSelf()) return;
    Root->SetActive(false);
    FrameworkController::PauseLoad(true);
}

void UIAgeTips::OnClickExit() {
    // Closes first, so the handler runs with this pause already released.
    Close();
    if (closeCallBack) closeCallBack();
}

HD_SINGLETON_INSTANTIATE(UIAgeTips);
