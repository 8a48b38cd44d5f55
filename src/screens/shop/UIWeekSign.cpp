/*
 * Draws the sign-in days from the config rows and the saved record, and pays out the day that is
 * due. Refresh is the one place that paints: showing the screen, claiming and the new-day event
 * all go through it, and it copies the saved SignDay into sCurSignDay, which the claim then uses
 * as its row index. A claim credits the reward, advances the record and repaints in one call.
 * Leaving closes the screen first and then runs the action its opener passed, if there was one.
 */
#include "screens/shop/UIWeekSign.h"

#include <utility>

#include "config/WeekSignConfig.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemManager.h"
#include "data/shop/WeekSignManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/HudState.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"
#include "ui/popups/UIHud.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;

namespace {
// Completed with the index and a bracket, giving "BG/Item (0)" to "BG/Item (6)".
constexpr const char* ItemPath = "BG/Item (";

// The comparison is strict: at the very second of NextDay0 nothing is due yet, one second later it
// is.
bool PastNextDay0(const WeekSignLocalData& data) { return TimeTools::GetTimeStamp() > data.NextDay0; }

}  // namespace

// Covers a screen destroyed while still shown: NewDayAction would otherwise keep calling a dead
// object. After OnClose the flag makes this a no-op.
UIWeekSign::~UIWeekSign() { ListenNewDay(false); }

WeekSignLocalData& UIWeekSign::LocalData() const { return WeekSignManager::Instance().Data(); }

void UIWeekSign::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    image_Title1 = ExComParts::Child<engine::Image>(root, "BG/Title1");
    image_TAGTitle = ExComParts::Child<engine::Image>(root, "BG/ItemPatchForLanguage/TAGTitle");
    button_Return = ExComParts::Child<engine::Button>(root, "BG/Button_Return");
    recTrans_LC_500191 = ExComParts::ChildRect(root, "BG/LC_500191");
    recTrans_Grid = ExComParts::ChildRect(root, "BG/_Grid");
    // The claim button lies under _Grid, so Refresh shows or hides it by switching the grid alone.
    exObj_Button_Get = ExComParts::Wrap<ExObjComBtn01>(root, "BG/_Grid/Button_Get");
    bool whole = button_Return && recTrans_LC_500191 && recTrans_Grid && exObj_Button_Get;
    for (int i = 0; i < DayCount; ++i) {
        exObj_ItemArray[i] = ExComParts::Wrap<ExObjWeekSignItem>(root, ItemPath + std::to_string(i) + ")");
        whole = whole && exObj_ItemArray[i];
    }
    // A lacking node is logged and the screen carries on with null members, so later code tests
    // buttons and items before using them.
    if (!whole) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

// Listeners are added here and not in OnShow, because the screen is shown many times and each
// showing would add another.
void UIWeekSign::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIWeekSign::OnClickReturn);
    if (exObj_Button_Get && exObj_Button_Get->button_self)
        exObj_Button_Get->button_self->onClick().AddListener(this, &UIWeekSign::OnClickGet);
    // Refresh stops after item 6, so an eighth row would never be drawn.
    if (WeekSignConfig::ConfigList().size() > DayCount)
        Log::Error("策划: WeekSignConfig has more rows than the sign-in's " + std::to_string(DayCount) + " days",
                   LogColor::red);
}

// The flag keeps at most one subscription, however often the screen is shown without a close in
// between. Removal first asks whether the manager still exists, as it may be gone by the time the
// destructor runs at shutdown.
void UIWeekSign::ListenNewDay(bool on) {
    if (on == listening) return;
    listening = on;
    if (on) FuncRecordManager::Instance().NewDayAction.Add(this, &UIWeekSign::Refresh);
    else if (FuncRecordManager::HasInstance()) FuncRecordManager::Instance().NewDayAction.Remove(this, &UIWeekSign::Refresh);
}

void UIWeekSign::OnShow(const ShowArgs& args) {
    // Its openers show it only while days remain.
    if (WeekSignManager::Instance().IsAllWeekSignOver()) return;
    UIManager::Instance().Close(UIHud::Path);
    // The screen object is reused, so an action left from an earlier opening must not run for one
    // that passes none.
    callBack = nullptr;
    if (const auto* action = ShowArg<std::function<void()>>(args, 0)) callBack = *action;
    HudState::Send({HudAnchor::MiddleRight, true, ItemManager::DIAMONDS, ItemManager::COIN, ItemManager::BRICK,
                    ItemManager::WOOD});
    sCurSignDay = LocalData().SignDay;
    Refresh();
    ListenNewDay(true);
}

