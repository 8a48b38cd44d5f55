/*
 * Runs an activity's gacha tab, from binding to reveal. SetExCom has to come first: it stores the
 * activity and builds the progress rewards, the board and the button listeners; OnClickGacha(true)
 * then shows the tab and RefreshGacha fills in the numbers. A draw passes CanPay and Settle before
 * StartBoard. Both the animation's end and a tap that stops it lead to StartShowGachaResult. Sizes
 * that depend on layout are set later through WhenLaidOut.
 */
#include "screens/activities/ActivitySlotTab.h"

#include <algorithm>

#include "config/ActivityGachaConfig.h"
#include "config/CombinationActivityConfig.h"
#include "config/DropItemConfig.h"
#include "config/GachaByTotalTimesConfig.h"
#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/activities/GachaByTotalTimes.h"
#include "data/activities/GiftPackByPool.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/core/SceneObject.h"
#include "framework/AudioManager.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/GameException.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "screens/activities/ActivityVfx.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

namespace {

constexpr const char* Owner = "ActivitySlotTab";
constexpr int RoleItemType = 5;

// An index past the end gives a zero value, so a preview list with fewer counts than ids reads as
// count 0 instead of out of bounds.
template <class T>
T At(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? list[index] : T{};
}

}  // namespace

ActivitySlotTab::ActivitySlotTab(engine::UiRect* root) : recTrans(root) {
    text_Time = ExComParts::Child<engine::Text>(root, "Text_Time");
    recTrans_Role = ExComParts::ChildRect(root, "_Role");
    text_Total = ExComParts::Child<engine::Text>(root, "Text_Total");
    button_Info = ExComParts::Child<engine::Button>(root, "Button_Info");
    button_GiftPack = ExComParts::Child<engine::Button>(root, "Button_GiftPack");
    recTrans_GiftPackRed = ExComParts::ChildRect(root, "Button_GiftPack/_Red");
    recTrans_Content = ExComParts::ChildRect(root, "Progress/Content");
    recTrans_Phases = ExComParts::ChildRect(root, "Progress/Content/_Phases");
    recTrans_Bar = ExComParts::ChildRect(root, "Progress/Content/_Bar");
    image_BarFill = ExComParts::Child<engine::Image>(root, "Progress/Content/_Bar/Image_Fill");
    gachaButtons.Find(root);
}

// The listeners capture the tab, while the buttons belong to the scene and may live longer, so
// they are unhooked here.
ActivitySlotTab::~ActivitySlotTab() {
    gachaButtons.Unhook();
    for (const engine::Ref<engine::Button>& button : {button_Info, button_GiftPack})
        if (button) button->onClick().RemoveAllListeners();
}

const ActivityGachaConfig* ActivitySlotTab::Row() const {
    return curActivity ? GachaConfig(*curActivity) : nullptr;
}

GachaByTotalTimes* ActivitySlotTab::Gacha() const {
    return curActivity ? curActivity->FuncGacha() : nullptr;
}

// Finds the board cell that stands for a result: the first cell that matches both id and count, or
// -1. A cell matches as a drop group, as the item itself, or as a role paid out in fragments.
int ActivitySlotTab::FindRewardIdx(const ActivityGachaConfig& row, int id, int count) {
    for (std::size_t i = 0; i < row.GachaPreviewContentIDs.size(); ++i) {
        const int pid = row.GachaPreviewContentIDs[i];
        const int pnum = At(row.GachaPreviewContentNums, i);
        if (pid > DropGroupIds) {
            // Ids above DropGroupIds name a group, and one entry with the result's id and count is
            // enough. An unknown group matches nothing, and the cell is not tried as an item
            // afterwards.
            const DropItemConfig* group = DropItemConfig::GetConfigByID(pid);
            for (std::size_t p = 0; group && p < group->Content1.size(); ++p)
                if (group->Content1[p] == id && At(group->Content2, p) == count) return static_cast<int>(i);
            continue;
        }
        if (pid == id && pnum == count) return static_cast<int>(i);
        const ItemConfig* item = ItemConfig::GetConfigByID(pid);
        const PlayerCharacterConfig* role =
            item && item->Type == RoleItemType ? CharacterManager::Instance().GetRoleConfig(item->Arg1, -1) : nullptr;
        // A role cell also matches its fragments: with UnlockFrag 30, a cell of 2 roles stands for
        // 2 * 30 = 60 fragments.
        if (role && role->FragID == id && pnum * role->UnlockFrag == count) return static_cast<int>(i);
    }
    return -1;
}

void ActivitySlotTab::SetExCom(std::shared_ptr<ZarnetCombinationActivity> activity,
                               std::function<void()> onRefreshCallBack,
                               std::function<void(bool)> onShowStopAniCallBack) {
    curActivity = std::move(activity);
    onRefreshed = std::move(onRefreshCallBack);
    onShowStopAni = std::move(onShowStopAniCallBack);
    SetGacha();
}

