/*
 * Runs the hub of the character-fragment instance, where the player browses levels, picks a
 * fragment and starts a battle or a sweep. RefreshLevel is the central redraw: it fills the panes
 * around curDataIdx and then sets the action buttons for the current level. It runs on show, on
 * paging, on level data changes and when the fragment pop-up is left. Free and paid buttons share
 * CheckAndTipCanAction and end in StartChallenge or StartSweep, with isAd telling the two kinds
 * apart. What OnShow arms or subscribes, OnClose has to release.
 */
#include "screens/instances/charfrag/UICharFragInstanceMain.h"

#include <algorithm>
#include <any>
#include <functional>
#include <string>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "config/ComBuffTP.h"
#include "config/CommonBuffConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "data/progression/CharFragInstanceManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "screens/instances/InstanceHubText.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;
using InstanceHubText::Colored;

namespace {

CharFragInstanceManager& Instance() { return CharFragInstanceManager::Instance(); }

constexpr int LangMonthCardCount = 640009;
constexpr int LangRewardCount = 640006;
constexpr int LangDropBuffLine = 640004;
constexpr int LangMonthCardBuff = 640005;
constexpr int LangRoleLevel = 106;
constexpr int LangChooseFrag = 640010;
constexpr int LangNoLineUp = 640011;

/// The monthly card's extra challenges as the table states them: its first row of that
/// buff type, 0 without one.
int MonthCardExtra() {
    // The first matching row wins and later ones are ignored; the cast to int drops any fraction
    // of the value.
    for (const auto& row : CommonBuffConfig::ConfigList())
        if (row->BuffType == static_cast<int>(ComBuffTP::MonthlyCardDailyChallengeAdd))
            return static_cast<int>(row->BuffValue);
    return 0;
}

}  // namespace

