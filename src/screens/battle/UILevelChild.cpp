/*
 * Runs the chapter page: one selected stage with its picture, story and rewards, plus the buttons
 * to start or sweep it. OnShow selects a stage from MainLevelManager, and the arrows select
 * through SetChapterOrLevel; both then call OnRefreshCapter for the cells and OnRefresh for the
 * stage. OnRefresh looks up `config`, which RefreshSweep reads to choose a sweep button, so the
 * lookup has to come first. Ticket, advert, diamond and stamina sweeps all end in OpenSweep. The
 * number of advert sweeps left lives in FuncRecordManager, and leftVideoSweepCount is a copy to be
 * read again after each change.
 */
#include "screens/battle/UILevelChild.h"

#include <fmt/format.h>

#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "config/Configs.h"
#include "config/SoldierConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/IconSprites.h"
#include "data/account/OpenFuncManager.h"
#include "data/RemoteValue.h"
#include "data/progression/MainLevelManager.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "framework/GameException.h"
#include "framework/Log.h"
#include "screens/battle/ElementLevelSelectItem.h"
#include "screens/battle/UIMoppingUpResult.h"
#include "ui/cells/ElementVertocalItem.h"
#include "ui/core/EngineHelper.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

// Shown when the current stage is EndLevel, where there is nothing to start.
constexpr int LangEndOfContent = 168;
// Shown when the sweep button is tapped before its feature is open.
constexpr int LangSweepsLocked = 139;
constexpr int LangUnlockAfter = 118;
// Looked up below the advert widget as well as the diamond one, so both need this node to show the
// count.
constexpr const char* LeftVideoSweepPath = "LC_500239/Text_LeftVideoSweep";

template <class T>
void Shown(const engine::Ref<T>& part, bool on) {
    ExComParts::Show(part, on);
}

// Looks at the part's own flag only, so a part under a hidden parent still counts as showing.
bool Showing(engine::Component* part) { return part && part->gameObject()->IsActiveSelf(); }

/// A screen that cannot open is only logged, so a tap never takes the page down.
void OpenScreen(const std::string& path, const ShowArgs& args = {}) {
    UIManager::Instance().ShowOrLog(path, "UILevelChild", args);
}

/// The stage's stamina price as the battle charges it, a remote override included.
int StageCost(int stageId) {
    // An id without a row costs 0.
    const StageConfig* row = Formula::GetConfig(Configs::StageConfigDict(), stageId);
    return row ? row->Cost : 0;
}

}  // namespace

// Takes the ticket listener back if the page dies while open; ListenTickets does nothing when it
// is not registered.
UILevelChild::~UILevelChild() { ListenTickets(false); }

std::map<int, std::vector<StageConfig*>>& UILevelChild::sStagePharseData() {
    return MainLevelManager::Instance().StagePharsedData;
}

void UILevelChild::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Normal;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

