/*
 * Offers two ways to pay for a card and reports the chosen one to the caller through a stored
 * callback. OnShow takes the callback and arms the advert and diamond buttons; either success ends
 * in Paid, which closes the screen and then runs the draw. Closing by the return button runs no
 * draw.
 */
#include "screens/shop/UIRecruitVideo.h"

#include <utility>

#include "config/ItemIds.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "data/shop/ShopDataManager.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
// The second card of a visit takes placement 50, the third 51.
constexpr int PlacementBase = 49;
}  // namespace

void UIRecruitVideo::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::UiRect* root = RootAniTrans();
    if (!FindPayParts(root, "BtnLayout/"))
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIRecruitVideo::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener([] { UIManager::Instance().Close(Path); });
}

void UIRecruitVideo::OnShow(const ShowArgs& args) {
    // Cleared first so that a show without a draw argument cannot reuse the callback of an earlier
    // one.
    callBack = nullptr;
    if (const auto* draw = ShowArg<Draw>(args, 0)) callBack = *draw;
    const auto placement = static_cast<AD_Placement>(ShopDataManager::Instance().CurInUIChoukaCount() + PlacementBase);
    if (exCom_VideoBtn01)
        exCom_VideoBtn01->SetExCom(placement, [this](bool ok, const std::any&) {
            if (ok) Paid(DOT_ClaimWay::Video);
        });
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            CommonData::Current().SkipAdsDiamondCost,
            [this](bool paid, const std::any&) {
                // An unsuccessful payment leaves the screen open with the callback still in place,
                // so the player can try again.
                if (!paid) return;
                Paid(DOT_ClaimWay::Diamond);
                SDKHelper::Instance().Dot(DotID::DelItem, {ItemIds::Diamond, CommonData::Current().SkipAdsDiamondCost,
                                                            DotID::RecruitVideo});
            },
            {}, true);
    IconSprites::SetByLang(image_Title.get(), "Img_PowerUpAds005");
}

void UIRecruitVideo::Paid(DOT_ClaimWay way) {
    // The callback is moved out before closing, so it can run once at most and does not depend on
    // the member while the screen closes or is shown again.
    Draw draw = std::exchange(callBack, nullptr);
    UIManager::Instance().Close(Path, false, false);
    if (draw) draw(way);
}
