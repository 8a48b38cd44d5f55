/*
 * Runs a pop-up that grants seated roles one random stamina recovery per showing. OnShow writes
 * the ranges and arms the advert and diamond buttons, and each way of claiming, including leaving,
 * ends in ClaimReward. That method draws the amount, swaps the claim controls for the result and
 * starts a timed close. m_claimed blocks a second recovery until the next OnShow, while m_closeTag
 * holds the pending close so that it can be cancelled.
 */
#include "screens/instances/expedition/UIExpeditionInstanceSpring.h"

#include "config/ItemIds.h"
#include "data/CommonData.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "screens/instances/expedition/ExpeditionTuning.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
// Ends in a slash so that node names can be appended directly.
constexpr const char* OptionsPath = "Image_SpringBG/Image_BG/";

int Bound(bool upper, std::size_t option) {
    const CommonData& common = CommonData::Current();
    return upper ? ExpeditionTuning::Entry(common.ExpeditionSpringRecoveryMax, option, "ExpeditionSpringRecoveryMax")
                 : ExpeditionTuning::Entry(common.ExpeditionSpringRecoveryMin, option, "ExpeditionSpringRecoveryMin");
}
}  // namespace

// The delayed close captures this, so it is cancelled before the object goes away.
UIExpeditionInstanceSpring::~UIExpeditionInstanceSpring() { StopCloseDelay(); }

void UIExpeditionInstanceSpring::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    const std::string options = OptionsPath;
    exObj_Get = ExComParts::Wrap<ExObjComBtn01>(root, options + "ExObj_Get");
    exCom_GetAds = ExComParts::Wrap<ExComVideoBtn01>(root, options + "ExCom_GetAds");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, options + "ExCom_DiamondBtn");
    recTrans_Image_Title = ExComParts::ChildRect(root, "_Image_Title");
    text_AddedNum = ExComParts::Child<engine::Text>(root, "_Image_Title/Image_NumBG2/Text_AddedNum");
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    // Gathers the result over all options, so that a broken template is logged once rather than
    // per frame.
    bool frames = true;
    for (std::size_t i = 0; i < OptionCount; ++i) {
        engine::UiRect* frame = ExComParts::ChildRect(root, options + "_Img_BGFrame (" + std::to_string(i) + ")");
        recTrans_Img_BGFrameArray[i] = frame;
        // The maximum's text is nested beneath the minimum's node, so that node is also fetched as
        // a rect to search from.
        engine::UiRect* lower = ExComParts::ChildRect(frame, "Img_HeartIcon/Text_NumMin");
        text_NumMinArray[i] = ExComParts::Child<engine::Text>(frame, "Img_HeartIcon/Text_NumMin");
        text_NumMaxArray[i] = ExComParts::Child<engine::Text>(lower, "Text_Symbol/Text_NumMax");
        frames = frames && text_NumMinArray[i] && text_NumMaxArray[i];
    }
    m_anis = AnimationManager::GetAllAnim(recTrans_Image_Title ? recTrans_Image_Title->gameObject() : nullptr);
    if (!exObj_Get || !exCom_GetAds || !exCom_DiamondBtn || !recTrans_Image_Title || !text_AddedNum || !button_Return ||
        !frames)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIExpeditionInstanceSpring::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIExpeditionInstanceSpring::OnClickExit);
    if (exObj_Get && exObj_Get->button_self)
        exObj_Get->button_self->onClick().AddListener(this, &UIExpeditionInstanceSpring::ClickSure);
}

// Resets what the last showing left behind: the claim flag, a close still pending that would shut
// this showing early, and the result banner, which ClaimReward leaves visible.
void UIExpeditionInstanceSpring::OnShow(const ShowArgs&) {
    m_claimed = false;
    StopCloseDelay();
    ExComParts::Show(recTrans_Image_Title, false);
    for (std::size_t i = 0; i < OptionCount; ++i) {
        if (engine::Text* min = text_NumMinArray[i].get()) min->SetText(std::to_string(Bound(false, i)));
        if (engine::Text* max = text_NumMaxArray[i].get()) max->SetText(std::to_string(Bound(true, i)));
    }
    if (exCom_GetAds)
        exCom_GetAds->SetExCom(AD_Placement::LookVideoExpeditionSpring,
                               [this](bool ok, const std::any& extra) { OnVideoEnd(ok, extra); });
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            CommonData::Current().ExpeditionSpringGemCost,
            [this](bool ok, const std::any& arg) { OnPurchasedByDiamondCallBack(ok, arg); }, {}, true);
    ShowClaimBtns(true);
}

