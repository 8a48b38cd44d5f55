#include "ui/popups/UIHud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "ui/core/HudAnchor.h"
#include "ui/testing/BareTemplates.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/testing/OpenedScreenProbe.h"
#include "ui/core/UIClassRegistry.h"

namespace {

// The screens a slot opens, written down with the other events.
struct ShowPath {
    std::string operator()(const std::string& path, const NuvoFramework::UI::Base::ShowArgs&) const { return "show " + path; }
};
using RecordingScreen = OpenedScreenProbe<ShowPath>;

class HudTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        RecordingScreen::lines = &events;
        // A fixed start time gives the countdown arithmetic a known clock.
        TimeTools::SetDateTimeStart(1'700'000'000);
        CommonData::Instance = std::make_shared<CommonData>();
        AccountManager::Instance().SwitchToCloudData();
        OpenFuncManager::Instance().SwitchToCloudData();
        FuncGuideServices::Hit() = [this](const std::string&) { events.push_back("hit"); };
        InstallScreens();
    }
    void TearDown() override {
        // The list dies with the fixture while the static pointer would live on, so it is cleared
        // here.
        RecordingScreen::lines = nullptr;
        ScreenTestBase::TearDown();
    }
    static UIHud* ShowHud() { return dynamic_cast<UIHud*>(UIManager::Instance().Show(UIHud::Path)); }
    // The argument pack is a local that listeners get by pointer, so the pointer holds only until
    // the broadcast returns.
    static void Send(int msg, MsgArgs::Array values) {
        MsgArgs args(std::move(values));
        MsgManager::Instance().Broadcast(msg, &args);
    }
    // Asks the bar about every id it has a slot for. The set makes comparisons independent of the
    // dictionary's order.
    static std::set<int> Shown(UIHud* hud) {
        std::set<int> out;
        for (const auto& [id, slot] : hud->exObjItemDic)
            if (hud->IsSlotShown(id)) out.insert(id);
        return out;
    }
    // The id must have a slot, since the entry is used without a check.
    static bool PlusShown(UIHud* hud, int id) { return hud->exObjItemDic[id]->image_Plus->gameObject()->IsActiveSelf(); }
    // Tests compare this with an earlier count instead of a fixed number, because the bar need not
    // be the only subscriber.
    static std::size_t Handlers() { return GameDriver::Instance()->UpdateEventHandler.Count(); }
    // Ties the path to the class name "RecordingScreen"; a test must also register the class under
    // that name before a show can build it.
    void StandIn(const std::string& path) {
        StandInTemplate(path);
        UIManager::Instance().RegistFunctionCallFun(path, "RecordingScreen");
    }
    // Returns a reference to one shared buffer that the next call overwrites, so a caller that
    // wants to keep a text must copy it.
    std::string& Text(UIHud* hud, int id) { return text_ = hud->exObjItemDic[id]->text_Num->text(); }

    std::vector<std::string> events;
    std::string text_;
};

