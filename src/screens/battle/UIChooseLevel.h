#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/StageConfig.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "framework/MsgManager.h"
#include "screens/battle/LevelSelectOwner.h"
#include "ui/widgets/ExObj/ExObjMoneyBtn.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixHorizontalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The older chapter-by-chapter level selection: one chapter at a time with its row of
/// stage cells, picture and stage name, an enter button with the stamina price, a sweep
/// button and arrows through every chapter of the table. Enter always plays the current
/// stage, the one the cells show as selected. The main menu opens the chapter page
/// instead; nothing in the game opens this screen. Main thread only.
class UIChooseLevel : public NuvoFramework::HotFix::BaseUI, public LevelSelectOwner {
public:
    static constexpr const char* Path = "Prefabs/UI/MainBattle/Canvas_ChooseLevel";
    static constexpr const char* BuyPhyPath = "Prefabs/UI/Shop/Canvas_BuyPhy";
    static constexpr const char* MoppingPopupPath = "Prefabs/UI/Mopping/Canvas_MoppingPopup";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The chapter shown, shared by every instance; -1 until the first show.
    static int& sSelectChapter();
    /// Chapter to its stage rows in order: the main levels' own grouping.
    static std::map<int, std::vector<StageConfig*>>& sStagePharseData();

    int moppingFuncID = 101;
    /// Row of the first stage of the chapter shown; null until a refresh finds it.
    StageConfig* tConfig = nullptr;

    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Button> button_Left;
    engine::Ref<engine::Button> button_Right;
    engine::Ref<engine::UiRect> recTrans_Unlock;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<RondixHorizontalRect> loop_List;
    engine::Ref<engine::Text> text_UnlockDes;
    engine::Ref<engine::UiRect> recTrans_TransfButtons;
    engine::Ref<engine::Button> button_MoppingUP;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::UiRect> recTrans_LockMopping;
    std::unique_ptr<ExObjMoneyBtn> exObj_Enter;
    engine::Ref<engine::Text> text_CompleteDes;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::UiRect> recTrans_Max;

    ~UIChooseLevel() override;

    void FindMember() override;
    void OnAwake() override;
    /// Its arguments are ignored: every show goes back to the current stage's chapter.
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override {}

    int SelectedChapter() const override { return sSelectChapter(); }
    /// The current stage's row when the chapter shown holds it, else -1.
    int CurSelectedIndex() const override;
    /// Only the current stage can be entered, so a pressed cell gives the selection back.
    void SetCurSelectedIndex(int index) override;

    void OnOpenMopping(MsgArgs* msg);
    void OnRefresh();
    void OnRefreLeftOrRightArrow();
    /// `c` × 100 + 99901: the first stage of chapter `c`.
    int GetCurrentSelectLevelID() const;
    /// `changeBG` has no effect.
    void SetChapterOrLevel(int chapter, bool changeBG = false);

    void OnClickEnterButton();
    void OnClickMoppingUP();
    void OnClickLeft();
    void OnClickRight();
    void OnClickExit();

private:
    void SetUIType();
    void SetMoppingOpen(bool open);
    void FillList();
    /// The chapter of the next stage to play; chapter 1 before the main levels start.
    static int CurrentChapter();
    static int ChapterCount() { return static_cast<int>(sStagePharseData().size()); }

    MsgManager::Handler moppingHandler_ = MsgManager::MsgDelegate::Bind(this, &UIChooseLevel::OnOpenMopping);
    bool listening_ = false;
};
