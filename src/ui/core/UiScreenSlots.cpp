/*
 * Connects the UI layer to code that reaches it only through registries and callbacks. Regist
 * first adds the screen classes and the script adapter, then fills the slots for script screens,
 * advert hooks, the message box and icon lookup. Most of the callbacks forward to UIManager,
 * fetching the singleton when they are called and not when they are installed.
 */
#include "ui/core/UiScreenSlots.h"

#include "data/account/FuncGuideServices.h"
#include "data/items/IconSprites.h"
#include "data/tasks/LogicStatiscManager.h"
#include "platform/AdvertHooks.h"
#include "resources/script/ScriptScreens.h"
#include "ui/core/BaseUIAdapter.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/popups/UIADTop.h"
#include "ui/popups/UIChooseItemPopup.h"
#include "ui/core/UIClassRegistry.h"
#include "ui/core/UIClickMask.h"
#include "ui/popups/UICongratObtaining.h"
#include "ui/popups/UICongratObtainingActivity.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"
#include "ui/popups/UIMessageBox.h"
#include "ui/popups/UINetLoading.h"
#include "ui/popups/UIOpenAward.h"
#include "ui/popups/UIRareItemGot.h"

void UiScreenSlots::Regist() {
    UIClassRegistry::Add<UIClickMask>("", "UIClickMask");
    UIClassRegistry::Add<UINetLoading>("", "UINetLoading");
    UIClassRegistry::Add<UIMessageBox>("", "UIMessageBox");
    UIClassRegistry::Add<UIADTop>("", "UIADTop");
    UIClassRegistry::Add<UIHud>("", "UIHud");
    UIClassRegistry::Add<UIChooseItemPopup>("", "UIChooseItemPopup");
    UIClassRegistry::Add<UIOpenAward>("", "UIOpenAward");
    UIClassRegistry::Add<UICongratObtaining>("", "UICongratObtaining");
    UIClassRegistry::Add<UICongratObtainingActivity>("", "UICongratObtainingActivity");
    UIClassRegistry::Add<UIRareItemGot>("", "UIRareItemGot");
    BaseUIAdapter::Regist();
    // Scripts get only a yes or no: a null result from Show becomes false, and the screen pointer
    // itself stays on this side.
    ScriptScreens::Set([](const std::string& uiName, const std::vector<std::any>& args) {
        return UIManager::Instance().Show(uiName, args) != nullptr;
    }, [](const std::string& uiName, bool isDestroy, bool useAnim) {
        UIManager::Instance().Close(uiName, isDestroy, useAnim);
    });
    AdvertHooks& adverts = AdvertHooks::Instance();
    adverts.ShowClickMask = [] { UIManager::Instance().Show(UIClickMask::Path); };
    adverts.CloseClickMask = [] { UIManager::Instance().Close(UIClickMask::Path); };
    adverts.Toast = [](int langId) { ExComHitMessage::Hit(langId); };
    // The placement goes in as the first number and the closing 1 is the progress, so each call
    // counts one watched video for that placement.
    adverts.CountLookAD = [](int placement) { LogicStatiscManager::Instance().Trigger(StatiscTP::LookAD, placement, -1, -1, 1); };
    FuncGuideServices::ShowMessageBox() = [](const FuncGuideServices::MessageBox& box) {
        // The fields are copied one by one into the screen's own parameter type, which keeps the
        // service's box type out of the screen.
        UIMessageBox::UIMessageBoxParameter p;
        p.titleLangId = box.titleLangId;
        p.contentLangId = box.contentLangId;
        p.confirmLangId = box.confirmLangId;
        p.cancelLangId = box.cancelLangId;
        p.callBack = box.callBack;
        // The braces make a list of arguments with the whole parameter struct as its single
        // element.
        UIManager::Instance().Show(UIMessageBox::Path, {p});
    };
    IconSprites::SetSource([](const std::string& name) { return SpriteAtlasHelper::Instance().GetSprite(name); });
}
