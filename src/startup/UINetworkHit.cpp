/*
 * Shows a modal prompt with up to three buttons and pauses the loading while it is open. The
 * static OpenHit calls fill the one shared instance: they show it, choose the visible buttons and
 * store a handler for each. A click goes through Press, which closes the prompt and then runs the
 * stored handler. Show and Close act only on a real change of visibility, which keeps their
 * PauseLoad calls paired.
 */
#include "startup/UINetworkHit.h"

#include "engine/core/Console.h"
#include "framework/Formula.h"
#include "startup/BootPrompt.h"
#include "startup/FrameworkController.h"

const std::map<int, std::string> UINetworkHit::netWorkLanguage = {
    {175, "退出"},
    {176, "重试"},
    {180, "网络不见了,请检查网络并重启应用..."},
    {181, "该帐号已经完成实名认证"},
    {182, "实名认证成失败，请重新实名认证"},
};

UINetworkHit::UINetworkHit() {
    Root = BootPrompt::Build("StartLoading/Start_NetworkHit", false);
    engine::SceneObject* root = Root.get();
    button_Return = BootPrompt::ChildComponent<engine::Button>(root, "Image_Bg/Button_Return");
    btn1 = BootPrompt::ChildComponent<engine::Button>(root, "Image_Bg/Gride/Btn1");
    btn2 = BootPrompt::ChildComponent<engine::Button>(root, "Image_Bg/Gride/Btn2");
    btn1Text = BootPrompt::ChildComponent<engine::Text>(root, "Image_Bg/Gride/Btn1/Text");
    btn2Text = BootPrompt::ChildComponent<engine::Text>(root, "Image_Bg/Gride/Btn2/Text");
    text_Content = BootPrompt::ChildComponent<engine::Text>(root, "Image_Bg/Text_Content");
    if (button_Return) button_Return->onClick().AddListener(this, &UINetworkHit::OnClickReturn);
    if (btn1) btn1->onClick().AddListener(this, &UINetworkHit::OnClickBtn1);
    if (btn2) btn2->onClick().AddListener(this, &UINetworkHit::OnClickBtn2);
    if (root) root->SetActive(false);
}

// Looks in the built-in texts first and asks Formula only for other ids, so 175 needs no language
// table while 174 does.
std::string UINetworkHit::TextOf(int id) {
    auto it = netWorkLanguage.find(id);
    return it != netWorkLanguage.end() ? it->second : Formula::GetLanguage(id);
}

// Sets only handlers and button visibility; the content and label texts stay as they were.
void UINetworkHit::OpenHit(Handler ok, Handler no) {
    engine::Console::Log("打开提示框");
    UINetworkHit& hit = Instance();
    hit.Show();
    BootPrompt::SetActive(hit.btn1.get(), true);
    BootPrompt::SetActive(hit.btn2.get(), true);
    BootPrompt::SetActive(hit.button_Return.get(), false);
    hit.callBackBtn1 = std::move(ok);
    hit.callBackBtn2 = std::move(no);
}

void UINetworkHit::OpenHit(int textId, const std::vector<Pair>& pairs) {
    engine::Console::Log("打开提示框");
    UINetworkHit& hit = Instance();
    hit.Show();
    if (hit.text_Content) hit.text_Content->SetText(TextOf(textId));
    BootPrompt::SetActive(hit.btn1.get(), false);
    BootPrompt::SetActive(hit.btn2.get(), false);
    BootPrompt::SetActive(hit.button_Return.get(), false);
    // Cleared before the pairs are read, so a handler from an earlier prompt cannot stay behind a
    // button that this call leaves unset.
    hit.callBackBtn1 = hit.callBackBtn2 = hit.callBackReturn = nullptr;
    if (pairs.empty()) {
        hit.SetUp(hit.btn1.get(), hit.btn1Text.get(), {174, nullptr}, hit.callBackBtn1);
    } else {
        hit.SetUp(hit.btn1.get(), hit.btn1Text.get(), pairs[0], hit.callBackBtn1);
        if (pairs.size() >= 2) hit.SetUp(hit.btn2.get(), hit.btn2Text.get(), pairs[1], hit.callBackBtn2);
        if (pairs.size() >= 3) {
            hit.callBackReturn = pairs[2].second;
            BootPrompt::SetActive(hit.button_Return.get(), true);
        }
    }
    // A prompt that holds the loading must always offer a way out.
    bool anyButton = (hit.btn1 && hit.btn1->gameObject()->IsActiveSelf()) ||
                     (hit.btn2 && hit.btn2->gameObject()->IsActiveSelf()) ||
                     (hit.button_Return && hit.button_Return->gameObject()->IsActiveSelf());
    // Reached with no button when, for example, the only pair has id 0: SetUp leaves button 1
    // hidden. The return handler is null here, so pressing return just closes the prompt.
    if (!anyButton) BootPrompt::SetActive(hit.button_Return.get(), true);
}

// Stores the handler even when the id is 0 or less; such an id leaves the button hidden and its
// label untouched.
void UINetworkHit::SetUp(engine::Button* button, engine::Text* label, const Pair& pair, Handler& slot) {
    slot = pair.second;
    if (pair.first <= 0) return;
    BootPrompt::SetActive(button, true);
    if (label) label->SetText(TextOf(pair.first));
}

void UINetworkHit::Show() {
    // Opening an already open prompt replaces its content without taking a second pause, since one
    // Close releases only one.
    if (!Root || Root->IsActiveSelf()) return;
    Root->SetActive(true);
    FrameworkController::PauseLoad(false);
    // Reset on each real opening, so a caller has to assign callBackOnClose after OpenHit, not
    // before.
    callBackOnClose = nullptr;
}

void UINetworkHit::Close() {
    if (!Root || !Root->IsActiveSelf()) return;
    Root->SetActive(false);
    FrameworkController::PauseLoad(true);
    if (callBackOnClose) callBackOnClose();
}

// Copies the handler because closing or the handler itself may open a new prompt, which overwrites
// the slot. Closing comes first; otherwise a prompt opened by the handler would be hidden again at
// once.
void UINetworkHit::Press(Handler& slot) {
    Handler handler = slot;
    Close();
    if (handler) handler();
}

void UINetworkHit::OnClickBtn1() { Press(callBackBtn1); }
void UINetworkHit::OnClickBtn2() { Press(callBackBtn2); }
void UINetworkHit::OnClickReturn() { Press(callBackReturn); }

HD_SINGLETON_INSTANTIATE(UINetworkHit);
