#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "data/offers/GrowPack.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/MsgManager.h"
#include "screens/menu/ExComMianTask.h"
#include "screens/menu/UIMainMenuDock.h"
#include "ui/widgets/ExComCommunityInfoBtn.h"
#include "ui/HotFix/BaseUI.h"

/// The home page behind the tab bar's Board tab, over the community scene: its dock of
/// feature buttons, its fixed buttons each shown, marked and counted down by its
/// feature's rule and opening its feature, the stage-chest bar, the corner backgrounds,
/// and on each showing the chain of pop-ups that announces what is new.
class UIMainMenu : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/MainMenu/Canvas_MainMenu";
    static int RegistSystem(const std::string& className);

    using ButtonGroupType = UIMainMenuDock::ButtonGroupType;
    using ButtonType = UIMainMenuDock::ButtonType;
    using ButtonState = UIMainMenuDock::ButtonState;

    static constexpr int daliyTaskFuncID = 103;
    static constexpr int daliySignFuncID = 102;
    static constexpr int bonusTaskFuncID = 125;
    static constexpr int wantedFuncID = 133;
    static constexpr int growPackFuncID = 135;
    static constexpr int suanmingFincID = 121;
    static constexpr int qihuoFuncID = 120;
    static constexpr int sellWoodsFuncID = 123;
    static constexpr int sellGoodsFuncID = 114;
    static constexpr int sellFragFuncID = 124;
    static constexpr int shopFuncID = 111;
    static constexpr int stageChestFuncID = 131;
    static constexpr int adFreeFuncID = 136;
    static constexpr int logonPackFuncID = 138;
    static constexpr int piggyBankFuncID = 142;
    static constexpr const char* InstancePath = "Prefabs/UI/Common/Canvas_Instance";

    /// A fixed button and the parts its rule drives; any of them may be missing.
    struct FixedButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::UiRect> red;
        engine::Ref<engine::Text> countdown;
        /// Run after `Show` turned the button on or off.
        std::function<void()> changed;
        bool Showing() const;
        void Show(bool on) const;
    };

    UIMainMenuDock dock;
    FixedButton button_Qihuo, button_Suanming, button_Instance;
    FixedButton button_PendingOrder, button_Shop, button_PiggyBank;
    FixedButton button_GrowPack, button_LogonPack, button_AdFree;
    FixedButton button_AdsCharacter, button_AdsWood, button_AdsGoods;
    engine::Ref<engine::Button> button_Set;
    engine::Ref<engine::Button> button_CommunityInfo;
    /// The canvas of "Community", lifted to "Top" while a building screen is open.
    engine::Ref<engine::Canvas> communityCanvas;
    /// The community level seen when a building screen last closed.
    int lastCommunityLevel = 0;
    engine::Ref<engine::UiRect> recTrans_redFreeDiamond;
    /// The stage-chest bar.
    engine::Ref<engine::Button> button_ChestRewardBG;
    engine::Ref<engine::Image> slider_ChestPro;
    engine::Ref<engine::Text> text_ChestName;
    engine::Ref<engine::Text> text_ChestPro;
    engine::Ref<engine::Image> image_ChestReward;
    engine::Ref<engine::UiRect> recTrans_redChest;
    engine::Ref<engine::UiRect> recTrans_Vfx_CommUI002;
    std::unique_ptr<ExComCommunityInfoBtn> exCom_CommunityInfoBtn;
    std::unique_ptr<ExComMianTask> exCom_MianTask;
    /// Seconds gathered toward the next one-second tick.
    float curTime = 0;
    /// The backgrounds of the upper-right, lower-left and upper-left areas.
    engine::Ref<engine::Image> image_UpperRightBg;
    engine::Ref<engine::Image> image_DownLeftBg;
    engine::Ref<engine::Image> image_UpperLeftBg;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    ~UIMainMenu() override;

    /// Applies every button's rule, in a fixed order; fetches pending orders last when none is listed.
    void OnRefreshButtonState();
    /// Gathers the frame's time and runs `OnTick` once a second.
    void OnUpdate();
    /// The countdowns: wood, fragment and goods adverts, the pack timers, the piggy bank.
    void OnTick();
    /// Rebuilds the Activity group from the running combination activities.
    void SetCombinationActivityBtn();
    /// While a building screen lies over the home page.
    bool IsCommunityBtnSortingTop() const;
    /// Argument 0: true as a building screen opens, false as it closes.
    void OnOpenOrCloseBuildUI(MsgArgs* args);
    /// Argument 0: the bought product.
    void OnIAPPurchased(MsgArgs* args);
    void OnClickChest();
    void OnClickCommunityInfo();

    // The pop-up chain, run on each showing; each check hands the next to its pop-up.
    /// True until a chain reaches its last check.
    bool isFirstCheck = true;
    std::set<std::string> hasCheckedPacksDic;
    std::set<std::string> hasCheckedBonusAndAchieve;
    bool isCheckCombinationActivity = false;
    void CheckOpen();
    void CheckPiggBank();
    void CheckGuide(bool goOn);
    void CheckPack();
    void CheckMonthlyCard();
    void CheckSign();
    void CheckCombinationActivity();
    void CheckBonusTask();
    void CheckAchievementTask();
    void CheckUnlockCommunityArea();
    /// Each corner background is opaque while one of its direct children is active; run
    /// whenever a fixed button or a dock group turns on or off.
    void CheckButtonsBg();

    // The rules, one per button or dock item.
    void SetSignItem();
    void SetQihuoBtn();
    void SetSuanmingBtn();
    void SetWoodsBtn();
    void SetGoodsBtn();
    void SetFragBtn(bool shown);
    void SetBonusItem();
    void SetShopBtn();
    void SetLogonPackBtn();
    void SetAdFreeBtn();
    void SetChestBar();
    void SetWantedItem();
    void SetGrowPackBtn();
    void SetAchievementItem();
    void SetPassItems();
    void SetPiggyBankBtn();
    void SetInstanceBtn();
    void SetPendingOrderBtn();

private:
    void SetUIType();
    void SetDaliyTaskButton();
    void OnClickInstance();
    void BindClicks();
    /// Marks the packs of `packs` not seen yet and gives the index of the first, or -1;
    /// unless `whole`, stops at that first one.
    int ScanPacks(const std::vector<std::shared_ptr<GrowPack>>& packs, bool whole);
    void Listen(bool on);
    void SetIconByLang();
    /// For each feature of the wait table closed now, a wait for its `UnlockFunc` that acts once.
    void RegisterUnlockWaits();
    /// Shows or hides an advert button with its in and out tweens.
    void SetSellBtn(const FixedButton& btn, bool can, std::int64_t endTime, const char* in, const char* out);
    std::int64_t LogonPackEnd() const;

    std::optional<engine::HandlerKey> updateKey_;
    std::optional<engine::HandlerKey> instanceShowKey_;
    std::vector<std::pair<int, MsgManager::Handler>> busHandlers_;
    std::vector<std::function<void()>> leaveEvents_;
    std::vector<MsgManager::Handler> unlockWaits_;
};
