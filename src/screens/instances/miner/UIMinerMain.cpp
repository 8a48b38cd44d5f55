/*
 * Shows the mining stages on pages around the current one, pays out the rewards stored in their
 * boxes, and starts, continues or abandons a run. OnShow picks the stage and subscribes to the
 * manager's change event; RefreshStage then redraws everything from the manager's data, so the
 * screen keeps no copy of it. Claims take the stored counts off the record before the award opens,
 * and reporting waits for the award's callback. Whether a battle starts afresh or continues
 * depends on the saved run's `StageID`, where a value below 1 means that there is no run.
 */
#include "screens/instances/miner/UIMinerMain.h"

#include <any>

#include "battle/modes/miner/MinerBattleStarter.h"
#include "config/MinerSatageConfig.h"
#include "data/CommonData.h"
#include "data/progression/MinerManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "screens/instances/InstanceHubText.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"
#include "ui/popups/UIMessageBox.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;
using InstanceHubText::Colored;

namespace {

MinerManager& Miner() { return MinerManager::Instance(); }

constexpr int LangLeftCount = 521066;
constexpr int LangNoneLeft = 172;
constexpr int LangWaveIdx = 521068;
constexpr int LangContinue = 521069;
constexpr int LangContinueYes = 521070;
constexpr int LangContinueNo = 521071;

/// The drop id behind a wave key: the normal drop for 0, else the key's special drop.
int DropOf(const MinerSatageConfig& row, int waveKey) {
    if (waveKey == 0) return row.NormalDropID;
    const int* drop = row.SpecificDropID.TryGet(waveKey);
    // A wave without a special drop gives 0.
    return drop ? *drop : 0;
}

// How many rewards wait under a wave key, 0 when the key is absent. It returns a plain number, so
// the result stays valid after a claim changes the record.
int Stored(const MinerStage& stage, int waveKey) {
    const std::map<int, int> reward = stage.Reward();
    const auto it = reward.find(waveKey);
    return it == reward.end() ? 0 : it->second;
}

/// Key 0 and the stage's milestone waves.
std::vector<int> AllKeys(const MinerSatageConfig& row) {
    // A stage with milestones at waves 2 and 3 gives {0, 2, 3}.
    std::vector<int> keys{0};
    keys.insert(keys.end(), row.SpecificDropKey.begin(), row.SpecificDropKey.end());
    return keys;
}

}  // namespace

