/*
 * Runs the settings screen in two modes, chosen on each show by whether arguments were passed:
 * from the menu it hides the top bar and offers the language and account buttons, and in battle it
 * pauses the game and offers the exit button. OnShow stores the mode in isExit, and OnClose and
 * OnClickExit read it to undo what that mode did. FindMember has to run before OnAwake, which
 * binds just the buttons that were found. Most handlers pass straight on to a manager; the
 * language arrows and the account texts keep their logic here.
 */
#include "screens/settings/UISet.h"

#include <algorithm>

#include "battle/SGameManager.h"
#include "data/account/AccountManager.h"
#include "data/purchases/IapManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/StoredSettings.h"
#include "engine/platform/UrlOpener.h"
#include "framework/Formula.h"
#include "platform/SdkOtherManager.h"
#include "platform/ZarnetConfig.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"
#include "ui/popups/UIMessageBox.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::SetText;

namespace {

constexpr int BoundAccountText = 500428;
constexpr int BindAccountText = 500429;
// The text for the unbound state has the next id, 500431, and is reached as this value plus one,
// so the two rows must stay next to each other.
constexpr int BoundStatusText = 500430;
constexpr int BindFailedText = 500152;
constexpr int CopiedText = 500443;

// Skips a button the template lacks, so one missing node does not stop the others from being
// bound.
template <class T>
void Bind(const engine::Ref<engine::Button>& button, T* screen, void (T::*handler)()) {
    if (button) button->onClick().AddListener(screen, handler);
}

}  // namespace

void UISet::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    using ExComParts::Child;
    switches.FindMember(root);
    // The two trailing spaces are part of the node's name in the path, here and in the two arrow
    // paths below. Trimming them would leave the language row and its arrows unfound unless the
    // template changed too.
    language = root ? EngineHelper::FindTheChildNode(root, "Image/_Language  ") : nullptr;
    button_LanguageLeft = Child<engine::Button>(root, "Image/_Language  /Left");
    button_LanguageRight = Child<engine::Button>(root, "Image/_Language  /Right");
    button_SwitchAccount = Child<engine::Button>(root, "Image/Button_SwitchAccount");
    text_SwitchAccount = Child<engine::Text>(root, "Image/Button_SwitchAccount/TextChange");
    text_AccountStatus = Child<engine::Text>(root, "Image/LC_500181/AccountStatus");
    text_UserIdValue = Child<engine::Text>(root, "Image/Text_UserIdValue");
    button_CopyUid = Child<engine::Button>(root, "Image/Button_CopyUid");
    button_ResetAccount = Child<engine::Button>(root, "Image/Button_ResetAccount");
    button_CompleteOrder = Child<engine::Button>(root, "Image/Button_CompleteOrder");
    button_RedemptionCode = Child<engine::Button>(root, "Image/Button_RedemptionCode");
    button_Private = Child<engine::Button>(root, "Image/Button_Private");
    button_Contract = Child<engine::Button>(root, "Image/Button_Contract");
    button_FollowUs = Child<engine::Button>(root, "Image/Button_FollowUs");
    button_QQ = Child<engine::Button>(root, "Image/Button_QQ");
    button_Reward = Child<engine::Button>(root, "Image/Button_Reward");
    button_Exit = Child<engine::Button>(root, "Image/Button_Exit");
    button_Return = Child<engine::Button>(root, "Button_Return");
}

void UISet::OnAwake() {
    switches.BindClicks();
    Bind(button_LanguageLeft, this, &UISet::OnClickLanguageLeft);
    Bind(button_LanguageRight, this, &UISet::OnClickLanguageRight);
    Bind(button_SwitchAccount, this, &UISet::OnClickSwitchAccount);
    Bind(button_CopyUid, this, &UISet::OnClickCopyUid);
    Bind(button_ResetAccount, this, &UISet::OnClickResetAccount);
    Bind(button_CompleteOrder, this, &UISet::OnClickCompleteOrder);
    Bind(button_RedemptionCode, this, &UISet::OnClickRedemptionCode);
    Bind(button_Private, this, &UISet::OnClickPrivate);
    Bind(button_Contract, this, &UISet::OnClickContract);
    Bind(button_FollowUs, this, &UISet::OnClickFollowUs);
    Bind(button_QQ, this, &UISet::OnClickQQ);
    Bind(button_Reward, this, &UISet::OnGetReward);
    Bind(button_Exit, this, &UISet::OnExit);
    Bind(button_Return, this, &UISet::OnClickExit);
}

void UISet::OnShow(const ShowArgs& args) {
    // Any argument at all means the battle mode; its value is not read.
    isExit = !args.empty();
    if (isExit)
        SGameManager::Instance().PuseGame(true);
    else
        UIManager::Instance().Close(HudPath);
    switches.RefreshSound();
    switches.RefreshMusic();
    SetText(text_UserIdValue, AccountManager::Instance().UserServerId);
    ExComParts::Show(button_Exit, isExit);
    ExComParts::Show(button_QQ, false);
    ExComParts::Show(button_Reward, false);
    if (language) language->gameObject()->SetActive(!isExit);
    // Brings the index in line with the language in use, so the arrows step from there. A current
    // language outside the supported list leaves the index as it was.
    const auto found = std::find(m_supportedLanguages.begin(), m_supportedLanguages.end(), Formula::CurLang());
    if (found != m_supportedLanguages.end()) m_curLangIdx = static_cast<int>(found - m_supportedLanguages.begin());
    ExComParts::Show(button_SwitchAccount, !isExit);
    RefreshAccountTexts();
    ExComParts::Show(button_ResetAccount, !isExit);
    ExComParts::Show(button_CompleteOrder, !isExit);
    ExComParts::Show(button_RedemptionCode, !isExit && !ZarnetConfig::Instance().isReviewVersion);
    ExComParts::Show(button_CopyUid, !isExit);
    // Listens only while shown; OnClose removes the same handler, so repeated shows do not pile up
    // listeners.
    Formula::LanguageChanged().Add(this, &UISet::OnLanguageChanged);
}

