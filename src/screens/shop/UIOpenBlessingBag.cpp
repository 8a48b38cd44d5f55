/*
 * Plays the bag animation and starts two timers at the same moment: at 2.23 seconds one hides the
 * background and grants the bag, and at 7.46 seconds the other closes the screen. Closing or
 * destroying the screen stops both, so a close before the first has fired grants nothing.
 */
#include "screens/shop/UIOpenBlessingBag.h"

#include "data/items/IconSprites.h"
#include "data/shop/ShopDataManager.h"
#include "framework/TimeTools.h"
#include "screens/shop/ShopPopups.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;

UIOpenBlessingBag::~UIOpenBlessingBag() { StopDelays(); }

void UIOpenBlessingBag::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Normal);
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    engine::UiRect* root = RootAniTrans();
    recTrans_Bg = ChildRect(root, "_Bg");
    image_BagAni = Child<engine::Image>(root, "_BagAni");
}

void UIOpenBlessingBag::OnAwake() {
    engine::UiRect* bag = image_BagAni ? dynamic_cast<engine::UiRect*>(image_BagAni->transform()) : nullptr;
    animator_BagAni = bag ? bag->gameObject()->GetComponent<engine::Animator>() : nullptr;
}

void UIOpenBlessingBag::OnShow(const ShowArgs&) {
    IconSprites::SetByLang(image_BagAni.get(), "img_fudai");
    ExComParts::Show(recTrans_Bg, true);
    if (animator_BagAni) animator_BagAni->Play("UI_BlessingBag");
    // Timers from an earlier showing are stopped before their ids are overwritten, as they could
    // not be reached afterwards.
    StopDelays();
    grantDelay_ = TimeTools::DelayPlayFunction(GrantSeconds, [this] {
        // The timer has fired, so its id is dropped and StopDelays will not pass on a finished
        // one.
        grantDelay_ = 0;
        ExComParts::Show(recTrans_Bg, false);
        ShopDataManager::Instance().GetBlessingBag();
    });
    closeDelay_ = TimeTools::DelayPlayFunction(CloseSeconds, [this] {
        closeDelay_ = 0;
        ShopPopups::Close(Path);
    });
}

void UIOpenBlessingBag::OnClose() { StopDelays(); }

void UIOpenBlessingBag::StopDelays() {
    TimeTools::StopDelayPlayFunc(grantDelay_);
    TimeTools::StopDelayPlayFunc(closeDelay_);
    grantDelay_ = closeDelay_ = 0;
}
