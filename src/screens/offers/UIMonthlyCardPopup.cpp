#include "screens/offers/UIMonthlyCardPopup.h"

#include <any>
#include <utility>

#include "ui/EngineHelper.h"
#include "ui/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

template <class T>
T ArgAt(const ShowArgs& args, std::size_t i) {
    if (i >= args.size()) return T{};
    const T* value = std::any_cast<T>(&args[i]);
    return value ? *value : T{};
}

}  // namespace

int UIMonthlyCardPopup::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

void UIMonthlyCardPopup::FindMember() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::PopUp;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingDark;
    SetFlag(UIFlag::Normal);
    button_Close = RootAniTrans()
                       ? EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(RootAniTrans(), "Button_Close")
                       : nullptr;
}

void UIMonthlyCardPopup::OnAwake() {
    if (button_Close) button_Close->onClick().AddListener(this, &UIMonthlyCardPopup::OnClickClose);
}

void UIMonthlyCardPopup::OnShow(const ShowArgs& args) {
    closeCallBack = ArgAt<std::function<void()>>(args, 0);
    cardIds = ArgAt<std::vector<int>>(args, 1);
}

void UIMonthlyCardPopup::OnClose() {
    std::function<void()> callBack = std::exchange(closeCallBack, nullptr);
    if (callBack) callBack();
}

void UIMonthlyCardPopup::OnClickClose() { UIManager::Instance().Close(Path); }
