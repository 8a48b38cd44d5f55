#pragma once
#include <string>
#include <vector>

#include "data/items/ItemManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixHorizontalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The last step of every award flow: lists what was granted, credits it when asked
/// (silently), and on closing tells the item listeners and flies currency icons to the
/// top bar. `Open` follows each showing; the award flow passes its arguments with the
/// showing instead: [0] the rewards, [1] `CallBackFn` on close, [2] count,
/// [3] save, [4] split.
class UICongratObtaining : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/ComOpenAward/Canvas_CongratObtaining";
    using Dic = ItemManager::ItemCountDic;
    using CallBackFn = ItemManager::AwardCallback;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    Dic awardDic;
    CallBackFn CallBack;
    std::vector<int> keySort;
    engine::Ref<RondixHorizontalRect> loop_ItemList;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Open(const Dic& aRewardDic, CallBackFn aCallBack, int aNum, bool aIsSave, bool aisSplit);
    void Open(int aID, int aNum, CallBackFn aCallBack, bool aIsSave);
    void OnClickExit();

private:
    void CreditAndList(bool aIsSave);
};