// Lifts the pause only if this show set it. isExit must keep its value here, because OnClickExit
// reads it again after closing.
void UISet::OnClose() {
    Formula::LanguageChanged().Remove(this, &UISet::OnLanguageChanged);
    if (isExit) SGameManager::Instance().PuseGame(false);
}

// An account counts as bound when a third-party account id is stored on the device; no server is
// asked. It runs again after a bind and on a language change, because these texts are written from
// code.
void UISet::RefreshAccountTexts() {
    const bool bound = !engine::StoredSettings::GetString(AccountManager::CurrentThirdAccountIdKey).empty();
    if (bound) {
        SetText(text_SwitchAccount, Formula::GetLanguage(BoundAccountText));
        SetText(text_AccountStatus, Formula::GetLanguage(BoundStatusText));
        return;
    }
    // Any platform other than iOS shows the Google name, the editor included. With the row "bind
    // {0}" the button reads "bind Google" there and "bind Apple" on iOS.
    const bool ios = engine::Application::platform() == engine::Platform::IOS;
    SetText(text_SwitchAccount, Formula::FormatLanguage(BindAccountText, std::string(ios ? "Apple" : "Google")));
    SetText(text_AccountStatus, Formula::GetLanguage(BoundStatusText + 1));
}

void UISet::OnLanguageChanged() { RefreshAccountTexts(); }

// Wraps at both ends. In C++ the remainder of a negative number is not positive, hence the added
// n: with 6 languages, index -1 gives -1, then 5, then 5, the last one, while index 6 gives 0. The
// list must not be empty, since n is the divisor.
void UISet::SelectLanguage(int index) {
    const int n = static_cast<int>(m_supportedLanguages.size());
    m_curLangIdx = ((index % n) + n) % n;
    Formula::SetCurLang(m_supportedLanguages[static_cast<std::size_t>(m_curLangIdx)]);
}

void UISet::OnClickLanguageLeft() { SelectLanguage(m_curLangIdx - 1); }

void UISet::OnClickLanguageRight() { SelectLanguage(m_curLangIdx + 1); }

// Picks the sign-in type by platform, with "editor" for anything that is neither Android nor iOS.
// The callback holds a plain pointer to this screen, so the object must still exist when the
// answer arrives.
void UISet::OnClickSwitchAccount() {
    const engine::Platform platform = engine::Application::platform();
    const char* type = platform == engine::Platform::Android ? "google"
                       : platform == engine::Platform::IOS   ? "apple"
                                                             : "editor";
    AccountManager::Instance().BindAccount(type, [this](int result) { OnBindResult(result); });
}

// Result 2 redraws the account texts, 1 and 3 change nothing and tell the player nothing, and
// every other number, 0 included, shows the failure toast.
void UISet::OnBindResult(int result) {
    switch (result) {
        case 1:
        case 3:
            return;
        case 2:
            RefreshAccountTexts();
            return;
        default:
            ExComHitMessage::Hit(BindFailedText);
    }
}

// Copies the same value that OnShow wrote next to the button, so the clipboard matches the screen.
void UISet::OnClickCopyUid() {
    engine::Clipboard::SetText(AccountManager::Instance().UserServerId);
    ExComHitMessage::Hit(CopiedText);
}

// The reset runs only from the message box's callback and only on a confirmed answer; cancelling
// leaves the account alone. The callback captures nothing, so it does not depend on this screen
// still being open.
void UISet::OnClickResetAccount() {
    UIMessageBox::UIMessageBoxParameter box;
    box.contentLangId = 510026;
    box.titleLangId = 510025;
    box.cancelLangId = 510027;
    box.confirmLangId = 510028;
    box.isConfirmBtnFirst = true;
    box.callBack = [](bool confirmed) {
        if (confirmed) AccountManager::Instance().ResetAccount();
    };
    UIManager::Instance().ShowOrLog(UIMessageBox::Path, "UISet", {box});
}

// Passes an empty callback, so this screen does not react to the outcome.
void UISet::OnClickCompleteOrder() { IapManager::Instance().CompleteOrder(IapManager::TriggerCallBack{}); }

void UISet::OnClickPrivate() { SdkOtherManager::Instance().OpenPrivateWindow(); }

void UISet::OnClickContract() { SdkOtherManager::Instance().OpenUserProtocolWindow(); }

void UISet::OnClickFollowUs() { SdkOtherManager::Instance().OpenFollowUsWindow(); }

void UISet::OnClickQQ() {
    // With no address set, a press does nothing rather than handing the system an empty link.
    if (!QQGroupUrl.empty()) engine::UrlOpener::OpenURL(QQGroupUrl);
}

// Opens over the settings screen, which is not closed here. OnGetReward does the same for the
// other code screen, under RedemptionCodePath.
void UISet::OnClickRedemptionCode() { UIManager::Instance().ShowOrLog(NewRedemptionCodePath, "UISet"); }

void UISet::OnGetReward() { UIManager::Instance().ShowOrLog(RedemptionCodePath, "UISet"); }

// Leaves the battle through the game manager. Its button shows only in battle mode.
void UISet::OnExit() { SGameManager::Instance().Exit(); }

// The top bar returns only in menu mode, where OnShow closed it. In battle mode, closing is
// enough, since OnClose lifts the pause. The bar is shown without asking whether it was visible
// before, unlike on the placeholder pages.
void UISet::OnClickExit() {
    UIManager::Instance().Close(Path);
    if (!isExit) UIManager::Instance().Show(HudPath);
}