// Can be called at any time while the items are bound. With SignDay 1 and the next day due, item 0
// shows as taken, item 1 as claimable and the rest as neither.
void UIWeekSign::Refresh() {
    const WeekSignLocalData& data = LocalData();
    sCurSignDay = data.SignDay;
    const auto& rows = WeekSignConfig::ConfigList();
    // Read once, so one moment in time decides for all items.
    const bool due = PastNextDay0(data);
    bool anyClaimable = false;
    // Bounded by both the items and the rows: with three rows, items 3 to 6 are left untouched.
    for (int i = 0; i < DayCount && i < static_cast<int>(rows.size()); ++i) {
        ExObjWeekSignItem* item = exObj_ItemArray[i].get();
        const WeekSignConfig& row = *rows[static_cast<std::size_t>(i)];
        if (!item) continue;
        if (row.Reward.empty()) {
            Log::Error("策划: WeekSignConfig " + std::to_string(row.ID) + " has no reward", LogColor::red);
        } else {
            // Only the first reward entry is shown, while a claim hands over the row's whole
            // reward. Taking begin() relies on the empty check above.
            const auto& [id, count] = *row.Reward.begin();
            if (item->exCom_ItemIcon) item->exCom_ItemIcon->SetExCom(id);
            if (item->text_Num) item->text_Num->SetText(Formula::FormatNumber(count));
        }
        // At most one item can match. Once SignDay is past the last row none does, and the grid
        // gives way to the text.
        const bool claimable = i == sCurSignDay && due;
        anyClaimable = anyClaimable || claimable;
        ExComParts::Show(item->recTrans_GetAbleTAG.get(), claimable);
        IconSprites::SetByLang(item->image_GetTAG.get(), "Daily_icon_take1");
        ExComParts::Show(item->image_GetTAG.get(), i < sCurSignDay);
        if (item->text_Title) item->text_Title->SetText(Formula::GetLanguage(row.DayName));
    }
    ExComParts::Show(recTrans_Grid.get(), anyClaimable);
    ExComParts::Show(recTrans_LC_500191.get(), !anyClaimable);
    IconSprites::SetByLang(image_Title1.get(), "Daily_wenzi01");
    IconSprites::SetByLang(image_TAGTitle.get(), "Daily_wenzi02");
}

void UIWeekSign::OnClickGet() {
    // Tested again at the click, since the due state may have changed since the last repaint. It
    // also stops a second claim, because the first one moves NextDay0 on to the next midnight.
    if (!PastNextDay0(LocalData())) return;
    // The index counts from 0; past the last row there is no config and nothing is paid.
    const WeekSignConfig* row = WeekSignConfig::GetConfigByIdx(sCurSignDay);
    if (!row) return;
    // The callback runs after sCurSignDay has moved on, so it keeps its own copy and needs nothing
    // from the screen. The first day, index 0, is reported as 1.
    const int day = sCurSignDay;
    // Credited beside the claim, so one save pass holds both and an app ended while the
    // reward pop-up is up neither loses the day's reward nor pays it twice.
    ItemManager::Instance().ClaimAward(row->Reward, [day](const ItemManager::ItemCountDic& granted) {
        SDKHelper::ItemCounts added(granted.begin(), granted.end());
        SDKHelper::Instance().Dot(DotID::SignIn, nullptr, &added, {day + 1, 0});
    });
    WeekSignManager::Instance().NextSign();
    sCurSignDay = LocalData().SignDay;
    Refresh();
}

void UIWeekSign::OnClickReturn() {
    // Taken first: the action may show this screen again.
    std::function<void()> action = std::exchange(callBack, nullptr);
    // Closing comes before the action, or a screen the action has just shown again would be closed
    // at once.
    UIManager::Instance().Close(Path);
    if (action) action();
}

// Undoes OnShow: the HUD screen returns, new days stop repainting a hidden screen, and the bar
// goes back to its three centred items.
void UIWeekSign::OnClose() {
    UIHud::OpenScreen(UIHud::Path);
    ListenNewDay(false);
    HudState::Send({HudAnchor::MiddleCenter, true, ItemManager::COIN, ItemManager::WOOD, ItemManager::DIAMONDS});
}
