/*
 * Builds the loading screen from its prefab and keeps references to the parts that change while
 * the game loads. The constructor fills in what is fixed, Show and Close attach and detach the
 * button handlers, and the setters may be called at any time because each checks that its part was
 * found.
 */
#include "startup/UILoading.h"

#include <fmt/format.h>

#include "engine/platform/Application.h"
#include "framework/Formula.h"
#include "platform/SdkOtherManager.h"
#include "startup/BootPrompt.h"
#include "startup/UIAgeTips.h"
#include "ui/SpriteAtlasHelper.h"

UILoading::UILoading() {
    engine::SceneObject* made = BootPrompt::Build("StartLoading/Start_Loading", true);
    root = made;
    if (!made) return;
    _sliderSlider = BootPrompt::ChildComponent<engine::Image>(made, "Image_Progress");
    _progressText = BootPrompt::ChildComponent<engine::Text>(made, "Text_Loading");
    _versionText = BootPrompt::ChildComponent<engine::Text>(made, "Text_Version");
    _userIdText = BootPrompt::ChildComponent<engine::Text>(made, "Text_UserIdValue");
    _ageButn = BootPrompt::ChildComponent<engine::Button>(made, "Button_AgeTips");
    _fbBtn = BootPrompt::ChildComponent<engine::Button>(made, "Button_FollowUs");
    // The atlas name ends in the current language, so the picture is chosen once, when the screen
    // is built.
    if (auto* title = BootPrompt::ChildComponent<engine::Image>(made, "ImageName"))
        title->SetSprite(SpriteAtlasHelper::Instance().GetSprite("OP_Name", "LanguageImgs_" + Formula::CurLang()));
    if (_versionText) _versionText->SetText("v" + engine::Application::version());
    if (auto* versionCopy = BootPrompt::ChildComponent<engine::Text>(made, "Text_Version (1)"))
        font = versionCopy->font();
    SetProgress(0);
    SetUserId("");
    BootPrompt::SetActive(_fbBtn.get(), false);
}

void UILoading::Load() {
    // Instance is called only for its effect of constructing the screen.
    if (!HasInstance()) Instance();
}

void UILoading::Show() {
    if (!root) return;
    root->SetActive(true);
    SetProgress(0);
    // Close removes these listeners again, so the two calls belong together.
    if (_ageButn) _ageButn->onClick().AddListener(this, &UILoading::OnClickAge);
    if (_fbBtn) _fbBtn->onClick().AddListener(this, &UILoading::OnClickFb);
}

void UILoading::Close() {
    if (_ageButn) _ageButn->onClick().RemoveListener(this, &UILoading::OnClickAge);
    if (_fbBtn) _fbBtn->onClick().RemoveListener(this, &UILoading::OnClickFb);
    if (root) root->SetActive(false);
}

void UILoading::SetProgress(float percent) {
    // The fill runs from 0 to 1 while callers count to 100: 89 gives a fill of 0.89 and the text
    // "89%".
    if (_sliderSlider) _sliderSlider->SetFillAmount(percent / 100.0f);
    if (_progressText) _progressText->SetText(fmt::format("{0}%", percent));
}

void UILoading::SetUserId(const std::string& text) {
    if (_userIdText) _userIdText->SetText(text);
}

void UILoading::ShowFeedbackBtn(bool show) {
    BootPrompt::SetActive(_fbBtn.get(), show);
    // The label is looked up only when the button is shown and exists.
    if (!show || !_fbBtn) return;
    if (auto* label = BootPrompt::ChildComponent<engine::Text>(_fbBtn->gameObject(), "Text_Feedback"))
        label->SetText(Formula::GetLanguage(521091));
}

void UILoading::OnClickAge() { UIAgeTips::Instance().Show(); }

void UILoading::OnClickFb() { SdkOtherManager::Instance().OpenFollowUsWindow(); }

HD_SINGLETON_INSTANTIATE(UILoading);
