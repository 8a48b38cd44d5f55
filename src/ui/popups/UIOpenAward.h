#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/items/ItemManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AD_Placement.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComItemIcon.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/widgets/ExObj/ExObjComBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The reward box: shows what one reward yields and lets the player claim it once, or
/// twice after an advert or for diamonds. Every claim closes the box and hands the shown
/// rewards to the award flow. `Open` follows each showing; the award flow passes its
/// arguments with the showing instead: [0] id, [1] count, [2] [3] [4] the three
/// `CallBack`s, [5] `AD_Placement`, [6] split, [7] save.
class UIOpenAward : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/ComOpenAward/Canvas_OpenAward";
    using Dic = ItemManager::ItemCountDic;
    using CallBack = ItemManager::AwardCallback;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    Dic awardDic;
    std::vector<int> keySort;
    CallBack oneCallBack;
    CallBack twoCallBack;
    CallBack congratObtaingCallBack;
    AD_Placement ad_Placement = AD_Placement::None;
    bool isSave = true;
    engine::Ref<engine::Text> text_Name;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_Image_Bg2;
    engine::Ref<engine::Image> image_Bg2;
    engine::Ref<RondixVerticalRect> loop_ItemList;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    std::unique_ptr<ExObjComBtn01> exObj_Button_ReceiveRewards;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Open(int aID, int aNum, CallBack aOneCallBack, CallBack aTwoCallBack, CallBack aCongratObtaingCallBack,
              AD_Placement aAd_Placement, bool isSplit, bool aIsSave);
    void OnClickOneGet();
    void OnLookEnd(bool isOk, const std::any& extra);
    void OnPurchasedByDiamondCallBack(bool success, const std::any& arg);

private:
    void SetButtonsUsable(bool usable);
    void ShowContents(int aID, int aNum);
    void FitBackground();
    /// Closes the box, then pays out its rewards `multiplier` times over.
    void Claim(int multiplier, const CallBack& after);
};