// Runs `then` once the phases have a width, which is 0 until layout has run. The width passed on
// is therefore above 0 when the wait ends, unless layout changes it in between.
void ActivitySlotTab::WhenLaidOut(std::function<void(float width)> then) {
    engine::Ref<engine::UiRect> phases = recTrans_Phases;
    if (!phases) return;
    // The condition holds its own reference to the phases and not the tab, so it can be polled
    // after the tab is gone.
    TimeTools::WaitUntilFunction([phases] { return phases && phases->rect().width > 0; },
                                 WhileAlive([this, then = std::move(then)] {
                                     if (recTrans_Phases) then(recTrans_Phases->rect().width);
                                 }));
}

void ActivitySlotTab::SetGacha() {
    const CombinationActivityConfig* config = curActivity ? curActivity->Config() : nullptr;
    const ActivityGachaConfig* row = Row();
    const GachaByTotalTimes* gacha = Gacha();
    const GachaByTotalTimesConfig* gachaConfig = gacha ? gacha->Config() : nullptr;
    if (!config || !row || !gachaConfig) {
        Log::Error(std::string(Owner) + ": the activity has no gacha to show", LogColor::red);
        return;
    }
    // The item scripts go before the scene objects they refer to.
    gachaProgressRewardItemList.clear();
    if (recTrans_Phases) {
        // Backwards, because detaching a child shifts the ones after it. Detaching at once also
        // keeps old children out of the indexes that RefreshGacha uses.
        for (int i = recTrans_Phases->childCount() - 1; i >= 0; --i) {
            engine::Transform* old = recTrans_Phases->GetChild(i);
            old->SetParent(nullptr, false);
            engine::Destroy(old->gameObject());
        }
        for (int i = 0; i < static_cast<int>(gachaConfig->GachaExtraRewardTotalTimes.size()); ++i) {
            auto item = ExComCombinationActivityGachaProgressRewardItem::CreateInstance();
            // Stops at the first failure instead of skipping it, so item i in the list stays child
            // i of the phases.
            if (!item) break;
            item->recTrans->SetParent(recTrans_Phases.get(), false);
            item->SetExCom(i, curActivity, WhileAlive([this] { RefreshGacha(); }));
            gachaProgressRewardItemList.push_back(std::move(item));
        }
    }
    // Bar and content stay collapsed until the width is known, then the bar takes the phases' size
    // and the content their width.
    if (recTrans_Bar) recTrans_Bar->SetSizeOffset({0, 0});
    if (recTrans_Content) recTrans_Content->SetSizeOffset({0, recTrans_Content->sizeOffset().y});
    WhenLaidOut([this](float width) {
        if (recTrans_Bar) recTrans_Bar->SetSizeOffset(recTrans_Phases->sizeOffset());
        if (recTrans_Content) recTrans_Content->SetSizeOffset({width, recTrans_Content->sizeOffset().y});
    });
    SetBoard(*row, *gacha);
    PlaceRole(recTrans_Role.get(), *config, "");
    gachaButtons.Lay(*row, [this](int idx) { OnClickGacha(idx); });
    const int kind = TipsKind();
    if (button_Info) {
        // SetGacha runs on each binding; without the removal, one tap would open the pop-up once
        // per binding.
        button_Info->onClick().RemoveAllListeners();
        button_Info->onClick().AddListener([kind] { UIManager::Instance().ShowOrLog(TipsPop, Owner, {kind}); });
    }
    if (button_GiftPack) {
        button_GiftPack->onClick().RemoveAllListeners();
        button_GiftPack->onClick().AddListener([this] {
            const std::function<void()> back = WhileAlive([this] { RefreshGacha(); });
            UIManager::Instance().ShowOrLog(GiftPackPop, Owner, {curActivity, back});
        });
    }
}

// The screen's toggle. The overload taking an int is a draw, so the argument's type decides which
// of the two runs.
void ActivitySlotTab::OnClickGacha(bool isOk) {
    ExComParts::Show(recTrans, isOk);
    if (isOk) RefreshGacha();
}

