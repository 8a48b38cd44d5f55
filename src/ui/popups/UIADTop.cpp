/*
 * Gives access to the two advert areas of one shared overlay. Both getters first try the cached
 * bar, which needs the screen to be loaded and the static adTopUI to be set. On a miss the banner
 * getter shows the screen, while the interstitial getter only adopts one that is already loaded.
 */
#include "ui/popups/UIADTop.h"

#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

UIADTop* Loaded() { return dynamic_cast<UIADTop*>(UIManager::Instance().GetUIByName(UIADTop::Path)); }

}  // namespace

void UIADTop::FindMember() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Global;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    // The fixed flag keeps the bar through a CloseAll, so area pointers handed out earlier stay
    // usable.
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
    recTrans_BannerDown = ExComParts::ChildRect(RootAniTrans(), "_BannerDown");
    recTrans_Interstitial = ExComParts::ChildRect(RootAniTrans(), "_Interstitial");
}

UIADTop* UIADTop::Cached() {
    UIADTop* bar = Loaded();
    return bar && adTopUI ? bar : nullptr;
}

engine::UiRect* UIADTop::BannerDownRect() {
    UIADTop* bar = Cached();
    if (!bar) {
        bar = dynamic_cast<UIADTop*>(UIManager::Instance().Show(Path));
        if (!bar) return nullptr;
        // Without a root nothing is cached, and the next banner request goes through Show again.
        adTopUI = bar->RootAniTrans() ? bar->RootAniTrans()->gameObject() : nullptr;
    }
    return bar->recTrans_BannerDown.get();
}

engine::UiRect* UIADTop::InterstitialRect() {
    UIADTop* bar = Cached();
    if (!bar) {
        bar = Loaded();
        if (!bar) return nullptr;
        adTopUI = bar->RootAniTrans() ? bar->RootAniTrans()->gameObject() : nullptr;
    }
    return bar->recTrans_Interstitial.get();
}