TEST_F(HudTest, StateMessageShowsTheListedSlotsWithPlusSignsOnlyWhereAllowed) {
    UIHud* hud = ShowHud();
    ASSERT_NE(hud, nullptr);
    // The values are the anchor's number, the flag that allows plus signs and taps, then the slot
    // ids. Slot 100 is listed and tappable, yet gets no plus sign even with the flag set.
    Send(BattleMsg::HUDState, {5, true, 101, 100, 103, 106});
    EXPECT_EQ(Shown(hud), (std::set<int>{100, 101, 103, 106}));
    EXPECT_EQ(hud->CurHudAnchor(), engine::TextAlignment::MiddleRight);
    for (int id : {100, 101, 103, 106}) EXPECT_TRUE(hud->itemButtonDic[id]->interactable()) << id;
    for (int id : {101, 103, 106}) EXPECT_TRUE(PlusShown(hud, id)) << id;
    for (int id : {100, 105, 111}) EXPECT_FALSE(PlusShown(hud, id)) << id;

    // A state message replaces the earlier set instead of adding to it: 100, 101, 103 and 106
    // disappear and just 102 is left. With the flag false, 102 shows but can't be tapped.
    Send(BattleMsg::HUDState, {HudAnchor::Of(engine::TextAlignment::UpperLeft), false, 102, 104});
    EXPECT_EQ(Shown(hud), (std::set<int>{102})) << "an id without a slot is ignored";
    EXPECT_FALSE(hud->itemButtonDic[102]->interactable());
    EXPECT_FALSE(PlusShown(hud, 102));
    EXPECT_EQ(hud->CurHudAnchor(), engine::TextAlignment::UpperLeft);

    // The anchor travels as the alignment's number, for every listener alike; the
    // enumeration itself moves nothing.
    for (int msg : {BattleMsg::HUDState, BattleMsg::HUDStateDelta}) {
        Send(msg, {engine::TextAlignment::MiddleCenter, true, true, 101});
        EXPECT_EQ(hud->CurHudAnchor(), engine::TextAlignment::UpperLeft) << msg;
    }
    // One line for each of the two messages sent in the loop.
    EXPECT_EQ(LinesWith("UIHud: the message carries no anchor").size(), 2u);
}

TEST_F(HudTest, DeltaOnStaminaAddsAndRemovesTheCountdownOnce) {
    // Taken before the bar exists, so a subscription made by showing it counts as well.
    const std::size_t base = Handlers();
    UIHud* hud = ShowHud();
    Send(BattleMsg::HUDState, {4, true, 102});
    EXPECT_EQ(Handlers(), base + 1);
    // In a delta the third value decides: false takes the listed slots away, true adds them.
    Send(BattleMsg::HUDStateDelta, {4, true, false, 102});
    EXPECT_EQ(Handlers(), base);
    EXPECT_FALSE(hud->IsSlotShown(102));
    Send(BattleMsg::HUDStateDelta, {4, true, true, 102});
    // Slot 102 is already up, so naming it again must not subscribe a second time, while 101 in
    // the same message is new and must still appear.
    Send(BattleMsg::HUDStateDelta, {4, true, true, 102, 101});
    EXPECT_EQ(Handlers(), base + 1);
    EXPECT_TRUE(hud->IsSlotShown(101));
    EXPECT_TRUE(PlusShown(hud, 101));

    UIManager::Instance().Close(UIHud::Path, false, false);
    EXPECT_EQ(Handlers(), base);
    // No state message follows this show, yet the countdown must return, so the bar has to
    // remember slot 102 across the close.
    ShowHud();
    EXPECT_EQ(Handlers(), base + 1) << "a state sent while shown and the show itself add it once";
}

TEST_F(HudTest, CountdownShowsTheTimeToTheNextPointTwiceASecondAndHidesAtTheCap) {
    UIHud* hud = ShowHud();
    Send(BattleMsg::HUDState, {4, true, 102});
    const int cap = AccountManager::Instance().MaxPhysical();
    // One point below the cap, so there is a next point to count down to.
    ItemManager::Instance().Item().SetItem(ItemManager::PHYSICAL, cap - 1);
    // The last point came 30 seconds ago. The next is due one full recovery interval after it,
    // with the interval turned from seconds into milliseconds, so the bar should show that
    // interval less 30 seconds and the time stepped since.
    AccountManager::Instance().LocalData()->lastPhysRecoverTime = TimeTools::GetTimeMillisStamp() - 30'000;
    const std::int64_t next = AccountManager::Instance().LocalData()->lastPhysRecoverTime +
                              static_cast<std::int64_t>(CommonData::Instance->Phys_AutoRecoverTimer * 1000);
    engine::Loop::Step(0.05);
    EXPECT_TRUE(hud->recTrans_RecoverBG->gameObject()->IsActiveSelf());
    EXPECT_EQ(hud->text_PhysRecoverTimer->text(), TimeTools::GetTimeWithFreeFormat_MillSecond(next - TimeTools::GetTimeMillisStamp()));

    ItemManager::Instance().Item().SetItem(ItemManager::PHYSICAL, cap);
    // The step of 0.05 above already refreshed the countdown. Another 0.4 seconds stays below the
    // half-second interval, and the following 0.15 brings the total to 0.55 and passes it.
    Play(0.4);
    EXPECT_TRUE(hud->recTrans_RecoverBG->gameObject()->IsActiveSelf()) << "not yet refreshed";
    Play(0.15);
    EXPECT_FALSE(hud->recTrans_RecoverBG->gameObject()->IsActiveSelf());

    // A gain may exceed the cap: the slot then shows cap + 3 over the cap, without clamping.
    ItemManager::Instance().ChangeItem(ItemManager::PHYSICAL, 3);
    EXPECT_EQ(Text(hud, 102), std::to_string(cap + 3) + "/" + std::to_string(cap));
}