void UILevelChild::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    auto child = [root](const char* path) { return ExComParts::ChildRect(root, path); };
    recTrans_Max = child("_Max");
    image_StageIcon_BG = ExComParts::Child<engine::Image>(root, "_Max/StageIcon_BG");
    image_Unlock = ExComParts::Child<engine::Image>(root, "_Unlock");
    image_ChapterBG = ExComParts::Child<engine::Image>(root, "_Unlock/Image_ChapterBG");
    image_ChapterBOSSBG = ExComParts::Child<engine::Image>(root, "_Unlock/Image_ChapterBOSSBG");
    image_ChapterBOSS = ExComParts::Child<engine::Image>(root, "_Unlock/Image_ChapterBOSSBG/Image_ChapterBOSS");
    image_ChapterBOSSHint = ExComParts::Child<engine::Image>(root, "_Unlock/Image_ChapterBOSSHint");
    loop_AwardList = ExComParts::Child<RondixHorizontalRect>(root, "_Unlock/AwardList");
    text_ChapterName = ExComParts::Child<engine::Text>(root, "_Unlock/Text_ChapterName");
    text_ChapterNum = ExComParts::Child<engine::Text>(root, "_Unlock/Text_ChapterNum");
    text_ChapterStory = ExComParts::Child<engine::Text>(root, "_Unlock/Text_ChapterStory");
    button_Left = ExComParts::Child<engine::Button>(root, "_Unlock/Left");
    button_Right = ExComParts::Child<engine::Button>(root, "_Unlock/Right");
    loop_List = ExComParts::Child<RondixHorizontalRect>(root, "_Unlock/List");
    // The toggle group sits on the same node as the list and is handed to its cells in OnAwake.
    toggleGroup = ExComParts::Child<engine::ToggleGroup>(root, "_Unlock/List");
    text_UnlockDes = ExComParts::Child<engine::Text>(root, "_Unlock/_UnlockDes");
    text_LC_500236 = ExComParts::Child<engine::Text>(root, "_Unlock/LC_500236");
    text_LC_500238 = ExComParts::Child<engine::Text>(root, "_Unlock/LC_500238");
    button_Return = ExComParts::Child<engine::Button>(root, "_Unlock/Button_Return");
    recTrans_Node_Power = child("_Unlock/_Node_Power");
    text_AllPower = ExComParts::Child<engine::Text>(root, "_Unlock/_Node_Power/Text_AllPower");
    recTrans_btn = child("btn");
    button_Sweeps = ExComParts::Child<engine::Button>(root, "btn/Sweeps");
    recTrans_UnlockSweeps = child("btn/Sweeps/_UnlockSweeps");
    image_Sweeps = ExComParts::Child<engine::Image>(root, "btn/Sweeps/_UnlockSweeps/Image_Sweeps");
    text_SweepCost = ExComParts::Child<engine::Text>(root, "btn/Sweeps/_UnlockSweeps/Text_SweepCost");
    recTrans_LockSweeps = child("btn/Sweeps/_LockSweeps");
    button_SweepByPhysical = ExComParts::Child<engine::Button>(root, "btn/Button_SweepByPhysical");
    text_PhysicalCost = ExComParts::Child<engine::Text>(root, "btn/Button_SweepByPhysical/Text_PhysicalCost");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, "btn/ExCom_DiamondBtn");
    exCom_VideoBtn01 = ExComParts::Wrap<ExComVideoBtn01>(root, "btn/ExCom_VideoBtn01");
    recTrans_RectStart = child("btn/_RectStart");
    button_PowerUpAds = ExComParts::Child<engine::Button>(root, "btn/_RectStart/Button_PowerUpAds");
    // The same node as button_PowerUpAds: one reference is for the tap, this one for the picture
    // set by language.
    image_PowerUpAds = ExComParts::Child<engine::Image>(root, "btn/_RectStart/Button_PowerUpAds");
    button_StartLevel = ExComParts::Child<engine::Button>(root, "btn/_RectStart/StartLevel");
    text_StartLevelCost = ExComParts::Child<engine::Text>(root, "btn/_RectStart/StartLevel/Text_StartLevelCost");
    // Missing nodes are only logged and the page carries on, so later code tests references such
    // as loop_List before using them.
    if (!loop_List || !loop_AwardList || !button_StartLevel || !exCom_DiamondBtn || !exCom_VideoBtn01)
        Log::Error(std::string(Path) + ": the template lacks a node the page needs", LogColor::red);
}