void UIMinerMain::FindMember() {
    CurrentUIType().isClearPopUp = false;
    InstanceHubParts::SetPopUpType(*this);
    engine::UiRect* root = RootAniTrans();
    // A missing node does not stop the binding. It only clears this flag, which leads to one error
    // at the end, so the rest of the class tests references before using them.
    bool whole = true;
    for (int s = 0; s < PageCount; ++s) {
        Page& page = pages[static_cast<std::size_t>(s)];
        const bool head = page.Bind(root, s);
        engine::UiRect* r = page.root.get();
        for (std::size_t i = 0; i < page.text_UnlockDesc.size(); ++i) {
            // The node names count from 1 and the array from 0: entry 0 is "Text_UnlockDesc1".
            page.text_UnlockDesc[i] = Child<engine::Text>(page.stage_Lock.get(), "Text_UnlockDesc" + std::to_string(i + 1));
            whole = whole && page.text_UnlockDesc[i];
        }
        page.slider_Progress = Child<engine::Slider>(r, "Image_Bg/Slider_Progress");
        page.normal_Reward_Box = ChildRect(r, "Image_Bg/_Normal_Reward_Box");
        page.normal_Img_Box_Close = Child<engine::Button>(page.normal_Reward_Box.get(), "Normal_Img_Box_Close");
        page.text_Normal_Box_Num = Child<engine::Text>(page.normal_Reward_Box.get(), "Text_Normal_Box_Num");
        whole = whole && head && page.slider_Progress && page.normal_Reward_Box && page.normal_Img_Box_Close &&
                page.text_Normal_Box_Num;
    }
    text_Timer = Child<engine::Text>(root, "LC_511093/Image_TimerBg/Text_Timer");
    button_Info = Child<engine::Button>(root, "LC_511093/Image_TimerBg/Button_Info");
    arrowLeft = Child<engine::Button>(root, "ContentsRect/_ArrowLeft");
    arrowRight = Child<engine::Button>(root, "ContentsRect/_ArrowRight");
    text_LeftCount = Child<engine::Text>(root, "ContentsRect/Text_LeftCount");
    button_Action = Child<engine::Button>(root, "ContentsRect/Button_Action");
    button_Buff_Info = Child<engine::Button>(root, "ContentsRect/Button_Buff_Info");
    button_Return = Child<engine::Button>(root, "Button_Return");
    rewardPreview = ChildRect(root, "_RewardPreview");
    exCom_ItemIcon = ExComParts::Wrap<ExComItemIcon>(rewardPreview.get(), "ExCom_ItemIcon");
    text_Preview_Box_Num = Child<engine::Text>(rewardPreview.get(), "Text_Preview_Box_Num");
    button_PreiviewReturn = Child<engine::Button>(rewardPreview.get(), "Button_PreiviewReturn");
    // `Bind` stands to the left of `&&`, so the line-up is bound even when an earlier node was
    // missing.
    whole = lineUp.Bind(root, "Element_MinerMainOnlineRole ") && whole;
    whole = whole && text_Timer && button_Info && arrowLeft && arrowRight && text_LeftCount && button_Action &&
            button_Buff_Info && button_Return && rewardPreview && exCom_ItemIcon && text_Preview_Box_Num &&
            button_PreiviewReturn && ChildRect(root, "_Contents");
    if (!whole) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIMinerMain::OnAwake() {
    const auto bind = [this](const engine::Ref<engine::Button>& b, std::function<void()> fn) {
        if (b) b->onClick().AddListener(std::move(fn));
    };
    bind(button_Return, [this] { OnClickReturn(); });
    bind(button_Info, [] { UIManager::Instance().ShowOrLog(InfoPath, "UIMinerMain"); });
    bind(button_PreiviewReturn, [this] { HideRewardPreview(); });
    bind(button_Action, [this] { OnClickAction(); });
    bind(button_Buff_Info, [] { UIManager::Instance().ShowOrLog(BuffListPath, "UIMinerMain"); });
    // The number of stages is passed as a function, not as a value, so it can be read again when
    // the list changes.
    AwakeHub([] { return static_cast<int>(Miner().MinerStageList().size()); }, [this] { RefreshStage(); });
}

// Takes two optional arguments: [0] a bool that suppresses the continue dialogue and [1] the id of
// the stage to open. {true, 2} opens stage 2 without asking. An argument of another type counts as
// absent, because the pointer form of `any_cast` returns null instead of throwing.
void UIMinerMain::OnShow(const ShowArgs& args) {
    AnimationManager::Restart(DotAnims(), ClaimTweenId);
    UIManager::Instance().Close(HudPath, false, true);
    HideRewardPreview();
    SetTimer();
    lineUp.Reset();
    MinerManager& miner = Miner();
    int index = miner.GetCurStage();
    // The stage is named by id: find its place rather than trust ids to run 1, 2, 3.
    if (const int* stageId = args.size() > 1 ? std::any_cast<int>(&args[1]) : nullptr) {
        // With the ids 5 and 7 in the list, an argument of 7 opens index 1. An id that is not
        // found leaves the manager's current stage selected.
        const std::vector<MinerStage>& list = miner.MinerStageList();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].Id == *stageId) index = static_cast<int>(i);
    }
    OpenAt(index);
    RefreshStage();
    const bool* skip = args.empty() ? nullptr : std::any_cast<bool>(&args[0]);
    if (!skip || !*skip) CheckShowContinueDialogue();
    StartHub(BattleMsg::ChangeMinerInstanceBattleRole, [this] { SetTimer(); });
    // Added on each showing and removed in OnClose. The two must stay paired, or a reopened screen
    // would be refreshed once for every earlier showing.
    miner.OnMinerDataChanged.Add(this, &UIMinerMain::RefreshStage);
}

void UIMinerMain::OnClose() {
    StopHub(BattleMsg::ChangeMinerInstanceBattleRole);
    // With the manager already gone there is no event to leave. StopHub comes before this test so
    // that it runs in either case.
    if (!MinerManager::HasInstance()) return;
    Miner().OnMinerDataChanged.Remove(this, &UIMinerMain::RefreshStage);
}

const MinerStage* UIMinerMain::CurStage() {
    // Null when the current index has no stage; the callers test for it.
    return InstanceHubParts::EntryAt(Miner().MinerStageList(), curDataIdx());
}

