/*
 * Shows an award and pays it out once for a plain claim, or twice after a video or a diamond
 * purchase. OnShow unpacks the arguments for Open, which fills awardDic and sets up the buttons.
 * Each way of claiming ends in Claim, which closes the pop-up and pays that same dictionary, so
 * the list and the payout cannot differ.
 */
#include "ui/popups/UIOpenAward.h"

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "data/CommonData.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "ui/cells/ElementOpenAwardItem.h"
#include "ui/core/EngineHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIOpenAward::FindMember() {
    CurrentUIType() = UIType{};
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
    engine::Transform* root = RootAniTrans();
    text_Name = EngineHelper::GetTheChildNodeComponetScripts<engine::Text>(root, "Image_Bg/Image_Bg4/Text_Name");
    exCom_ItemIcon = ExComParts::Wrap<ExComItemIcon>(root, "Image_Bg/Image_Bg3/ExCom_ItemIcon");
    text_Num = EngineHelper::GetTheChildNodeComponetScripts<engine::Text>(root, "Image_Bg/Image_Bg3/Text_Num");
    recTrans_Image_Bg2 = ExComParts::ChildRect(root, "Image_Bg/_Image_Bg2");
    image_Bg2 = EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(root, "Image_Bg/_Image_Bg2");
    loop_ItemList = EngineHelper::GetTheChildNodeComponetScripts<RondixVerticalRect>(
        root, "Image_Bg/_Image_Bg2/Rondix Vertical Rect_ItemList");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, "Image_Bg/Buttons/ExCom_DiamondBtn");
    exObj_Button_ReceiveRewards = ExComParts::Wrap<ExObjComBtn01>(root, "Image_Bg/Buttons/Button_ReceiveRewards");
    exCom_VideoBtn01 = ExComParts::Wrap<ExComVideoBtn01>(root, "Image_Bg/Buttons/ExCom_VideoBtn01");
    button_Return = EngineHelper::GetTheChildNodeComponetScripts<engine::Button>(root, "Image_Bg/Button_Return");
}

void UIOpenAward::OnAwake() {
    // The list is given the addresses of these two members, so later openings must refill them in
    // place.
    ElementOpenAwardItem::BindList(loop_ItemList.get(), &awardDic, &keySort);
    // Closing the box is a claim too: the reward is never lost by leaving.
    if (exObj_Button_ReceiveRewards && exObj_Button_ReceiveRewards->button_self)
        exObj_Button_ReceiveRewards->button_self->onClick().AddListener(this, &UIOpenAward::OnClickOneGet);
    if (button_Return) button_Return->onClick().AddListener(this, &UIOpenAward::OnClickOneGet);
}

void UIOpenAward::OnShow(const ShowArgs& args) {
    // Set ahead of the argument checks, so the diamond button has its price and callback even when
    // the show carries no arguments.
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            CommonData::Current().SkipAdsDiamondCost,
            [this](bool success, const std::any& arg) { OnPurchasedByDiamondCallBack(success, arg); }, {}, true);
    // An empty list is no error: the contents simply stay as they are.
    if (args.empty()) return;
    const int* id = ShowArg<int>(args, 0);
    const int* num = ShowArg<int>(args, 1);
    const auto* one = ShowArg<CallBack>(args, 2);
    const auto* two = ShowArg<CallBack>(args, 3);
    const auto* congrat = ShowArg<CallBack>(args, 4);
    const auto* placement = ShowArg<AD_Placement>(args, 5);
    const bool* split = ShowArg<bool>(args, 6);
    const bool* save = ShowArg<bool>(args, 7);
    // The arguments go by position and all eight are required. If one is missing or of another
    // type, nothing is opened, so a half-filled award can't be claimed.
    if (!id || !num || !one || !two || !congrat || !placement || !split || !save) {
        Log::Error("UIOpenAward: unexpected show arguments", LogColor::red);
        return;
    }
    Open(*id, *num, *one, *two, *congrat, *placement, *split, *save);
}

// Leaves awardDic, the callbacks and isSave alone on purpose: Claim closes the pop-up first and
// reads some of them afterwards.
void UIOpenAward::OnClose() {
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    if (exCom_VideoBtn01) exCom_VideoBtn01->CloseExCom();
    if (loop_ItemList) loop_ItemList->ClearCells();
}

// Switches every way of claiming together, skipping parts the template lacks.
void UIOpenAward::SetButtonsUsable(bool usable) {
    if (exObj_Button_ReceiveRewards && exObj_Button_ReceiveRewards->button_self)
        exObj_Button_ReceiveRewards->button_self->SetInteractable(usable);
    if (button_Return) button_Return->SetInteractable(usable);
    if (exCom_VideoBtn01) exCom_VideoBtn01->SetEnable(usable);
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetEnable(usable);
}