void UILevelChild::OnAwake() {
    auto bind = [this](const engine::Ref<engine::Button>& button, void (UILevelChild::*handler)()) {
        if (button) button->onClick().AddListener(this, handler);
    };
    bind(button_StartLevel, &UILevelChild::OnClickStartButton);
    bind(button_Sweeps, &UILevelChild::OnClickSweepsButton);
    bind(button_SweepByPhysical, &UILevelChild::OnClickSweepByPhysicalButton);
    bind(button_Left, &UILevelChild::OnClickLeft);
    bind(button_Right, &UILevelChild::OnClickRight);
    bind(button_PowerUpAds, &UILevelChild::OnClickPowerUp);

    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementLevelSelectItem>();
            cell->levelChildui = this;
            // The cells share one group as well as the owner.
            cell->toggleGroup = toggleGroup;
            return cell;
        };
    if (loop_AwardList && loop_AwardList->templateSource)
        loop_AwardList->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementVertocalItem>();
            // The reward cell knows nothing of the page: it calls back with its row, and
            // OnRefreshReward fills it from rewardRows_.
            cell->refreshItem = [this](ElementVertocalItem* c, int row) { OnRefreshReward(c, row); };
            return cell;
        };
    // Bound here once, since adding and removing use the same listener. Until then ListenTickets
    // returns without doing anything.
    ticketListener_ = ItemManager::ItemListener::Bind(this, &UILevelChild::RefreshSweep);
    // The last chapter in the table only marks the end and gets no page: with 3 chapters this is
    // 2, and the right arrow stops there. It is worked out once, so the stage data must be loaded
    // before the page awakes.
    chaterMax = static_cast<int>(sStagePharseData().size()) - 1;
}

void UILevelChild::OnShow(const ShowArgs&) {
    // OnClickStartButton turns this button off when a battle starts, so each show has to turn it
    // on again.
    if (button_StartLevel) button_StartLevel->SetInteractable(true);
    if (button_Sweeps) button_Sweeps->SetInteractable(true);
    leftVideoSweepCount = FuncRecordManager::Instance().GetFuncNum(funcName);

    const CommonData& common = CommonData::Current();
    // The first callback reports how the advert ended and leads to VideoEnd. The second tells
    // whether the widget is shown and whether its adverts are used up, which decides if the
    // diamond button takes its place.
    if (exCom_VideoBtn01)
        exCom_VideoBtn01->SetExCom(
            AD_Placement::LookVideoBuySweeps, [this](bool ok, const std::any& extra) { VideoEnd(ok, extra); }, {},
            nullptr, [this](bool shown, bool usedUp) { OnVideoActiveChanged(shown, usedUp); });
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            common.SkipAdsDiamondCost,
            [this](bool success, const std::any& arg) { OnPurchasedByDiamondCallBack(success, arg); }, {}, true);

    MainLevelManager& levels = MainLevelManager::Instance();
    config = levels.curStageConfig;
    // A current stage past CanComplentEndLevel is not shown; the page falls back to that last
    // stage.
    if (levels.CurStage() > levels.CanComplentEndLevel) config = levels.GetStageConfig(levels.CanComplentEndLevel);
    // Chapter and index are what OnRefresh uses to look the row up again. Without a row they keep
    // their earlier values.
    if (config) {
        CurSelectedChapter = config->Chapter;
        curSelectedIndex_ = levels.GetChapterIndex(config->ID);
    }

    const bool hidePowerUp = RemoteValue::Bool("IsHidePowerUpAdsFunc", common.IsHidePowerUpAdsFunc);
    // The button needs both: not hidden by the setting, and its feature open.
    Shown(button_PowerUpAds, !hidePowerUp && OpenFuncManager::Instance().IsFuncOpen(PowerUpFuncID));

    OnRefreshCapter();
    OnRefresh();
    // Listening starts after OnRefresh, so a change in tickets finds `config` already looked up.
    ListenTickets(true);

    // A sweep paid by advert or diamonds and left unclaimed by a quit is offered again.
    const auto* sweep = UIManager::Instance().GetUIByName(MoppingUpResultPath);
    // Skipped while the result screen is already up, so a sweep being shown is not opened a second
    // time.
    if (const auto paid = UIMoppingUpResult::PendingPaidSweep(); paid && !(sweep && sweep->IsShowing())) OpenSweep(*paid);

    IconSprites::SetByLang(image_StageIcon_BG.get(), "BG_LevelOP");
    IconSprites::SetByLang(image_Unlock.get(), "BG_LevelOP");
    IconSprites::SetByLang(image_ChapterBOSSHint.get(), "Hint_LevelOP");
    IconSprites::SetByLang(image_Sweeps.get(), "Common_icon_Ticket1");
    IconSprites::SetByLang(image_PowerUpAds.get(), "Img_PowerUpAds003");
}

