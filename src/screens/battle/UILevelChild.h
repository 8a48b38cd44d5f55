#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/StageConfig.h"
#include "data/items/ItemManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "screens/battle/LevelSelectOwner.h"
#include "screens/battle/SweepsPayTP.h"
#include "ui/listview/RondixHorizontalRect.h"
#include "ui/core/ScreenRegistration.h"

class ElementVertocalItem;

/// The main chapters' page: one chapter at a time, its stage cells, the selected stage's
/// picture, texts, rewards and boss, and at the bottom the start, power-up and sweep
/// controls. Only the current stage can be started; stamina is compared here and taken
/// by the victory screen. Main thread only.
class UILevelChild : public NuvoFramework::HotFix::BaseUI, public LevelSelectOwner {
public:
    static constexpr const char* Path = "Prefabs/UI/MainBattle/Canvas_LevelChild";
    static constexpr const char* BuyPhyPath = "Prefabs/UI/Shop/Canvas_BuyPhy";
    static constexpr const char* PowerUpAdsPath = "Prefabs/UI/MainBattle/Canvas_PowerUpAds";
    static constexpr const char* MoppingUpResultPath = "Prefabs/UI/Mopping/Canvas_MoppingUpResult";
    static constexpr int PowerUpFuncID = 128;
    static constexpr int VideoSweepsFuncID = 129;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The chapter shown (from 1); -1 until the first show.
    int CurSelectedChapter = -1;
    /// Chapter shown by the arrows at most: the table's last chapter (the end marker) never is.
    int chaterMax = 0;
    int SweepsFuncID = 101;
    /// The day-record key of the advert sweeps.
    std::string funcName = "VideoBuySweeps";
    int leftVideoSweepCount = 0;
    /// Row of the selected stage; refreshed by every `OnRefresh`.
    StageConfig* config = nullptr;
    /// The level list's group: one stage cell on at a time.
    engine::Ref<engine::ToggleGroup> toggleGroup;

    engine::Ref<engine::UiRect> recTrans_Max;
    engine::Ref<engine::Image> image_StageIcon_BG;
    engine::Ref<engine::Image> image_Unlock;
    engine::Ref<engine::Image> image_ChapterBG;
    engine::Ref<engine::Image> image_ChapterBOSSBG;
    engine::Ref<engine::Image> image_ChapterBOSS;
    engine::Ref<engine::Image> image_ChapterBOSSHint;
    engine::Ref<RondixHorizontalRect> loop_AwardList;
    engine::Ref<engine::Text> text_ChapterName;
    engine::Ref<engine::Text> text_ChapterNum;
    engine::Ref<engine::Text> text_ChapterStory;
    engine::Ref<engine::Button> button_Left;
    engine::Ref<engine::Button> button_Right;
    engine::Ref<RondixHorizontalRect> loop_List;
    engine::Ref<engine::Text> text_UnlockDes;
    engine::Ref<engine::Text> text_LC_500236;
    engine::Ref<engine::Text> text_LC_500238;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::UiRect> recTrans_Node_Power;
    engine::Ref<engine::Text> text_AllPower;
    engine::Ref<engine::UiRect> recTrans_btn;
    engine::Ref<engine::Button> button_Sweeps;
    engine::Ref<engine::UiRect> recTrans_UnlockSweeps;
    engine::Ref<engine::Image> image_Sweeps;
    engine::Ref<engine::Text> text_SweepCost;
    engine::Ref<engine::UiRect> recTrans_LockSweeps;
    engine::Ref<engine::Button> button_SweepByPhysical;
    engine::Ref<engine::Text> text_PhysicalCost;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;
    engine::Ref<engine::UiRect> recTrans_RectStart;
    engine::Ref<engine::Button> button_PowerUpAds;
    engine::Ref<engine::Image> image_PowerUpAds;
    engine::Ref<engine::Button> button_StartLevel;
    engine::Ref<engine::Text> text_StartLevelCost;

    ~UILevelChild() override;

    void FindMember() override;
    void OnAwake() override;
    /// Its arguments are ignored: every show goes back to the current stage.
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    int SelectedChapter() const override { return CurSelectedChapter; }
    /// The 0-based stage selected within the chapter.
    int CurSelectedIndex() const override { return curSelectedIndex_; }
    /// Stores the index and redraws the selected stage; the level cells call it when turned on.
    void SetCurSelectedIndex(int index) override {
        curSelectedIndex_ = index;
        OnRefresh();
    }

    /// Chapter to its stage rows in order: the main levels' own grouping.
    static std::map<int, std::vector<StageConfig*>>& sStagePharseData();

    /// Redraws everything that depends on the selected stage.
    virtual void OnRefresh();
    void OnRefreshCapter();
    /// Also the change listener of the sweep tickets, whose arguments it ignores.
    void RefreshSweep(int id, int delta);
    void OnRefreLeftOrRightArrow();
    void OnRefreshReward(ElementVertocalItem* cell, int index);
    void SetChapterOrLevel(int chapter);

    void OnClickStartButton();
    void OnClickPowerUp();
    void OnClickSweepsButton();
    void OnClickSweepByPhysicalButton();
    void OnClickLeft();
    void OnClickRight();
    void OnClickExit();
    void VideoEnd(bool ok, const std::any& extra);
    void OnPurchasedByDiamondCallBack(bool success, const std::any& arg);
    /// Run by the advert widget whenever it shows or hides itself.
    void OnVideoActiveChanged(bool advertShown, bool switchToDiamond);

private:
    void SetUIType();
    /// Steps shared by the start and the power-up offer; false when the tap stops there.
    bool CheckCanStart();
    /// The advert or diamond sweep went through: one less for today.
    void VideoSweepDone(SweepsPayTP pay);
    void OpenSweep(SweepsPayTP pay);
    bool TicketSweepShowing() const;
    void ShowLeftVideoSweep(engine::UiRect* widget);
    void ListenTickets(bool on);

    int curSelectedIndex_ = 0;
    bool listening_ = false;
    ItemManager::ItemListener::Handler ticketListener_;
    /// The reward preview's rows in dictionary order.
    std::vector<std::pair<int, int>> rewardRows_;
};