void UIOpenAward::Open(int aID, int aNum, CallBack aOneCallBack, CallBack aTwoCallBack,
                       CallBack aCongratObtaingCallBack, AD_Placement aAd_Placement, bool isSplit, bool aIsSave) {
    if (exCom_VideoBtn01)
        exCom_VideoBtn01->SetExCom(aAd_Placement, [this](bool ok, const std::any& extra) { OnLookEnd(ok, extra); });
    // Claiming is blocked while the award is being replaced and allowed again once icon, count and
    // name are set.
    SetButtonsUsable(false);
    ad_Placement = aAd_Placement;
    // Without this, the previous award would be paid out along with the new one.
    awardDic.clear();
    oneCallBack = std::move(aOneCallBack);
    twoCallBack = std::move(aTwoCallBack);
    congratObtaingCallBack = std::move(aCongratObtaingCallBack);
    isSave = aIsSave;

    // Ids from CutDropID upwards name drop groups, smaller ones single items.
    const bool isGroup = aID >= ItemManager::CutDropID;
    // A group that is not to be split stays one entry under its own id, with the list hidden, so
    // its contents are not revealed here. A single item takes the other branch whatever isSplit
    // says.
    if (isGroup && !isSplit) {
        ExComParts::Show(recTrans_Image_Bg2, false);
        ExComParts::Show(loop_ItemList, false);
        awardDic.Add(aID, aNum);
    } else {
        ShowContents(aID, aNum);
    }
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(aID);
    if (text_Num) {
        // Only a single group hides its count: one group shows no number, three groups show ×3,
        // and one plain item still shows its 1.
        const bool hidden = aNum == 1 && isGroup;
        ExComParts::Show(text_Num, !hidden);
        if (!hidden) text_Num->SetText("×" + Formula::FormatNumber(aNum));
    }
    if (text_Name) {
        // Just one of the two tables is consulted. An id without a config, or a config whose name
        // is 0, leaves the name empty.
        const DropItemConfig* group = isGroup ? DropItemConfig::GetConfigByID(aID) : nullptr;
        const ItemConfig* item = isGroup ? nullptr : ItemConfig::GetConfigByID(aID);
        const int name = group ? group->Name : item ? item->Name : 0;
        text_Name->SetText(name ? Formula::GetLanguage(name) : std::string());
    }
    SetButtonsUsable(true);
    // Without an ad placement there is no ad to watch and none to skip for diamonds, so both
    // doubling buttons go.
    if (ad_Placement == AD_Placement::None) {
        if (exCom_VideoBtn01) exCom_VideoBtn01->SetActive(false);
        if (exCom_DiamondBtn) exCom_DiamondBtn->SetActive(false);
    } else if (exCom_DiamondBtn) {
        exCom_DiamondBtn->SetActive(true);
    }
}

void UIOpenAward::ShowContents(int aID, int aNum) {
    ExComParts::Show(recTrans_Image_Bg2, true);
    ExComParts::Show(loop_ItemList, true);
    // Draws happen here, once: a double claim pays exactly what is shown.
    ItemManager::Instance().DropItemSplit(aID, aNum, awardDic, false);
    // Must follow the split, since the height depends on how many entries awardDic now holds, and
    // must precede no other change to it.
    FitBackground();
    ElementOpenAwardItem::Refill(loop_ItemList.get(), awardDic, keySort);
}

void UIOpenAward::FitBackground() {
    // Searches inactive children too, so the grid is found even while its object is switched off.
    auto* grid = loop_ItemList ? loop_ItemList->gameObject()->GetComponentInChildren<engine::GridLayoutGroup>(true)
                               : nullptr;
    if (!grid || !recTrans_Image_Bg2) return;
    // With a constraintCount of 4, up to four entries get a background one cell high at unchanged
    // width, and a fifth brings back the image's native size.
    if (static_cast<int>(awardDic.size()) > grid->constraintCount) {
        if (image_Bg2) image_Bg2->SetNativeSize();
    } else {
        recTrans_Image_Bg2->SetSizeOffset({recTrans_Image_Bg2->sizeOffset().x, grid->cellSize.y});
    }
}

// Copies the award and the callback before closing. The callback comes in as a reference to a
// member, and both members would be overwritten if something reopened this pop-up on the way.
void UIOpenAward::Claim(int multiplier, const CallBack& after) {
    const Dic shown = awardDic;
    const CallBack then = after;
    UIManager::Instance().Close(Path);
    ItemManager::Instance().OpenAward(shown, congratObtaingCallBack, multiplier, isSave);
    // The callback gets the amounts as shown, not multiplied, even after a double claim.
    if (then) then(shown);
}

void UIOpenAward::OnClickOneGet() { Claim(1, oneCallBack); }

// A failed or abandoned video changes nothing: the pop-up stays open and the award can still be
// claimed.
void UIOpenAward::OnLookEnd(bool isOk, const std::any&) {
    if (isOk) Claim(2, twoCallBack);
}

// A paid skip counts as a watched video and so doubles the award through the same path. The
// spending is reported only on success, after the claim has run.
void UIOpenAward::OnPurchasedByDiamondCallBack(bool success, const std::any& arg) {
    OnLookEnd(success, arg);
    if (success)
        SDKHelper::Instance().Dot(DotID::DelItem, {101, CommonData::Current().SkipAdsDiamondCost,
                                                   static_cast<int>(DotID::OpenAward)});
}
