/*
 * Fills a shared pop-up from one parameter object and passes the player's choice to a callback.
 * FindMember looks up the parts, OnAwake wires the buttons, and OnShow sets the texts and stores
 * the callback until a button press reaches Answer. A close by another route drops the stored
 * callback uncalled.
 */
#include "ui/popups/UIMessageBox.h"

#include <any>
#include <utility>

#include "framework/Formula.h"
#include "framework/Log.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

// Shows the button exactly for a non-negative id, labelled with the id or its default.
void FillButton(engine::Button* button, CustomText::Text* label, int langId, int defaultLangId) {
    if (!button) return;
    button->gameObject()->SetActive(langId >= 0);
    // For the cancel button, 0 gives the text of 511032 and 12 the text of 12, while -1 hides the
    // button and leaves its label as it was.
    if (langId >= 0 && label) label->SetText(Formula::GetLanguage(langId == 0 ? defaultLangId : langId));
}

}  // namespace

void UIMessageBox::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::PopUp;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
}

void UIMessageBox::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    text_Title = EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(root, "Image_Bg/Image_Bg4/Text_Title");
    text_Content =
        EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(root, "Image_Bg/Image_Bg4/Image_Bg5/Text_Content");
    button_Cancel = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Image_Bg/Layout/Button_Cancel");
    text_Cancel =
        EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(root, "Image_Bg/Layout/Button_Cancel/Text_Cancel");
    button_Confirm = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Image_Bg/Layout/Button_Confirm");
    text_Confirm =
        EngineHelper::GetTheChildNodeComponetScripts<CustomText::Text>(root, "Image_Bg/Layout/Button_Confirm/Text_Confirm");
}

void UIMessageBox::OnAwake() {
    if (button_Cancel) button_Cancel->onClick().AddListener(this, &UIMessageBox::OnClickCancel);
    if (button_Confirm) button_Confirm->onClick().AddListener(this, &UIMessageBox::OnClickConfirm);
}

void UIMessageBox::OnShow(const ShowArgs& args) {
    // The pointer form of any_cast yields null for a wrong type instead of throwing, so an empty
    // list and a foreign argument end in the same error, with texts and callback left unchanged.
    const auto* p = args.empty() ? nullptr : std::any_cast<UIMessageBoxParameter>(&args[0]);
    if (!p) {
        Log::Error("UIMessageBox: expects a UIMessageBoxParameter", LogColor::red);
        return;
    }
    m_callBack = p->callBack;
    if (text_Title) text_Title->SetText(Formula::GetLanguage(p->titleLangId == 0 ? DefaultTitleLangId : p->titleLangId));
    // The message has no default: an id of 0 is looked up as it is, unlike the title's.
    if (text_Content) text_Content->SetText(Formula::GetLanguage(p->contentLangId));
    FillButton(button_Cancel.get(), text_Cancel.get(), p->cancelLangId, DefaultCancelLangId);
    FillButton(button_Confirm.get(), text_Confirm.get(), p->confirmLangId, DefaultConfirmLangId);
    // Nothing moves it back: later showings of this box keep the order.
    if (p->isConfirmBtnFirst && button_Confirm) button_Confirm->transform()->SetAsFirstSibling();
}

void UIMessageBox::Answer(bool confirmed) {
    // Taken before the close: without close tweens the close hook runs at once and drops it.
    std::function<void(bool)> callBack = std::exchange(m_callBack, nullptr);
    // Closing comes before the callback, so a callback may show this same box again without the
    // close taking the new showing down. A second press finds no stored callback and merely asks
    // for the close again.
    UIManager::Instance().Close(Path, false, true, false);
    if (callBack) callBack(confirmed);
}