TEST_F(HudTest, ClosedAndShownAgainTheBarFollowsChangesOnlyWhileShown) {
    UIHud* hud = ShowHud();
    // Repeated rounds of closing and showing come first, so the checks below run on a bar that has
    // dropped and renewed its listening.
    for (int i = 0; i < 2; ++i) {
        UIManager::Instance().Close(UIHud::Path, false, false);
        ShowHud();
    }
    // Emptied so that "42" can come only from the change below, which takes the stored 41 up by 1.
    hud->exObjItemDic[100]->text_Num->SetText("");
    ItemManager::Instance().Item().SetItem(ItemManager::COIN, 41);
    ItemManager::Instance().ChangeItem(ItemManager::COIN, 1);
    EXPECT_EQ(Text(hud, 100), "42");
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemManager::COIN), 42);
    UIManager::Instance().Close(UIHud::Path, false, false);
    ItemManager::Instance().ChangeItem(ItemManager::COIN, 1);
    EXPECT_EQ(Text(hud, 100), "42") << "a closed bar does not listen";
}

TEST_F(HudTest, FlyItemRollsTheSlotUpCopyByCopyThenShowsTheSavedCount) {
    // Has to run before the first show, since it checks the refusal while no bar is loaded.
    EXPECT_FALSE(UIHud::FlyItem(100, 37, nullptr, 100, nullptr)) << "bar never loaded";
    UIHud* hud = ShowHud();
    // Sets how many copies a large gain is split into. For 37 each copy adds 37 / 10 = 3, so the
    // roll goes from 100 to 130 and the saved 500 replaces it at the end. A gain of 1 flies a
    // single copy, to 101.
    CommonData::Instance->CoinExplodeNum = 10;
    const struct {
        int id;
        std::int64_t add;
        std::vector<std::string> texts;
    } cases[] = {
        {100, 37, {"100", "103", "106", "109", "112", "115", "118", "121", "124", "127", "130", "500"}},
        {100, 1, {"100", "101", "500"}},
    };
    for (const auto& c : cases) {
        // The saved count is kept far from the rolled numbers, so the final text shows whether it
        // was read from the store or from the roll.
        ItemManager::Instance().Item().SetItem(ItemManager::COIN, 500);
        int ends = 0;
        const int before = hud->RootAniTrans()->childCount();
        int most = before;
        ASSERT_TRUE(UIHud::FlyItem(c.id, c.add, hud->RootAniTrans(), 100, [&] { ++ends; }));
        // Several copies may land in one frame: what is seen must follow the roll, in order.
        std::vector<std::string> seen{Text(hud, c.id)};
        // The limit of 400 steps, 8 seconds of play, ends the loop even if the end callback never
        // comes.
        for (int i = 0; i < 400 && ends == 0; ++i) {
            engine::Loop::Step(0.02);
            // Copies come and go as children of the given parent, so their number is read from the
            // peak and not from the end.
            most = std::max(most, hud->RootAniTrans()->childCount());
            if (Text(hud, c.id) != seen.back()) seen.push_back(Text(hud, c.id));
        }
        auto at = c.texts.begin();
        for (const std::string& t : seen) {
            // The search resumes where the last match was found: skipped texts are accepted, a
            // step backwards fails.
            at = std::find(at, c.texts.end(), t);
            ASSERT_NE(at, c.texts.end()) << c.add << ": " << t;
        }
        EXPECT_EQ(seen.back(), "500");
        // The first text and the final 500 are no landings, so 12 texts mean 10 copies and 3 texts
        // mean 1.
        EXPECT_EQ(most - before, static_cast<int>(c.texts.size()) - 2) << "copies flown";
        EXPECT_EQ(ends, 1);
        // A further half second catches a late copy that would overwrite the final count.
        Play(0.5);
        EXPECT_EQ(Text(hud, c.id), "500");
    }
    // The bar is loaded by now; 104 is the id that the state test shows to have no slot.
    EXPECT_FALSE(UIHud::FlyItem(1001, 5, nullptr, 0, nullptr));
    EXPECT_FALSE(UIHud::FlyItem(104, 5, nullptr, 0, nullptr));
}

