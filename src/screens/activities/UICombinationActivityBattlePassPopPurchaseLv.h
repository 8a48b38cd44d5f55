#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/OrderedMap.h"
#include "ui/AnimationManager.h"
#include "ui/HotFix/BaseUI.h"
#include "screens/activities/PassPopRewardList.h"
#include "ui/core/ScreenRegistration.h"

struct ActivityPassRewardConfig;
namespace NuvoFramework::Persistent {
class ZarnetCombinationActivity;
}

/// Buys levels of a combination activity's pass with diamonds: the player picks the level
/// to reach with minus, plus or the number typed, sees the price and the rewards of the
/// levels bought, and pays. Opened with [activity, callback or nothing]; the callback runs
/// once when it closes.
class UICombinationActivityBattlePassPopPurchaseLv : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path =
        "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityBattlePassPopPurchaseLv";
    static constexpr const char* BuyDiamondPath = "Prefabs/UI/Shop/Canvas_BuyDiamond";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity;
    const ActivityPassRewardConfig* activityPassRewardLevelConfig = nullptr;
    std::function<void()> callBack;
    int curlv = 0;
    int curSelectedLv = 0;
    int maxLv = 0;
    /// The rewards of the levels to buy, item id to count in the order met.
    NuvoFramework::OrderedMap<int, int> rewardsUIList;
    bool inAni = false;

    engine::Ref<engine::Text> text_CurLv;
    engine::Ref<engine::UiRect> recTrans_Roll;
    std::array<engine::Ref<engine::Text>, 3> text_RollLv;
    engine::Ref<engine::Button> button_Minus;
    engine::Ref<engine::Button> button_Plus;
    engine::Ref<engine::InputField> input_Num;
    engine::Ref<engine::Button> button_Purchase;
    engine::Ref<engine::Text> text_Price;
    PassPopRewardList rewards;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Refresh();
    void OnClickMinus();
    void OnClickPlus();
    void OnInputChanged(std::string text);
    void OnClickPurchase();
    void OnClickClose();

private:
    /// Moves the selection to `level`, rolling the levels up or down.
    void Select(int level);
    void RollEnd();
    void RefreshRewards();

    /// The roll's tweens; the first two end a roll.
    AnimationManager::Anims rollAnims;
};