// Closing by another route can come before the delay runs out, so the timer is dropped here too.
void UIExpeditionInstanceSpring::OnClose() {
    StopCloseDelay();
    if (exCom_GetAds) exCom_GetAds->CloseExCom();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
}

void UIExpeditionInstanceSpring::ShowClaimBtns(bool isShow) {
    if (exCom_GetAds) exCom_GetAds->SetActive(isShow);
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetActive(isShow);
    if (exObj_Get) ExComParts::Show(exObj_Get->recTrans, isShow);
}

// The flag is set before anything is granted, so a later tap or a late advert or purchase callback
// returns at the first line. The buttons are hidden next, and the banner then shows the same
// number that was passed to AddRolePhysical.
void UIExpeditionInstanceSpring::ClaimReward(DOT_ClaimWay way) {
    if (m_claimed) return;
    m_claimed = true;
    SDKHelper::Instance().Dot(DotID::ExpeditionSpring, {DOT_ClaimWayName(way)});
    ShowClaimBtns(false);
    // Picks the option index shared with the range tables: Video gives 1, Diamond gives 2 and the
    // rest give 0, the free range.
    const std::size_t k = way == DOT_ClaimWay::Video ? 1 : way == DOT_ClaimWay::Diamond ? 2 : 0;
    const int lower = Bound(false, k);
    // The draw takes upper + 1 because RandomNumber leaves out its second argument: a range of 5
    // to 7 calls RandomNumber(5, 8) and can give 5, 6 or 7.
    const int upper = Bound(true, k);
    // A range the designers wrote backwards gives its lower bound rather than a throw.
    const int n = upper < lower ? lower : RandomHelper::RandomNumber(lower, upper + 1);
    ExpeditionInstanceManager::Instance().AddRolePhysical(n);
    ExComParts::Show(recTrans_Image_Title, true);
    if (text_AddedNum) text_AddedNum->SetText(std::to_string(n));
    AnimationManager::Restart(m_anis, "open");
    // The tag is zeroed before Close, so that StopCloseDelay, reached through OnClose, does not
    // try to stop the timer that is just firing.
    m_closeTag = TimeTools::DelayPlayFunction(CloseDelay, [this] {
        m_closeTag = 0;
        UIManager::Instance().Close(AssetsName());
    });
}

// Zero means nothing is pending, which makes repeated calls harmless.
void UIExpeditionInstanceSpring::StopCloseDelay() {
    if (m_closeTag == 0) return;
    TimeTools::StopDelayPlayFunc(m_closeTag);
    m_closeTag = 0;
}

// An advert that did not succeed changes nothing, so the claim controls stay up for another
// choice.
void UIExpeditionInstanceSpring::OnVideoEnd(bool isOk, const std::any&) {
    if (isOk) ClaimReward(DOT_ClaimWay::Video);
}

// Records the spending and then claims; no diamonds are deducted here. The DelItem record
// therefore precedes the ExpeditionSpring one that ClaimReward sends.
void UIExpeditionInstanceSpring::OnPurchasedByDiamondCallBack(bool success, const std::any&) {
    if (!success) return;
    SDKHelper::Instance().Dot(DotID::DelItem,
                              {ItemIds::Diamond, CommonData::Current().ExpeditionSpringGemCost, DotID::ExpeditionSpring});
    ClaimReward(DOT_ClaimWay::Diamond);
}

void UIExpeditionInstanceSpring::ClickSure() { ClaimReward(DOT_ClaimWay::Normal); }

// Leaving takes the free recovery rather than forfeiting it, and the pop-up then closes through
// the same delay. After a claim this does nothing.
void UIExpeditionInstanceSpring::OnClickExit() { ClaimReward(DOT_ClaimWay::Normal); }