// Closes both payment widgets and stops following tickets, so a closed page no longer redraws its
// sweep buttons; the next show sets all of this up again.
void UILevelChild::OnClose() {
    if (exCom_VideoBtn01) exCom_VideoBtn01->CloseExCom();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    ListenTickets(false);
}

// Adds or removes the ticket listener. listening_ makes repeated calls harmless, so two shows in a
// row register it once.
void UILevelChild::ListenTickets(bool on) {
    if (on == listening_ || !ticketListener_.fn) return;
    // During shutdown the item manager may already be gone, and asking for Instance would be wrong
    // just to remove a listener.
    if (!on && !ItemManager::HasInstance()) return;
    if (on)
        ItemManager::Instance().AddItemListener(ItemManager::SWEEPS, ticketListener_);
    else
        ItemManager::Instance().RemoveItemListener(ItemManager::SWEEPS, ticketListener_);
    listening_ = on;
}

void UILevelChild::OnVideoActiveChanged(bool, bool switchToDiamond) {
    // The diamond button replaces the advert one when the widget asks for it, but stays hidden
    // while the ticket button is up, so the two are not offered together.
    const bool diamond = switchToDiamond && !TicketSweepShowing();
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetActive(diamond);
    if (diamond && exCom_DiamondBtn) ShowLeftVideoSweep(exCom_DiamondBtn->recTrans.get());
}

bool UILevelChild::TicketSweepShowing() const { return Showing(button_Sweeps.get()); }

// Writes the sweeps left against the maximum: 2 left of 5 reads "2/5". A widget without the label
// is left as it is.
void UILevelChild::ShowLeftVideoSweep(engine::UiRect* widget) {
    auto* text = ExComParts::Child<engine::Text>(widget, LeftVideoSweepPath);
    if (text) text->SetText(fmt::format("{0}/{1}", leftVideoSweepCount, CommonData::Current().VideoBuySweepsMax));
}