TEST_F(HudTest, TappedSlotsOpenWhereTheCurrencyIsObtained) {
    UIClassRegistry::Add<RecordingScreen>("", "RecordingScreen");
    for (const char* p : {"Prefabs/UI/Common/Canvas_MainMenuBtns", "Prefabs/UI/Shop/Canvas_NewShop",
                          "Prefabs/UI/Community/Woodshed/Canvas_Build_Woodshed", "Prefabs/UI/Shop/Canvas_BuyPhy"})
        StandIn(p);
    // Writes the tab switch into the same list as the screens, which fixes its place between the
    // menu and the shop.
    auto tab = MsgManager::MsgDelegate::Make([this](MsgArgs* a) { events.push_back("tab " + std::to_string(a->Get<int>(0))); });
    MsgManager::Instance().Register(BattleMsg::MainMenuBtnsSwith, tab);
    UIHud* hud = ShowHud();
    Send(BattleMsg::HUDState, {4, true, 100, 101, 102, 103, 106});
    const std::vector<std::string> shop{"show Prefabs/UI/Common/Canvas_MainMenuBtns", "tab 5", "show Prefabs/UI/Shop/Canvas_NewShop"};
    // Unlike the shop route, this one switches the tab without showing the main menu buttons
    // first.
    const std::vector<std::string> wood{"tab 5", "show Prefabs/UI/Community/Woodshed/Canvas_Build_Woodshed"};
    const struct {
        int id;
        bool open;
        std::vector<std::string> expected;
    } cases[] = {
        {101, false, {"hit"}},
        {101, true, shop},
        {103, false, shop},  // bricks need no feature
        {106, false, {"hit"}},
        {106, true, wood},
        {102, false, {"show Prefabs/UI/Shop/Canvas_BuyPhy"}},
        {100, true, {}},
    };
    for (const auto& c : cases) {
        // Cleared for every case, or an unlock would carry over into the next "closed" one.
        OpenFuncManager::Instance().LocalData()->UnlockFuncList.clear();
        if (c.open) OpenFuncManager::Instance().LocalData()->UnlockFuncList = {111, 116};
        // Screens opened by the previous case are closed first, and the list is emptied only after
        // the bar is back, so it holds nothing but what the press causes.
        UIManager::Instance().CloseAll(true, false, false);
        ShowHud();
        events.clear();
        hud->itemButtonDic[c.id]->Press();
        EXPECT_EQ(events, c.expected) << c.id << (c.open ? " open" : " closed");
    }
    EXPECT_TRUE(hud->IsShowing()) << "the bar survives the close-all";
}

TEST_F(HudTest, TappingTowardAScreenNotYetBuiltIsLogged) {
    UIHud* hud = ShowHud();
    Send(BattleMsg::HUDState, {4, true, 102});
    hud->itemButtonDic[102]->Press();
    EXPECT_TRUE(Logged("UIHud: cannot open Prefabs/UI/Shop/Canvas_BuyPhy"));
}

}  // namespace