void UIMinerMain::RefreshStage() {
    const int i = curDataIdx();
    // Slot 1 holds the current stage, with its neighbours on either side: at i = 4, slot 0 shows
    // index 3 and slot 2 index 5. At i = 0, slot 0 asks for index -1 and SetContent hides that
    // page.
    for (int s = 0; s < PageCount; ++s) SetContent(s, i - 1 + s);
    if (pager) pager->ShowArrows();
    const int left = Miner().Data().RemainingChallengeCount;
    // Two separate conditions: without attempts the button disappears, while on a locked stage it
    // stays visible but cannot be pressed.
    ExComParts::Show(button_Action, left > 0);
    const MinerStage* stage = CurStage();
    if (button_Action) button_Action->SetInteractable(stage && stage->Unlocked());
    // With 3 of 5 attempts left, the text receives "3/5"; at 0 a fixed sentence replaces it.
    if (text_LeftCount)
        text_LeftCount->SetText(
            left >= 1 ? Formula::FormatLanguage(LangLeftCount, std::to_string(left) + "/" +
                                                                   std::to_string(CommonData::Current().MinerChallengeMaxCount))
                      : Formula::GetLanguage(LangNoneLeft));
}

void UIMinerMain::SetContent(int slot, int index) {
    Page& page = pages[static_cast<std::size_t>(slot)];
    const MinerStage* shown = InstanceHubParts::EntryAt(Miner().MinerStageList(), index);
    ExComParts::Show(page.root, shown != nullptr);
    if (!shown) return;
    const MinerStage& stage = *shown;
    const MinerSatageConfig* row = stage.Config();
    const bool unlocked = stage.Unlocked();
    // Copied so that the listeners below carry the id itself and not a reference into the stage
    // list.
    const int stageId = stage.Id;
    page.ShowHead(stage.Name(), stage.BG(), unlocked);
    if (page.text_UnlockDesc[0]) page.text_UnlockDesc[0]->SetText(Colored(stage.UnlockDescByPre(), stage.UnlockedByPre()));
    // While the role condition is unmet, the player's current state follows the requirement in the
    // other colour; once it is met, the requirement stands alone.
    if (page.text_UnlockDesc[1])
        page.text_UnlockDesc[1]->SetText(stage.UnlockedByRole() ? Colored(stage.UnlockDescByRole(), true)
                                                                : Colored(stage.UnlockDescByRole(), false) +
                                                                      Colored(stage.UnlockDescByRoleCur(), true));
    if (page.text_UnlockDesc[2])
        page.text_UnlockDesc[2]->SetText(Colored(stage.UnlockDescByMainStage(), stage.UnlockedByMainStage()));
    const int normal = Stored(stage, 0);
    ExComParts::Show(page.normal_Reward_Box, normal > 0);
    if (page.text_Normal_Box_Num) page.text_Normal_Box_Num->SetText("x" + std::to_string(normal));
    if (page.normal_Img_Box_Close) {
        // Every refresh comes through here, so without clearing, listeners would pile up and one
        // tap would also claim for stages this page showed earlier.
        page.normal_Img_Box_Close->onClick().RemoveAllListeners();
        page.normal_Img_Box_Close->onClick().AddListener([this, stageId] { ClaimBox(stageId, 0); });
    }
    if (page.slider_Progress) page.slider_Progress->SetValue(stage.ProgressPer());
    if (!row) return;
    for (std::size_t i = 0; i < row->SpecificDropKey.size(); ++i) {
        const int k = row->SpecificDropKey[i];
        engine::UiRect* box = ChildRect(page.root.get(), "Image_Bg/Wave_Reward_Box" + std::to_string(i));
        if (!box) {
            Log::Error(std::string(Path) + ": no box for wave " + std::to_string(k), LogColor::red);
            continue;
        }
        const int count = Stored(stage, k);
        // A box shows exactly one of three states. Any stored count shows the claim node; at 0, a
        // wave already claimed shows the open box and any other wave the closed one, which offers
        // the preview.
        const bool open = count < 1 && stage.isClaimReward(k);
        engine::UiRect* claim = ChildRect(box, "Img_Box_Claim");
        auto* close = Child<engine::Button>(box, "Img_Box_Close");
        if (auto* o = ChildRect(box, "Img_Box_Open")) o->gameObject()->SetActive(open);
        if (claim) claim->gameObject()->SetActive(count > 0);
        if (close) close->gameObject()->SetActive(!open && count <= 0);
        if (auto* t = Child<engine::Text>(box, "Text_WaveIdx")) t->SetText(Formula::FormatLanguage(LangWaveIdx, k));
        if (auto* b = claim ? claim->gameObject()->GetComponentInChildren<engine::Button>(true) : nullptr) {
            b->onClick().RemoveAllListeners();
            b->onClick().AddListener([this, stageId, k] { ClaimBox(stageId, k); });
        }
        if (close) {
            close->onClick().RemoveAllListeners();
            // The listener holds a `Ref` and tests it, so the preview is placed where the button
            // is at the time of the tap, and nothing happens if the button is gone.
            engine::Ref<engine::Button> at(close);
            close->onClick().AddListener([this, stageId, k, at] {
                if (at) PreviewWave(stageId, k, at->transform());
            });
        }
    }
    // A page reused for a stage with fewer milestones keeps no box, nor the buttons of the
    // stage it showed before.
    for (std::size_t i = row->SpecificDropKey.size();; ++i) {
        // Continues from the first unused number: a stage with two milestones hides box 2 and
        // upwards. The loop ends at the first number without a node, so the template must number
        // its boxes without gaps.
        engine::UiRect* box = ChildRect(page.root.get(), "Image_Bg/Wave_Reward_Box" + std::to_string(i));
        if (!box) break;
        box->gameObject()->SetActive(false);
    }
}