void UILevelChild::OnRefresh() {
    FuncRecordManager& days = FuncRecordManager::Instance();
    // Refills the count of advert sweeps when the record says so, then saves the mark. The copy is
    // read again at once because RefreshSweep below decides by it.
    if (days.IsOneOpenFunc(funcName)) {
        days.SetFuncNum(funcName, CommonData::Current().VideoBuySweepsMax);
        days.SaveOneOpenFunc(funcName, -2);
        leftVideoSweepCount = days.GetFuncNum(funcName);
    }

    MainLevelManager& levels = MainLevelManager::Instance();
    // Chapter and index are turned into a row anew on each refresh. If there is none, `config` is
    // null, the widgets stay as they were, and RefreshSweep also returns early.
    config = levels.GetChapterIndexConfig(CurSelectedChapter, curSelectedIndex_);
    if (!config) {
        Log::Error("UILevelChild: no stage at chapter " + std::to_string(CurSelectedChapter) + " index " +
                       std::to_string(curSelectedIndex_),
                   LogColor::red);
        return;
    }
    const int stage = config->ID;
    const bool complete = levels.IsLevelComplete(stage);
    const bool unlocked = levels.IsLevelUnlocked(stage);
    // The limit itself still counts as shown; only ids above it are held back.
    const bool shown = stage <= CommonData::Current().MaxLevelItemDisplay;

    // Start is offered only for a stage that is unlocked, within the limit and not yet beaten.
    Shown(recTrans_RectStart, unlocked && shown && !complete);
    // Needs `config` from above. The two arguments are there for the ticket listener and are
    // ignored.
    RefreshSweep(0, 0);

    if (text_StartLevelCost) text_StartLevelCost->SetText(Formula::FormatNumber(StageCost(stage)));
    if (image_ChapterBG) image_ChapterBG->SetSprite(IconSprites::Get(config->Icon));
    if (text_AllPower) text_AllPower->SetText(Formula::FormatNumber(config->ReBattlePower));

    if (text_UnlockDes) {
        const StageConfig* before = nullptr;
        if (!(unlocked && shown)) {
            // The stage before is the previous row of the whole table, so the first stage of a
            // chapter names the last one of the chapter before. Starting at 1 keeps rows[i - 1] in
            // range and leaves the very first row without a hint.
            const auto& rows = Configs::StageConfigList();
            for (std::size_t i = 1; i < rows.size(); ++i)
                if (rows[i] && rows[i]->ID == stage) before = rows[i - 1];
        }
        Shown(text_UnlockDes, before != nullptr);
        if (before) text_UnlockDes->SetText(Formula::FormatLanguage(LangUnlockAfter, Formula::GetLanguage(before->StageName)));
    }

    Shown(text_LC_500238, !shown);
    Shown(recTrans_btn, shown);
    // Beyond the limit text_LC_500238 takes the place of the hint, so this has to come after the
    // hint was switched on above.
    if (!shown) Shown(text_UnlockDes, false);

    OnRefreLeftOrRightArrow();

    if (text_ChapterName) text_ChapterName->SetText(Formula::GetLanguage(config->Name));
    // Padded to two digits, so chapter 3 reads "03".
    if (text_ChapterNum) text_ChapterNum->SetText(fmt::format("{:02}", levels.GetChapterID(stage)));
    if (text_ChapterStory) text_ChapterStory->SetText(Formula::GetLanguage(config->Des));

    // Copied before the list is filled, because each reward cell reads its row from rewardRows_ by
    // index.
    rewardRows_.assign(config->Reward.begin(), config->Reward.end());
    if (loop_AwardList) {
        // Rebuilt on every refresh, whatever the count, since two stages can have equally many but
        // different rewards.
        loop_AwardList->ClearCells();
        loop_AwardList->totalCount = static_cast<int>(rewardRows_.size());
        loop_AwardList->RefillCells(0);
    }

    // Hidden first, so a stage without a boss id does not keep the hint of the stage shown before.
    Shown(image_ChapterBOSSHint, false);
    if (config->StageExhibitionBOSS != 0) {
        const SoldierConfig* boss = Formula::GetConfig(Configs::SoldierConfigDict(), config->StageExhibitionBOSS);
        if (image_ChapterBOSS && boss) image_ChapterBOSS->SetSprite(IconSprites::Get(boss->Icon));
        // Stages are compared by id. The current stage is not beaten yet, so it counts as unbeaten
        // together with all later ones.
        const bool unbeaten = config->IsBossLevel == 1 && stage >= levels.CurStage();
        Shown(image_ChapterBOSSHint, unbeaten);
        // Black hides the boss's features until it is beaten. White has to be set back explicitly,
        // as the same image serves the next stage.
        if (image_ChapterBOSS) image_ChapterBOSS->SetColor(unbeaten ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    }
}

// Shows at most one way to sweep, in a fixed order: the locked ticket button if the feature is
// closed, tickets if there are enough, adverts if some are left, and stamina last. With a ticket
// cost of 2, 1 ticket and 3 adverts left, the advert widget shows, given its feature is open; with
// no adverts left, it is the stamina button. It also runs as the ticket listener, so it redraws
// when the number of tickets changes.
void UILevelChild::RefreshSweep(int, int) {
    if (!config) return;
    MainLevelManager& levels = MainLevelManager::Instance();
    const CommonData& common = CommonData::Current();
    const int stage = config->ID;
    // A completed stage can no longer be swept, except CanComplentEndLevel, which keeps its
    // buttons after completion.
    const bool done = levels.IsLevelComplete(stage) && stage != levels.CanComplentEndLevel;
    Shown(text_LC_500236, done);

    auto hideAll = [this] {
        Shown(button_Sweeps, false);
        if (exCom_VideoBtn01) ExComParts::Show(exCom_VideoBtn01->recTrans, false);
        if (exCom_DiamondBtn) exCom_DiamondBtn->SetActive(false);
        Shown(button_SweepByPhysical, false);
    };
    // Everything goes off first, so each branch below only has to switch on its own button.
    hideAll();
    if (!levels.IsLevelUnlocked(stage) || done) return;

    auto ticketButton = [this](bool open) {
        // Must be on before the advert widget is switched off below, because OnVideoActiveChanged
        // looks at this button to decide about diamonds.
        Shown(button_Sweeps, true);
        Shown(recTrans_LockSweeps, !open);
        Shown(recTrans_UnlockSweeps, open);
        // The advert widget stays hidden; its callback keeps the diamond one hidden too.
        if (exCom_VideoBtn01) exCom_VideoBtn01->SetActive(false);
    };
    // A closed feature still shows the button, with its lock; a tap on it then gives the message
    // from OnClickSweepsButton.
    if (!OpenFuncManager::Instance().IsFuncOpen(SweepsFuncID)) {
        ticketButton(false);
        return;
    }
    if (ItemManager::Instance().Item().Item(ItemManager::SWEEPS) >= common.SweepsCost) {
        ticketButton(true);
        return;
    }
    if (OpenFuncManager::Instance().IsFuncOpen(VideoSweepsFuncID) && leftVideoSweepCount >= 1) {
        // If the widget then reports its adverts as used up, OnVideoActiveChanged brings in the
        // diamond button.
        if (exCom_VideoBtn01) {
            exCom_VideoBtn01->SetActive(true);
            ShowLeftVideoSweep(exCom_VideoBtn01->recTrans.get());
        }
        return;
    }
    Shown(button_SweepByPhysical, true);
    if (text_PhysicalCost) text_PhysicalCost->SetText(std::to_string(common.SweepsByPhysicalCost));
}

void UILevelChild::OnRefreshCapter() {
    if (!loop_List) return;
    const auto& chapters = sStagePharseData();
    const auto found = chapters.find(CurSelectedChapter);
    const int n = found == chapters.end() ? 0 : static_cast<int>(found->second.size());
    // Equally many stages only need a redraw of the cells; another number needs the list rebuilt.
    // A chapter that is not in the map gives 0 and an empty list.
    if (loop_List->totalCount == n) {
        loop_List->RefreshCells();
        return;
    }
    loop_List->ClearCells();
    loop_List->totalCount = n;
    loop_List->RefillCells(0);
}

void UILevelChild::OnRefreLeftOrRightArrow() {
    // A true last argument keeps the normal colours and false turns the arrow gray, here on the
    // first page and, below, on the last.
    if (button_Left) CSExtention::SetGray<engine::Graphic>(button_Left->gameObject(), CurSelectedChapter != 1);
    if (button_Right) CSExtention::SetGray<engine::Graphic>(button_Right->gameObject(), CurSelectedChapter < chaterMax);
}

void UILevelChild::OnRefreshReward(ElementVertocalItem* cell, int index) {
    // A row outside the current rewards is ignored, which keeps the index below in range.
    if (!cell || index < 0 || index >= static_cast<int>(rewardRows_.size())) return;
    const auto& [id, count] = rewardRows_[static_cast<std::size_t>(index)];
    if (cell->exCom_ItemIcon) cell->exCom_ItemIcon->SetExCom(id, nullptr, false);
    if (cell->text_Num) cell->text_Num->SetText(Formula::FormatNumber(count));
}

// Switches the page to a chapter. The chapter being played opens on its current stage, any other
// on its first stage, index 0.
void UILevelChild::SetChapterOrLevel(int chapter) {
    CurSelectedChapter = chapter;
    const MainLevelManager& levels = MainLevelManager::Instance();
    curSelectedIndex_ = chapter == levels.curChapter ? levels.curIndex : 0;
    OnRefreshCapter();
    OnRefresh();
}

void UILevelChild::OnClickLeft() {
    if (CurSelectedChapter != 1) SetChapterOrLevel(CurSelectedChapter - 1);
}

void UILevelChild::OnClickRight() {
    // chaterMax is the last page, so no tap leads to the end marker's chapter.
    if (CurSelectedChapter >= chaterMax) return;
    SetChapterOrLevel(CurSelectedChapter + 1);
    // With equally many stages the cells were only redrawn, so the row is moved back to its first
    // cell here.
    if (loop_List) loop_List->SrollToCell(0, 0);
}

// More than a test: it records the chosen stage and, when it refuses, shows the reason itself, so
// callers just return. It works on the current stage, not on the one selected on the page.
bool UILevelChild::CheckCanStart() {
    MainLevelManager& levels = MainLevelManager::Instance();
    const int stage = levels.CurStage();
    if (stage == levels.EndLevel) {
        ExComHitMessage::Hit(LangEndOfContent);
        return false;
    }
    // Set before the stamina test, so it holds the current stage even if that test fails.
    levels.choosedLevelID = stage;
    if (ItemManager::Instance().Physical() < StageCost(stage)) {
        OpenScreen(BuyPhyPath);
        return false;
    }
    return true;
}

void UILevelChild::OnClickStartButton() {
    if (!CheckCanStart()) return;
    // Turned off at once so that a second tap cannot start the battle again; the next OnShow turns
    // it back on.
    if (button_StartLevel) button_StartLevel->SetInteractable(false);
    UIManager::Instance().CloseAll(false, false, false);
    // CheckCanStart has just written this id, so the battle gets the very stage whose price was
    // tested.
    const int stage = MainLevelManager::Instance().choosedLevelID;
    SGameManager::Instance().Install(BattleLevelData::CreateMainBattleBattleLevelData(stage, nullptr, nullptr, nullptr, nullptr),
                                     BattleTP::MainBattle);
}

void UILevelChild::OnClickPowerUp() {
    // The offer opens only if the battle itself could start; otherwise CheckCanStart has already
    // told the player why not.
    if (CheckCanStart()) OpenScreen(PowerUpAdsPath);
}

// Opens the result screen with two arguments: whether stamina pays, and the way of paying. Both
// must match what that screen reads.
void UILevelChild::OpenSweep(SweepsPayTP pay) {
    OpenScreen(MoppingUpResultPath, ShowArgs{pay == SweepsPayTP::Physical, pay});
}

void UILevelChild::OnClickSweepsButton() {
    // Tested again here because the button is also visible, with its lock, while the feature is
    // closed.
    if (!OpenFuncManager::Instance().IsFuncOpen(SweepsFuncID)) {
        ExComHitMessage::Hit(LangSweepsLocked);
        return;
    }
    // Having exactly the cost is enough. Nothing is deducted here, only the result screen is
    // opened.
    if (ItemManager::Instance().Item().Item(ItemManager::SWEEPS) < CommonData::Current().SweepsCost) {
        ExComHitMessage::HitItemLess(ItemManager::SWEEPS);
        return;
    }
    OpenSweep(SweepsPayTP::Ticket);
}

void UILevelChild::OnClickSweepByPhysicalButton() {
    if (ItemManager::Instance().Physical() < CommonData::Current().SweepsByPhysicalCost) {
        ExComHitMessage::HitItemLess(ItemManager::PHYSICAL);
        return;
    }
    OpenSweep(SweepsPayTP::Physical);
}

// Common end of a sweep paid by advert or by diamonds. Both take one from the same count, so a
// diamond sweep also uses up an advert sweep.
void UILevelChild::VideoSweepDone(SweepsPayTP pay) {
    OpenSweep(pay);
    FuncRecordManager& days = FuncRecordManager::Instance();
    days.AddFuncNum(funcName, -1);
    leftVideoSweepCount = days.GetFuncNum(funcName);
    // Redraws with the new count: when it falls from 1 to 0, the advert branch no longer applies
    // and, with too few tickets, the stamina button takes over.
    RefreshSweep(0, 0);
}

void UILevelChild::VideoEnd(bool ok, const std::any&) {
    // An advert that did not finish successfully changes nothing, and the count stays as it was.
    if (ok) VideoSweepDone(SweepsPayTP::Video);
}

void UILevelChild::OnPurchasedByDiamondCallBack(bool success, const std::any&) {
    // A failed purchase likewise opens no sweep and costs no count.
    if (success) VideoSweepDone(SweepsPayTP::Diamond);
}

void UILevelChild::OnClickExit() { UIManager::Instance().Close(Path, false, true); }