void UICharFragInstanceMain::FindMember() {
    InstanceHubParts::SetPopUpType(*this);
    engine::UiRect* root = RootAniTrans();
    // Collects the result of the lookups instead of stopping at the first gap, so whatever exists
    // gets bound and one error line covers the whole template. Members can therefore be null after
    // this method, which is why later code tests them.
    bool whole = true;
    for (int p = 0; p < PaneCount; ++p) {
        Pane& pane = panes[static_cast<std::size_t>(p)];
        // Bind has to come first, because the lookups below start from the root and stage_Lock it
        // fills in.
        const bool head = pane.Bind(root, p);
        engine::UiRect* r = pane.root.get();
        pane.text_UnlockDesc1 = Child<engine::Text>(pane.stage_Lock.get(), "Text_UnlockDesc1");
        pane.text_UnlockDesc2 = Child<engine::Text>(pane.stage_Lock.get(), "Text_UnlockDesc2");
        pane.button_DropBuff = Child<engine::Button>(r, "Image_Bg/Image_Stage_Bg_Mask/Button_DropBuff");
        engine::Transform* drop = ChildRect(r, "Image_Bg/Image_Stage_Bg_Mask/Button_DropBuff");
        pane.text_RewardCount = Child<engine::Text>(drop, "Text_RewardCount");
        pane.dropBuffInfoAnchor = ChildRect(drop, "_DropBuffInfoAnchor");
        pane.fragChoose = ChildRect(r, "Image_Bg/Image_Stage_Bg_Mask/_FragChoose");
        pane.button_Add_AdvancedFrag = Child<engine::Button>(pane.fragChoose.get(), "Button_Add_AdvancedFrag");
        pane.exCom_SelectedFrag = ExComParts::Wrap<ExComItemIcon>(pane.fragChoose.get(), "ExCom_SelectedFrag");
        whole = whole && head && pane.text_UnlockDesc1 && pane.text_UnlockDesc2 && pane.button_DropBuff &&
                pane.text_RewardCount && pane.dropBuffInfoAnchor && pane.fragChoose && pane.button_Add_AdvancedFrag &&
                pane.exCom_SelectedFrag;
    }
    button_Return = Child<engine::Button>(root, "Button_Return");
    text_Timer = Child<engine::Text>(root, "LC_640001/Image_TimerBg/Text_Timer");
    button_Info = Child<engine::Button>(root, "LC_640001/Image_TimerBg/Button_Info");
    arrowLeft = Child<engine::Button>(root, "ContentsRect/_ArrowLeft");
    arrowRight = Child<engine::Button>(root, "ContentsRect/_ArrowRight");
    lc_172 = ChildRect(root, "ContentsRect/LC_172");
    button_ChallengeBuff = Child<engine::Button>(root, "ContentsRect/Button_ChallengeBuff");
    text_LeftCount = Child<engine::Text>(root, "ContentsRect/Button_ChallengeBuff/Text_LeftCount");
    challengeBuffInfoInfoAnchor = ChildRect(root, "ContentsRect/Button_ChallengeBuff/_ChallengeBuffInfoInfoAnchor");
    challengeBtnRoot = ChildRect(root, "ContentsRect/_ChallengeBtnRoot");
    button_Challenge = Child<engine::Button>(challengeBtnRoot.get(), "Button_Challenge");
    exCom_VideoBtnChallenge = ExComParts::Wrap<ExComVideoBtn01>(challengeBtnRoot.get(), "ExCom_VideoBtnChallenge");
    exCom_DiamondBtnChallenge = ExComParts::Wrap<ExComDiamondBtn>(challengeBtnRoot.get(), "ExCom_DiamondBtnChallenge");
    sweepBtnRoot = ChildRect(root, "ContentsRect/_SweepBtnRoot");
    button_Sweep = Child<engine::Button>(sweepBtnRoot.get(), "Button_Sweep");
    exCom_VideoBtnSweep = ExComParts::Wrap<ExComVideoBtn01>(sweepBtnRoot.get(), "ExCom_VideoBtnSweep");
    exCom_DiamondBtnSweep = ExComParts::Wrap<ExComDiamondBtn>(sweepBtnRoot.get(), "ExCom_DiamondBtnSweep");
    dropBuffInfo = Child<engine::Button>(root, "_DropBuffInfo");
    dropBuffInfoBg = ChildRect(root, "_DropBuffInfo/_DropBuffInfoBg");
    for (int i = 0; i < DropBuffLineCount; ++i) {
        auto& line = text_DropBuff[static_cast<std::size_t>(i)];
        line = Child<engine::Text>(dropBuffInfoBg.get(), "Text_DropBuff (" + std::to_string(i) + ")");
        whole = whole && line;
    }
    challengeBuffInfo = Child<engine::Button>(root, "_ChallengeBuffInfo");
    challengeBuffInfoBg = ChildRect(root, "_ChallengeBuffInfo/_ChallengeBuffInfoBg");
    text_MonthCardBuff = Child<engine::Text>(challengeBuffInfoBg.get(), "Text_MonthCardBuff");
    // Bind stands on the left of && so that the line-up is bound even when an earlier node was
    // missing; the other way round it would be skipped.
    whole = lineUp.Bind(root, "Element_CharFragInstanceOnlineRole ") && whole;
    whole = whole && button_Return && text_Timer && button_Info && arrowLeft && arrowRight && lc_172 &&
            button_ChallengeBuff && text_LeftCount && challengeBuffInfoInfoAnchor && challengeBtnRoot &&
            button_Challenge && exCom_VideoBtnChallenge && exCom_DiamondBtnChallenge && sweepBtnRoot && button_Sweep &&
            exCom_VideoBtnSweep && exCom_DiamondBtnSweep && dropBuffInfo && dropBuffInfoBg && challengeBuffInfo &&
            challengeBuffInfoBg && text_MonthCardBuff &&
            ChildRect(root, "_Contents");
    if (!whole) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICharFragInstanceMain::OnAwake() {
    const auto bind = [this](const engine::Ref<engine::Button>& b, void (UICharFragInstanceMain::*fn)()) {
        if (b) b->onClick().AddListener(this, fn);
    };
    bind(button_Return, &UICharFragInstanceMain::OnClickExit);
    bind(button_Info, &UICharFragInstanceMain::OnClickInfo);
    bind(dropBuffInfo, &UICharFragInstanceMain::HideDropBuffInfo);
    bind(challengeBuffInfo, &UICharFragInstanceMain::HideChallengeBuffInfo);
    bind(button_ChallengeBuff, &UICharFragInstanceMain::ShowChallengeBuffInfo);
    // The free buttons are wired once here and pass false for isAd. The video and diamond buttons
    // are armed in OnShow instead, because OnClose shuts them down each time.
    if (button_Challenge)
        button_Challenge->onClick().AddListener([this] {
            if (CheckAndTipCanAction()) StartChallenge(false);
        });
    if (button_Sweep)
        button_Sweep->onClick().AddListener([this] {
            if (CheckAndTipCanAction()) StartSweep(false);
        });
    // The count is a function, not a number, so paging follows LevelList if its size changes while
    // the screen is alive.
    AwakeHub([] { return static_cast<int>(Instance().LevelList.size()); }, [this] { RefreshLevel(); });
}

void UICharFragInstanceMain::OnShow(const ShowArgs& args) {
    UIManager::Instance().Close(HudPath, false, true);
    ArmPaid(exCom_VideoBtnChallenge.get(), exCom_DiamondBtnChallenge.get(),
            AD_Placement::LookVideoCharFragInstanceChallenge, &UICharFragInstanceMain::StartChallenge);
    ArmPaid(exCom_VideoBtnSweep.get(), exCom_DiamondBtnSweep.get(), AD_Placement::LookVideoCharFragInstanceSweep,
            &UICharFragInstanceMain::StartSweep);
    HideDropBuffInfo();
    HideChallengeBuffInfo();
    SetTimer();
    lineUp.Reset();
    CharFragInstanceManager& manager = Instance();
    // The optional argument is a position counted from 1, so 3 opens index 2. The pointer form of
    // any_cast yields null for another type instead of throwing, and the manager's current level
    // is used then.
    const int* position = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    OpenAt(position ? *position - 1 : manager.GetCurLevelIdx());
    // The index is settled by OpenAt above, and RefreshLevel reads it through curDataIdx, so the
    // two calls cannot swap places.
    RefreshLevel();
    // StopHub in OnClose is given the same message, so a change here has to be made there too.
    StartHub(BattleMsg::ChangeCharFragInstanceBattleRole, [this] { SetTimer(); });
    manager.OnLevelDataChanged.Add(this, &UICharFragInstanceMain::RefreshLevel);
}

void UICharFragInstanceMain::OnClose() {
    for (ExComVideoBtn01* video : {exCom_VideoBtnChallenge.get(), exCom_VideoBtnSweep.get()})
        if (video) video->CloseExCom();
    for (ExComDiamondBtn* diamond : {exCom_DiamondBtnChallenge.get(), exCom_DiamondBtnSweep.get()})
        if (diamond) diamond->CloseExCom();
    StopHub(BattleMsg::ChangeCharFragInstanceBattleRole);
    // The manager may already be gone when the screen closes. The check keeps Instance() from
    // being called then, and it stands after the widget and hub clean-up so that those steps run
    // either way.
    if (!CharFragInstanceManager::HasInstance()) return;
    CharFragInstanceManager& manager = Instance();
    manager.OnLevelDataChanged.Remove(this, &UICharFragInstanceMain::RefreshLevel);
}

// Arms one video and diamond pair for one action, called once for the challenge and once for the
// sweep. Both widgets get the same gate as the free buttons, and both run the action with isAd
// true, so a diamond payment is booked just like a watched video. The action starts only when the
// widget reports success; a failed video or payment does nothing here.
void UICharFragInstanceMain::ArmPaid(ExComVideoBtn01* video, ExComDiamondBtn* diamond, AD_Placement placement,
                                     void (UICharFragInstanceMain::*action)(bool)) {
    const auto gate = [this] { return CheckAndTipCanAction(); };
    if (video)
        video->SetExCom(
            placement,
            [this, action](bool ok, const std::any&) {
                if (ok) (this->*action)(true);
            },
            {}, gate,
            [diamond](bool, bool usedUp) {
                // Diamonds are the fallback for videos: the button appears once the videos are
                // used up, and only while CanChallengeByAd still allows a paid run. With videos
                // left it stays hidden.
                if (diamond) diamond->SetActive(usedUp && Instance().CanChallengeByAd());
            });
    if (diamond)
        diamond->SetExCom(
            CommonData::Current().SkipAdsDiamondCost,
            [this, action](bool paid, const std::any&) {
                if (paid) (this->*action)(true);
            },
            {}, true, gate);
}

CharFragInstanceLevel* UICharFragInstanceMain::CurLevel() {
    return InstanceHubParts::EntryAt(Instance().LevelList, curDataIdx());
}

void UICharFragInstanceMain::RefreshLevel() {
    const int i = curDataIdx();
    // Pane 1 holds the current level and pane 0 the one before it: with i = 4 they get indexes 4
    // and 3. At i = 0 pane 0 is given -1, has no level to show and is hidden by SetContent.
    for (int p = 0; p < PaneCount; ++p) SetContent(p, i - 1 + p);
    if (pager) pager->ShowArrows();
    CharFragInstanceManager& manager = Instance();
    const CharFragInstanceLevel* level = CurLevel();
    // For a locked or missing level both button groups, the count and lc_172 are hidden, so
    // nothing can be started from the screen.
    if (!level || !level->IsUnlock()) {
        ShowGroup(false, false);
        ExComParts::Show(button_ChallengeBuff, false);
        ExComParts::Show(lc_172, false);
        return;
    }
    // Sweeping replaces the challenge instead of standing beside it, and a level must have been
    // completed first. Only the group that is shown gets its buttons updated below. For example,
    // with CanChallenge false and CanChallengeByAd true, a completed level that can be swept shows
    // the sweep group without its free button but with the video button active.
    const bool sweep = level->IsComplete() && manager.CanSweep();
    ShowGroup(!sweep, sweep);
    ExComParts::Show(sweep ? button_Sweep : button_Challenge, manager.CanChallenge());
    if (ExComVideoBtn01* video = sweep ? exCom_VideoBtnSweep.get() : exCom_VideoBtnChallenge.get())
        video->SetActive(manager.CanChallengeByAd());
    const int left = manager.LeftChallengeCount();
    // The count button and lc_172 exclude each other: with 1 run left the button shows, with 0
    // lc_172 takes its place and the text is left alone.
    ExComParts::Show(button_ChallengeBuff, left > 0);
    ExComParts::Show(lc_172, left < 1);
    if (left <= 0 || !text_LeftCount) return;
    const CharFragInstanceLocalData& data = manager.Data();
    const CommonData& common = CommonData::Current();
    const int extra = manager.ChallengeCountByMouthlyCard();
    // Free and video runs are added together on both sides, so counts of 1 and 2 against
    // thresholds of 2 and 3 are passed as 3 and 5. The card's extra runs are passed separately and
    // marked when there is at least one.
    text_LeftCount->SetText(Formula::FormatLanguage(
        LangMonthCardCount, data.CurChallengeCount + data.CurChallengeCountByAd,
        common.ChallengeThreshold + common.ChallengeThresholdByAd, Colored(std::to_string(extra), extra >= 1)));
}

void UICharFragInstanceMain::ShowGroup(bool challenge, bool sweep) {
    ExComParts::Show(challengeBtnRoot, challenge);
    ExComParts::Show(sweepBtnRoot, sweep);
}

// Draws the level at a list index into pane p, or hides the pane when there is none. A locked
// level gets its two unlock conditions, each marked by whether it is met, and returns early; the
// reward widgets are filled for unlocked levels only.
void UICharFragInstanceMain::SetContent(int p, int index) {
    Pane& pane = panes[static_cast<std::size_t>(p)];
    const CharFragInstanceLevel* shown = InstanceHubParts::EntryAt(Instance().LevelList, index);
    ExComParts::Show(pane.root, shown != nullptr);
    if (!shown) return;
    const CharFragInstanceLevel& level = *shown;
    const CharFragInstanceLevelConfig* row = level.Config();
    const bool unlocked = level.IsUnlock();
    pane.ShowHead(level.LevelName(), level.LevelUIBg(), unlocked);
    ExComParts::Show(pane.fragChoose, unlocked);
    ExComParts::Show(pane.button_DropBuff, unlocked);
    if (!unlocked) {
        if (pane.text_UnlockDesc1)
            pane.text_UnlockDesc1->SetText(Colored(level.UnlockDescByLevel(), level.UnlockedByLevel()));
        if (pane.text_UnlockDesc2)
            pane.text_UnlockDesc2->SetText(Colored(level.UnlockDescByMainStage(), level.UnlockedByMainStage()));
        return;
    }
    const int levelId = level.Id;
    if (pane.exCom_SelectedFrag) {
        // A level without a pick has a ChoosedFrag below 1, such as -1, so the icon is hidden and
        // not given that id.
        ExComParts::Show(pane.exCom_SelectedFrag->recTrans, level.ChoosedFrag > 0);
        if (level.ChoosedFrag > 0) pane.exCom_SelectedFrag->SetExCom(level.ChoosedFrag, nullptr, false);
    }
    if (pane.button_Add_AdvancedFrag) {
        // A pane is redrawn for different levels as the player pages, so the old listener is
        // removed first; otherwise taps would pile up and also act for earlier levels. The
        // listener keeps the level's id, not a pointer into the list.
        pane.button_Add_AdvancedFrag->onClick().RemoveAllListeners();
        pane.button_Add_AdvancedFrag->onClick().AddListener([this, levelId] { OpenChooseFrag(levelId); });
    }
    if (pane.button_DropBuff) {
        pane.button_DropBuff->onClick().RemoveAllListeners();
        pane.button_DropBuff->onClick().AddListener([this, levelId, p] {
            if (const CharFragInstanceLevel* l = Instance().GetLevelById(levelId)) ShowDropBuffInfo(*l, p);
        });
    }
    // RewardNum is the base amount and the total is what the conditions add. They are shown
    // separately here, while StartSweep pays their sum.
    if (pane.text_RewardCount && row) {
        const int total = level.RewardNumExtraTotal();
        pane.text_RewardCount->SetText(
            Formula::FormatLanguage(LangRewardCount, row->RewardNum, Colored(std::to_string(total), total >= 1)));
    }
}

void UICharFragInstanceMain::OpenChooseFrag(int levelId) {
    // The callback redraws the hub whichever way the pop-up is left, since a pick written there
    // does not by itself reach the panes.
    UIManager::Instance().ShowOrLog(ChooseFragPopupPath, "UICharFragInstanceMain",
                                    {levelId, std::function<void()>([this] { RefreshLevel(); })});
}

void UICharFragInstanceMain::ShowDropBuffInfo(const CharFragInstanceLevel& level, int p) {
    ExComParts::Show(dropBuffInfo, true);
    const engine::Ref<engine::UiRect>& anchor = panes[static_cast<std::size_t>(p)].dropBuffInfoAnchor;
    // Each pane has its own anchor, so the shared panel is moved to that of the pane whose button
    // was tapped.
    if (dropBuffInfoBg && anchor) dropBuffInfoBg->SetPosition(anchor->position());
    const CharFragInstanceLevelConfig* row = level.Config();
    const std::vector<config::ExtraRewardCondition> conditions =
        row ? row->ExtraRewards() : std::vector<config::ExtraRewardCondition>{};
    const std::vector<int> earned = level.RewardNumExtra();
    const PlayerQualityConfig* quality = row ? PlayerQualityConfig::GetConfigByID(row->CharQuality) : nullptr;
    const std::string qualityName = quality ? Formula::GetLanguage(quality->Name) : std::string();
    // A row may carry fewer conditions than there are lines: the rest stay hidden.
    for (std::size_t i = 0; i < text_DropBuff.size(); ++i) {
        const engine::Ref<engine::Text>& line = text_DropBuff[i];
        ExComParts::Show(line, i < conditions.size());
        if (!line || i >= conditions.size()) continue;
        const config::ExtraRewardCondition& c = conditions[i];
        const int amount = i < earned.size() ? earned[i] : 0;
        // A condition with level 0 sets no minimum role level, so an empty text goes into the
        // sentence in its place.
        const std::string least = c.level > 0 ? Formula::FormatLanguage(LangRoleLevel, c.level) : std::string();
        line->SetText(Colored(Formula::FormatLanguage(LangDropBuffLine, qualityName, least, c.count, amount), amount > 0));
    }
}

void UICharFragInstanceMain::ShowChallengeBuffInfo() {
    ExComParts::Show(challengeBuffInfo, true);
    if (challengeBuffInfoBg && challengeBuffInfoInfoAnchor)
        challengeBuffInfoBg->SetPosition(challengeBuffInfoInfoAnchor->position());
    if (text_MonthCardBuff)
        text_MonthCardBuff->SetText(Colored(Formula::FormatLanguage(LangMonthCardBuff, MonthCardExtra()),
                                            Instance().ChallengeCountByMouthlyCard() > 0));
}

void UICharFragInstanceMain::HideDropBuffInfo() { ExComParts::Show(dropBuffInfo, false); }

void UICharFragInstanceMain::HideChallengeBuffInfo() { ExComParts::Show(challengeBuffInfo, false); }

void UICharFragInstanceMain::SetTimer() {
    if (text_Timer) text_Timer->SetText(InstanceHubText::Countdown(Instance().Data().RefreshEndTimeStamp));
}

// Guards every start, free or paid. The fragment is checked before the line-up, so a player
// lacking both is sent to the fragment choice first and to the line-up on the next try. Each
// refusal opens the screen where the gap can be filled; a missing level just returns false.
bool UICharFragInstanceMain::CheckAndTipCanAction() {
    CharFragInstanceLevel* level = CurLevel();
    if (!level) return false;
    // The toast tells the player; the log keeps why the battle did not start.
    if (level->ChoosedFrag < 1) {
        Log::Info(std::string(Path) + ": level " + std::to_string(level->Id) + " has no fragment chosen, no battle",
                  LogColor::yellow);
        ExComHitMessage::Hit(LangChooseFrag);
        OpenChooseFrag(level->Id);
        return false;
    }
    if (Instance().Data().BattleRoleDic.empty()) {
        Log::Info(std::string(Path) + ": nobody is seated, no battle", LogColor::yellow);
        ExComHitMessage::Hit(LangNoLineUp);
        OpenRoleArray(true, true);
        return false;
    }
    return true;
}

void UICharFragInstanceMain::StartChallenge(bool isAd) {
    const CharFragInstanceLevel* level = CurLevel();
    if (!level) return;
    // The id is copied before the hub is left, so the battle data below does not depend on the
    // level pointer after the exit.
    const int levelId = level->Id;
    OnClickExit();
    SGameManager::Instance().Install(BattleLevelData::CreateCharFragInstanceBattleLevelData(levelId, isAd),
                                     BattleTP::CharFragInstance);
}

void UICharFragInstanceMain::StartSweep(bool isAd) {
    const CharFragInstanceLevel* level = CurLevel();
    const CharFragInstanceLevelConfig* row = level ? level->Config() : nullptr;
    if (!row) return;
    // Taken first: the booking below redraws the hub and may change what the level pays.
    const int n = row->RewardNum + level->RewardNumExtraTotal();
    const int levelId = level->Id;
    const int frag = level->ChoosedFrag;
    // The run is booked before the award opens, and isAd tells the manager which kind of run was
    // used.
    Instance().FinishLevel(levelId, isAd);
    ItemManager::Instance().OpenAward(
        frag, n,
        [](const ItemManager::ItemCountDic& credited) {
            const SDKHelper::ItemCounts added(credited.begin(), credited.end());
            SDKHelper::Instance().Dot(DotID::CharFragInstanceBattleSuccessRewardSweep, nullptr, &added, {});
        },
        true);
}

void UICharFragInstanceMain::OnClickExit() {
    InstanceHubParts::Leave(AssetsName());
}

void UICharFragInstanceMain::OnClickInfo() { UIManager::Instance().ShowOrLog(InfoPath, "UICharFragInstanceMain"); }