// Adds up the stored rewards of the given waves by drop id, removes them from the record and opens
// a single award for them all. The callback also runs when there is nothing to claim, with an
// empty map, so callers can hang their next step on it.
void UIMinerMain::ClaimStageReward(int stageId, const std::vector<int>& waveKeys, Granted callBack) {
    ItemManager::ItemCountDic drops;
    const MinerStage* stage = nullptr;
    for (const MinerStage& s : Miner().MinerStageList())
        if (s.Id == stageId) stage = &s;
    const MinerSatageConfig* row = stage ? stage->Config() : nullptr;
    if (row) {
        for (int key : waveKeys) {
            const int count = Stored(*stage, key);
            if (count < 1) continue;
            const int drop = DropOf(*row, key);
            const int* sum = drops.TryGet(drop);
            // Waves that share a drop are merged: 4 under key 0 and 1 under key 2, both with the
            // same drop, become one entry of 5.
            drops.Set(drop, (sum ? *sum : 0) + count);
            // Taken off the record before the award opens, so another tap finds a count of 0 and
            // is skipped.
            Miner().ClaimStageReward(stageId, key, count);
        }
    }
    if (drops.empty()) {
        if (callBack) callBack({});
        return;
    }
    ItemManager::Instance().OpenAward(drops, std::move(callBack), 1, true);
}

// Claims everything stored by the first stage, in list order, that has anything waiting. One call
// serves one stage at most.
void UIMinerMain::CheckRewardClaimeAuto(Granted callBack) {
    for (const MinerStage& stage : Miner().MinerStageList()) {
        const MinerSatageConfig* row = stage.Config();
        if (!row) continue;
        const std::vector<int> keys = AllKeys(*row);
        for (int key : keys)
            if (Stored(stage, key) >= 1) {
                // The callback is moved away here, so the return must follow at once; going on
                // would reach it again with nothing left to call.
                ClaimStageReward(stage.Id, keys, std::move(callBack));
                return;
            }
    }
    if (callBack) callBack({});
}

void UIMinerMain::Report(int stageId, int eventKey, const ItemManager::ItemCountDic& granted) {
    // An empty grant is not worth a statistics line, so callers need not test for it themselves.
    if (granted.empty()) return;
    const SDKHelper::ItemCounts added(granted.begin(), granted.end());
    // The event key is the wave of the claimed box, 0 for the normal box, or -1 when the rewards
    // were collected on the way into a battle.
    SDKHelper::Instance().Dot(DotID::MinerBattleSuccessReward, nullptr, &added, {stageId, eventKey});
}

void UIMinerMain::ClaimBox(int stageId, int waveKey) {
    // Captures the two ids but not the screen, so the callback still works if the hub closes while
    // the award is open.
    ClaimStageReward(stageId, {waveKey}, [stageId, waveKey](const ItemManager::ItemCountDic& granted) {
        Report(stageId, waveKey, granted);
        Miner().TryToResetAllMinerStage();
    });
}

