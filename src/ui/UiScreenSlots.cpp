/*
 * Connects the UI layer to the code that calls it through function slots. It registers the screen
 * classes first, then fills the slots of the script bridge, the adverts, the guide services and
 * the icon source with lambdas that forward to the UI singletons. Those callers can thus open
 * screens or fetch sprites through the slots alone.
 */
#include "ui/UiScreenSlots.h"

#include "data/FuncGuideServices.h"
#include "data/IconSprites.h"
#include "data/tasks/LogicStatiscManager.h"
#include "platform/AdvertHooks.h"
#include "resources/script/ScriptScreens.h"
#include "ui/BaseUIAdapter.h"
#include "ui/ExComHitMessage.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/UIADTop.h"
#include "ui/UIChooseItemPopup.h"
#include "ui/UIClassRegistry.h"
#include "ui/UIClickMask.h"
#include "ui/UICongratObtaining.h"
#include "ui/UICongratObtainingActivity.h"
#include "ui/UIHud.h"
#include "ui/UIManager.h"
#include "ui/UIMessageBox.h"
#include "ui/UINetLoading.h"
#include "ui/UIOpenAward.h"
#include "ui/UIRareItemGot.h"

void UiScreenSlots::Regist() {
    // The first class registered under a path keeps it, so a class added later for one of these
    // paths does not replace the one added here.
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
    ScriptScreens::Set([](const std::string& uiName, const std::vector<std::any>& args) {
        // The script side learns only whether a screen came back, as true or false, and never gets
        // the screen pointer.
        return UIManager::Instance().Show(uiName, args) != nullptr;
    }, [](const std::string& uiName, bool isDestroy, bool useAnim) {
        UIManager::Instance().Close(uiName, isDestroy, useAnim);
    });
    AdvertHooks& adverts = AdvertHooks::Instance();
    // The lambdas capture nothing and fetch the manager on each call, so they hold no pointer that
    // could go stale.
    adverts.ShowClickMask = [] { UIManager::Instance().Show(UIClickMask::Path); };
    adverts.CloseClickMask = [] { UIManager::Instance().Close(UIClickMask::Path); };
    adverts.Toast = [](int langId) { ExComHitMessage::Hit(langId); };
    adverts.CountLookAD = [](int placement) { LogicStatiscManager::Instance().Trigger(StatiscTP::LookAD, placement, -1, -1, 1); };
    // The call returns a reference to the slot, which is assigned here. The fields are copied one
    // by one from the service's own box type into the screen's parameter type, so a field added to
    // the first must be copied here as well to reach the screen.
    FuncGuideServices::ShowMessageBox() = [](const FuncGuideServices::MessageBox& box) {
        UIMessageBox::UIMessageBoxParameter p;
        p.titleLangId = box.titleLangId;
        p.contentLangId = box.contentLangId;
        p.confirmLangId = box.confirmLangId;
        p.cancelLangId = box.cancelLangId;
        p.callBack = box.callBack;
        // The parameter travels as the single entry of the argument list.
        UIManager::Instance().Show(UIMessageBox::Path, {p});
    };
    // Names go through the one-argument lookup, so an icon may be given as a bare name, as
    // "atlas/name" or as a loose path, and an unknown one yields the default sprite.
    IconSprites::SetSource([](const std::string& name) { return SpriteAtlasHelper::Instance().GetSprite(name); });
}