void ActivitySlotTab::RefreshGacha() {
    const CombinationActivityConfig* config = curActivity ? curActivity->Config() : nullptr;
    const ActivityGachaConfig* row = Row();
    const GachaByTotalTimes* gacha = Gacha();
    const GachaByTotalTimesConfig* gachaConfig = gacha ? gacha->Config() : nullptr;
    if (!config || !row || !gachaConfig) return;
    // Ends as the highest completed reward's index, or -1 when none is complete.
    int current = -1;
    for (int i = 0; i < static_cast<int>(gachaProgressRewardItemList.size()); ++i) {
        gachaProgressRewardItemList[i]->Refresh();
        if (gacha->IsCompleteReward(i)) current = i;
    }
    if (image_BarFill) image_BarFill->SetFillAmount(0);
    WhenLaidOut([this, current](float width) {
        if (!image_BarFill) return;
        engine::UiRect* phase = current >= 0 && current < recTrans_Phases->childCount()
                                    ? dynamic_cast<engine::UiRect*>(recTrans_Phases->GetChild(current))
                                    : nullptr;
        // The bar fills up to the reached phase: a phase at x 300 in a width of 600 gives 0.5.
        image_BarFill->SetFillAmount(phase ? phase->anchorPosition().x / width : 0);
    });
    if (text_Total) text_Total->SetText(Formula::GetLanguage(TotalText) + ":" + std::to_string(gacha->gachaTotalCount));
    const PlayerCharacterConfig* role = CharacterManager::Instance().GetRoleConfig(config->RoleID, -1);
    ShowPity(*gacha, *gachaConfig, role ? Formula::GetLanguage(role->Name) : std::string());
    gachaButtons.ShowCosts(*row);
    const GiftPackByPool* packs = curActivity->FuncGiftPack();
    ExComParts::Show(recTrans_GiftPackRed, packs && packs->HasRewardUnClaim());
    // Works on a copy, as the callback may close the tab and so clear onRefreshed while it runs.
    if (std::function<void()> then = onRefreshed) then();
}

// A draw the player cannot pay for opens the gift packs instead. A draw that Settle refuses
// returns before the stop, so it leaves the board as it is.
void ActivitySlotTab::OnClickGacha(int idx) {
    const ActivityGachaConfig* row = Row();
    if (!row || !curActivity) return;
    if (!CanPay(*row, idx)) {
        ClickButtonGachaGiftPack();
        return;
    }
    if (!Settle(*curActivity, *row, idx)) return;
    StopGachaAnimation();
    StartBoard();
}

void ActivitySlotTab::OnClickStopAni() {
    // The reveal is already running, and a second tap must not start it again.
    if (coGachaShowReward) return;
    StopGachaAnimation();
    if (ResetsBeforeReveal()) ResetRewardUI();
    StartShowGachaResult();
}

void ActivitySlotTab::ClickButtonGachaGiftPack() {
    // Goes through the button's own listener, so it opens what a tap on the button opens.
    if (button_GiftPack) button_GiftPack->onClick().Invoke();
}

void ActivitySlotTab::StartShowGachaResult() {
    StartReveal(WhileAlive([this] { OnListClosed(); }));
}

engine::Routine ActivitySlotTab::PlayGachaAnimation() {
    if (onShowStopAni) onShowStopAni(true);
    const ActivityGachaConfig* row = Row();
    // A copy, because the routine pauses between results and the member may change meanwhile.
    const std::vector<ItemDataNum> results = recruitedList;
    for (const ItemDataNum& result : results) {
        // Kept in a member because PlayLanding reads it to find the cell. A result without a cell
        // is skipped without a pause.
        rewardIdx = row ? FindRewardIdx(*row, result.ID, result.Num) : -1;
        if (rewardIdx < 0) continue;
        co_await PlayGachaAnimation2(rewardIdx);
        // A single result needs no hit mark and no pause; with several, each shown cell is marked
        // and held for a second.
        if (results.size() < 2) continue;
        AddCellHit(rewardIdx);
        co_await engine::WaitSeconds{1};
    }
    EndBoard();
    if (ResetsBeforeReveal()) ResetRewardUI();
    StartShowGachaResult();
}

void ActivitySlotTab::PlaySound(const char* name) {
    // A sound that fails with a GameException is logged, and the animation goes on.
    try {
        AudioManager::Instance()->PlaySE(name, false, true, 1);
    } catch (const GameException& e) {
        Log::Error(std::string(Owner) + ": " + e.what(), LogColor::red);
    }
}

void ActivitySlotTab::PlayLanding() {
    PlaySound(LandSound);
    ActivityVfx::PlayUnder(LandVfx, CellRoot(rewardIdx));
}

void ActivitySlotTab::Update() {
    if (!curActivity || !text_Time || !text_Time->gameObject()->IsActiveInTree()) return;
    // Past the end time the countdown stays at 0 instead of going negative.
    const std::int64_t left = std::max<std::int64_t>(0, curActivity->endTime - TimeTools::GetTimeStamp());
    text_Time->SetText(TimeTools::GetTimeWithFreeFormat1_Second(left));
}

void ActivitySlotTab::CloseExCom() {
    // The callbacks are dropped before the animation stops, so stopping cannot call back into the
    // closing screen.
    onRefreshed = nullptr;
    onShowStopAni = nullptr;
    StopGachaAnimation();
}
