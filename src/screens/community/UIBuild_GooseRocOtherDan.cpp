/*
 * Offers one more egg in exchange for diamonds or an advert, and has two ways out. Paying or
 * watching lays the egg and passes on to the opening screen, while the return button lays nothing
 * and calls OpenOrCloseBuildUI(false). The HUD is closed while the offer is up, and OnClose opens
 * it again on both ways out.
 */
#include "screens/community/UIBuild_GooseRocOtherDan.h"

#include "data/items/IconSprites.h"
#include "data/community/GooseRocManager.h"
#include "platform/AD_Placement.h"
#include "platform/SDKHelper.h"
#include "screens/community/GooseRocScreens.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/popups/UIHud.h"

using namespace NuvoFramework::UI::Base;

int UIBuild_GooseRocOtherDan::RegistSystem(const std::string& className) {
    return GooseRocScreens::Regist(GooseRocScreens::OtherDan, className);
}

void UIBuild_GooseRocOtherDan::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    image_Title = ExComParts::Child<engine::Image>(root, "Image_BG/Img_Title");
    button_Return = ExComParts::Child<engine::Button>(root, "Image_BG/Button_Return");
    // A node absent from the template leaves its widget pointer null, which is why OnClose tests
    // both before use.
    if (engine::UiRect* r = ExComParts::ChildRect(root, "Image_BG/BtnLayout/ExCom_DiamondBtn"))
        exCom_DiamondBtn = std::make_unique<ExComDiamondBtn>(r);
    if (engine::UiRect* r = ExComParts::ChildRect(root, "Image_BG/BtnLayout/ExCom_VideoBtn01"))
        exCom_VideoBtn01 = std::make_unique<ExComVideoBtn01>(r);
}

void UIBuild_GooseRocOtherDan::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuild_GooseRocOtherDan::OnClickReturn);
}

void UIBuild_GooseRocOtherDan::OnShow(const ShowArgs&) {
    UIManager::Instance().Close(UIHud::Path);
    IconSprites::SetByLang(image_Title.get(), "Img_Egg001");
    // Both buttons share this callback and the claim way is dropped, since the egg is the same
    // whichever way it was obtained.
    GooseRocScreens::ArmPayOrWatch(exCom_DiamondBtn.get(), exCom_VideoBtn01.get(), AD_Placement::GooseOtherGet,
                                   DotID::Build_GooseRocOther, [this](DOT_ClaimWay) { TakeExtraEgg(); });
}

void UIBuild_GooseRocOtherDan::OnClose() {
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    if (exCom_VideoBtn01) exCom_VideoBtn01->CloseExCom();
    UIHud::OpenScreen(UIHud::Path);
}

void UIBuild_GooseRocOtherDan::OnClickReturn() {
    UIManager::Instance().Close(AssetsName());
    GooseRocScreens::OpenOrCloseBuildUI(false);
}

void UIBuild_GooseRocOtherDan::TakeExtraEgg() {
    // Laid only while no egg lies, so a second success cannot lay two.
    if (!GooseRocManager::Instance().IsHaveDan()) GooseRocManager::Instance().RandomReward(true);
    UIManager::Instance().Close(AssetsName());
    // The `true` arrives as the first argument of the opening screen's OnShow and selects the
    // closed-egg stage before the burst.
    UIManager::Instance().ShowOrLog(GooseRocScreens::DanOpen, "UIBuild_GooseRocOtherDan", {true});
}