void UIMinerMain::PreviewWave(int stageId, int waveKey, engine::Transform* at) {
    const MinerSatageConfig* row = MinerSatageConfig::GetConfigByID(stageId);
    if (!row) return;
    ItemManager::ItemCountDic items;
    // Expands one drop into its items for display only; nothing is taken from the stage's record.
    ItemManager::Instance().DropItemSplit(DropOf(*row, waveKey), 1, items);
    std::vector<int> ids, counts;
    for (const auto& [id, count] : items) {
        ids.push_back(id);
        counts.push_back(count);
    }
    ShowRewardPreview(at ? at->position() : engine::Vector3{}, ids, counts);
}

void UIMinerMain::ShowRewardPreview(engine::Vector3 position, const std::vector<int>& ids,
                                    const std::vector<int>& counts) {
    // A drop of closed features alone expands to nothing: there is nothing to preview.
    if (ids.empty() || counts.empty()) return;
    ExComParts::Show(rewardPreview, true);
    if (rewardPreview) rewardPreview->SetPosition(position);
    // Only the first item and its count are shown, even when the drop expands to several.
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(ids[0], nullptr, false);
    if (text_Preview_Box_Num) text_Preview_Box_Num->SetText("x" + Formula::FormatNumber(counts[0]));
}

void UIMinerMain::HideRewardPreview() { ExComParts::Show(rewardPreview, false); }

void UIMinerMain::SetTimer() {
    // OnShow calls this once directly and also hands it to StartHub for later updates.
    if (text_Timer) text_Timer->SetText(InstanceHubText::Countdown(Miner().Data().RefreshChallengeCountTimeStamp));
}

// Decides in a fixed order: without a line-up it opens the role selection; without a saved run it
// collects leftover rewards and starts; with a run on another stage it asks; with a run on this
// stage it continues.
void UIMinerMain::OnClickAction() {
    const MinerStage* stage = CurStage();
    if (!stage) return;
    MinerManager& miner = Miner();
    if (miner.Data().BattleRoleDic.empty()) {
        OpenRoleArray(true, true);
        return;
    }
    const int stageId = stage->Id;
    const int saved = miner.Data().minerBattleData.StageID;
    if (saved < 1) {
        // The battle is started from inside the callback, so it waits for the award, or starts
        // straight away when nothing was stored.
        CheckRewardClaimeAuto([stageId](const ItemManager::ItemCountDic& granted) {
            Report(stageId, -1, granted);
            Miner().TryToResetAllMinerStage();
            MinerBattleStarter::StartEnterBattle(stageId);
        });
        return;
    }
    // With a run saved on stage 2 while stage 1 is shown, the question concerns stage 2; stage 1
    // cannot start until that run is continued or given up.
    if (saved != stageId) {
        CheckShowContinueDialogue();
        return;
    }
    MinerBattleStarter::ContinueEnterBattle(saved);
}

void UIMinerMain::CheckShowContinueDialogue() {
    // Both 0 and the -1 written by `Abandon` mean that there is no run to ask about.
    if (Miner().Data().minerBattleData.StageID <= 0) return;
    UIMessageBox::UIMessageBoxParameter p;
    p.contentLangId = LangContinue;
    p.confirmLangId = LangContinueYes;
    p.cancelLangId = LangContinueNo;
    // Reads the saved stage when the player answers, not when the dialogue opens. Any answer other
    // than a confirmation gives up the run.
    p.callBack = [this](bool confirmed) {
        if (confirmed)
            MinerBattleStarter::ContinueEnterBattle(Miner().Data().minerBattleData.StageID);
        else
            Abandon();
    };
    UIManager::Instance().ShowOrLog(MessageBoxPath, "UIMinerMain", {p});
}

// Gives up the saved run: it is reported to achievements and tasks, erased, and still costs one
// attempt.
void UIMinerMain::Abandon() {
    MinerManager& miner = Miner();
    MinerBattleData& run = miner.Data().minerBattleData;
    // Built before the run is erased, or the stage would be reported as -1. Giving up stage 2 at
    // wave 7 sends {1, 5, 2, 7}.
    const std::vector<int> args{1, 5, run.StageID, run.CurWave};
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::CompleteLevel, args);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::CompleteLevel, args);
    // `run` is a reference, so this changes the manager's own record. It comes before the attempt
    // is spent, so code reached from that call no longer finds a saved run.
    run.StageID = -1;
    miner.UseRemainingChallengeCount(1);
}

void UIMinerMain::OnClickReturn() {
    InstanceHubParts::Leave(AssetsName());
    // Stops the claim animation that OnShow restarted.
    AnimationManager::Stop(DotAnims(), ClaimTweenId);
}
