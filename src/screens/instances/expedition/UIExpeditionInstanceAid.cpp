/*
 * Turns a diamond purchase into stamina for a single role. OnShow takes the role id and arms the
 * diamond button; a successful purchase comes back through OnPurchasedByDiamondCallBack, which
 * reports the spent diamonds and hands over to Claim. Claim adds the stamina and closes the
 * screen. The steps share m_roleId, where 0 means there is nobody to serve and Claim does nothing.
 */
#include "screens/instances/expedition/UIExpeditionInstanceAid.h"

#include "config/ItemIds.h"
#include "data/CommonData.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIExpeditionInstanceAid::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    using ExComParts::Child;
    text_AddNum = Child<engine::Text>(root, "Image_BG/Text_AddNum");
    engine::UiRect* rank = ExComParts::ChildRect(root, "Image_BG/Image_RoleBG/Img_RankBG");
    // The outer frame's Image sits on the rank node itself, so a null rank has to be caught before
    // its game object is asked for the component.
    role.outerFrame = rank ? rank->gameObject()->GetComponent<engine::Image>() : nullptr;
    role.icon = Child<engine::Image>(rank, "Img_IconRole");
    role.innerFrame = Child<engine::Image>(rank, "Img_Frame");
    role.hired = ExComParts::ChildRect(rank, "_HR");
    role.power = Child<engine::Text>(rank, "Text_Power");
    image_Img_PowerIcon = Child<engine::Image>(rank, "Text_Power/Img_PowerIcon");
    role.heart = Child<engine::Text>(rank, "Text_Heart");
    image_Img_HeartIcon = Child<engine::Image>(rank, "Text_Heart/Img_HeartIcon");
    text_LC_520003 = Child<engine::Text>(root, "Image_BG/Img_BGFrame/LC_520003");
    text_Num = Child<engine::Text>(root, "Image_BG/Img_BGFrame/Img_HeartIcon/Text_Num");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, "Image_BG/Img_BGFrame/ExCom_DiamondBtn");
    button_Return = Child<engine::Button>(root, "Button_Return");
    if (!text_AddNum || !role.outerFrame || !role.icon || !text_Num || !exCom_DiamondBtn || !button_Return)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIExpeditionInstanceAid::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener([this] { UIManager::Instance().Close(AssetsName()); });
}

void UIExpeditionInstanceAid::OnShow(const ShowArgs& args) {
    // The pointer form of any_cast yields null instead of throwing, so a missing argument and one
    // that is not an int both end as role id 0.
    const int* id = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    m_roleId = id ? *id : 0;
    const CommonData& common = CommonData::Current();
    if (text_AddNum) text_AddNum->SetText(Formula::FormatLanguage(LanguageAddNum, common.ExpeditionAidPhysicalRecovery));
    if (text_Num) text_Num->SetText(std::to_string(common.ExpeditionAidPhysicalRecovery));
    role.Fill(m_roleId);
    // Without a role the diamonds would buy nothing: the button stays unarmed.
    if (m_roleId == 0) {
        Log::Error("UIExpeditionInstanceAid: opened without a role id", LogColor::red);
        return;
    }
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            common.ExpeditionAidGemCost, [this](bool ok, const std::any& arg) { OnPurchasedByDiamondCallBack(ok, arg); },
            {}, true);
}

void UIExpeditionInstanceAid::OnClose() {
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    // A claim that arrives after the close finds no role and changes nothing.
    m_roleId = 0;
}

void UIExpeditionInstanceAid::Claim(DOT_ClaimWay way) {
    // Covers a showing without a role as well as a second claim, since the first one zeroes
    // m_roleId below.
    if (m_roleId == 0) return;
    SDKHelper::Instance().Dot(DotID::ExpeditionAid, {DOT_ClaimWayName(way)});
    ExpeditionInstanceManager::Instance().AddRolePhysical(m_roleId, CommonData::Current().ExpeditionAidPhysicalRecovery);
    // One aid per showing: a tap during the close tween would charge again.
    m_roleId = 0;
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    UIManager::Instance().Close(AssetsName());
}

void UIExpeditionInstanceAid::OnPurchasedByDiamondCallBack(bool success, const std::any&) {
    if (!success) return;
    // The spent diamonds are reported here and the aid itself in Claim, so DelItem precedes
    // ExpeditionAid.
    SDKHelper::Instance().Dot(DotID::DelItem,
                              {ItemIds::Diamond, CommonData::Current().ExpeditionAidGemCost, DotID::ExpeditionAid});
    Claim(DOT_ClaimWay::Diamond);
}
