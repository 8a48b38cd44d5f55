/*
 * Drives the expedition's victory screen, and in its last test the defeat screen, by pressing
 * their buttons and checking what is granted, reported and still on show. `Point` stores a level
 * under a key, `Open` shows the screen for that key, and the tests then press cells or claim
 * buttons. Callbacks and tab switches both land in `events`, so one comparison proves their order
 * as well as their number. The managers are singletons whose state outlives a single showing, so
 * the table-driven tests set buffs, keys and buff levels anew for each case.
 */
#include "screens/instances/expedition/UIExpeditionInstanceWin.h"

#include <gtest/gtest.h>

#include <functional>

#include "config/CommonBuffConfig.h"
#include "config/ItemConfig.h"
#include "data/offers/MonthlyCardManager.h"
#include "data/progression/InstanceManager.h"
#include "framework/BattleMsg.h"
#include "screens/instances/expedition/ExpeditionPopupTest.h"
#include "screens/instances/expedition/UIExpeditionInstanceFail.h"
#include "screens/instances/expedition/UIExpeditionInstanceMapMain.h"

namespace {

using Win = UIExpeditionInstanceWin;
using Fail = UIExpeditionInstanceFail;
// The id of the single row SetUp writes into the buff table: buff type 13 with the value 2.7,
// which the claim and banner tests both count on.
constexpr int KeyBuffId = 901;

// Level row 1 rewards the buffs 3004 and 3005; the point's items are set per test.
class UIExpeditionInstanceWinTest : public ExpeditionPopupTest {
protected:
    void SetUp() override {
        ExpeditionPopupTest::SetUp();
        // The names, the types and an empty row come before the data, so 901 is the only buff this
        // table defines.
        CommonBuffConfig::SetString(
            "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
            "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
            "901,x,13,-1,-1,2.7,0,0,0\n");
        // The entry also records whether the map was still showing when the message came. A plain
        // "tab 1" therefore proves that the map had gone before the tab was asked for.
        MsgManager::Instance().Register(BattleMsg::MainMenuBtnsSwith, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
                                            events.push_back("tab " + std::to_string(a->Get<int>(0)) +
                                                             (Showing(UIExpeditionInstanceMapMain::Path) ? " over the map" : ""));
                                        }));
    }
    /// A won point whose level pays `items` and the row's buffs.
    static std::string Point(ExpeditionInstanceLevelData::ItemCountDic items) {
        // Each call replaces the level under the same key, so a case never sees the items of the
        // one before. Id 1 is what brings in the buffs 3004 and 3005.
        auto level = std::make_shared<ExpeditionInstanceLevelData>();
        level->id = 1;
        level->key = "1_0";
        level->stageId = 100001;
        level->_RewardDic = std::move(items);
        E().Data().LevelDataDic["1_0"] = level;
        return "1_0";
    }
    Win* Open(const std::string& key) {
        // The second argument is the callback run after the claim; it leaves "done" in `events`.
        return ExpeditionPopupTest::Open<Win>(Win::Path, {key, std::function<void()>([this] { events.push_back("done"); })});
    }
    static std::int64_t Keys() { return ItemManager::Instance().Item().Item(ItemManager::KEY2); }
    static int BuffLevel(int id) {
        // A buff missing from the list gives -1, which a failed check can tell apart from a buff
        // still at level 0.
        for (const ItemIDNum& b : E().Data().BuffList)
            if (b.ID == id) return b.Num;
        return -1;
    }
    static ElementExpeditionInstanceWinBuff& Cell(Win* w, int i) {
        return *w->element_ExpeditionInstanceWinBuffArray[static_cast<std::size_t>(i)];
    }
    std::vector<std::string> events;
};

TEST_F(UIExpeditionInstanceWinTest, TheFirstTwoRewardsShowItemsFromTheItemTableAndBuffsFromTheBuffTable) {
    // One item and two buffs make three rewards for two cells, so 3005 is in `m_rewards` but has
    // no cell of its own.
    Win* win = Open(Point({{ItemManager::KEY2, 3}}));
    ASSERT_TRUE(win);
    EXPECT_EQ(win->Flag(), UIFlag::Fix);
    ASSERT_EQ(win->m_rewards.size(), 3u);
    EXPECT_EQ(win->m_rewards[0].ID, ItemManager::KEY2);
    EXPECT_EQ(win->m_rewards[1].ID, 3004);
    EXPECT_EQ(win->m_rewards[2].ID, 3005);
    ElementExpeditionInstanceWinBuff& key = Cell(win, 0);
    ElementExpeditionInstanceWinBuff& buff = Cell(win, 1);
    EXPECT_TRUE(On(key.recTrans) && On(buff.recTrans));
    EXPECT_EQ(key.text_AdventureBuffName->text(), Formula::GetLanguage(610110));
    EXPECT_EQ(key.text_AdventureBuffDes->text(), "");
    EXPECT_EQ(key.text_AdventureBuffNum->text(), "x3");
    EXPECT_EQ(buff.text_AdventureBuffName->text(), Formula::GetLanguage(700604));
    EXPECT_EQ(buff.text_AdventureBuffDes->text(), Formula::GetLanguage(600620));
    EXPECT_EQ(buff.text_AdventureBuffNum->text(), "x1");
    // The first cell is selected from the start, without a press; pressing the other one must move
    // the mark, not add a second.
    EXPECT_TRUE(On(key.recTrans_Select));
    EXPECT_FALSE(On(buff.recTrans_Select));
    buff.button_self->Press();
    EXPECT_EQ(win->m_curSelect, 1);
    EXPECT_FALSE(On(key.recTrans_Select));
    EXPECT_TRUE(On(buff.recTrans_Select));
}

TEST_F(UIExpeditionInstanceWinTest, TheFreeClaimTakesTheSelectionThePaidOnesEverythingWithTheKeyBonus) {
    struct Case {
        const char* way;
        bool keyBuff;
        std::function<void(Win*)> claim;
        std::int64_t keys;
        std::vector<int> buffLevels;  // 3004, 3005
        std::vector<std::string> dots;
    };
    // The free claim has the second cell selected, so only 3004 rises and the keys stay at 0 even
    // with the key buff on. The advert pays the plain 3 keys. With the buff, diamonds pay 3 + 2.7
    // = 5.7, cut down to 5; rounding would give 6. Only items produce a GetItem line, and the
    // claim's own line comes last.
    const Case cases[] = {
        {"free, second selected", true, [](Win* w) {
             Cell(w, 1).button_self->Press();
             w->exObj_Get->button_self->Press();
         }, 0, {1, 0}, {R"(ExpeditionInstanceBattleSuccessReward {"velmora_arg0":1,"velmora_arg1":"Normal"})"}},
        {"advert", false, [](Win* w) { w->exCom_GetAll->OnClick(); }, 3, {1, 1},
         {R"(GetItem {"velmora_arg0":110,"velmora_arg1":3,"velmora_arg2":"ExpeditionInstanceBattleSuccessReward"})",
          R"(ExpeditionInstanceBattleSuccessReward {"velmora_arg0":1,"velmora_arg1":"Video"})"}},
        {"diamonds with a 2.7 key buff", true, [](Win* w) { w->exCom_DiamondBtn->button_self->Press(); }, 5, {1, 1},
         {R"(DelItem {"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":"ExpeditionInstanceBattleSuccessReward"})",
          R"(GetItem {"velmora_arg0":110,"velmora_arg1":5,"velmora_arg2":"ExpeditionInstanceBattleSuccessReward"})",
          R"(ExpeditionInstanceBattleSuccessReward {"velmora_arg0":1,"velmora_arg1":"Diamond"})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        // Set or removed explicitly, since the buff would otherwise carry over from the case
        // before.
        if (c.keyBuff) BuffManager::Instance().AddComBuff(KeyBuffId);
        else BuffManager::Instance().RemoveComBuff(KeyBuffId);
        ItemManager::Instance().Item().SetItem(ItemManager::KEY2, 0);
        // Starting from level 0 makes the expected levels read as the number of grants: 1 for
        // granted once, 0 for not granted.
        for (ItemIDNum& b : E().Data().BuffList) b.Num = 0;
        events.clear();
        Win* win = Open(Point({{ItemManager::KEY2, 3}}));
        ASSERT_TRUE(win);
        // Discards the lines collected so far, so the later comparison covers the claim alone.
        TakeDots();
        c.claim(win);
        c.claim(win);  // a second tap while it closes grants and charges nothing
        EXPECT_EQ(Keys(), c.keys);
        EXPECT_EQ((std::vector<int>{BuffLevel(3004), BuffLevel(3005)}), c.buffLevels);
        EXPECT_EQ(TakeDots(), c.dots);
        EXPECT_EQ(events, std::vector<std::string>{"done"}) << "the callback runs once";
        // Lets the close finish. The screen object is still readable afterwards, which is how the
        // test sees that its rewards and level were let go.
        Settle();
        EXPECT_FALSE(Showing(Win::Path));
        EXPECT_TRUE(win->m_rewards.empty());
        EXPECT_FALSE(win->m_data);
    }
}

TEST_F(UIExpeditionInstanceWinTest, ARewardInNeitherTableHidesItsCellAndIsNotGranted) {
    // The unknown id comes first and keeps its place: cell 0 is hidden and the keys stay in cell 1
    // instead of moving up.
    Win* win = Open(Point({{424242, 1}, {ItemManager::KEY2, 2}}));
    ASSERT_TRUE(win);
    EXPECT_TRUE(Logged("UIExpeditionInstanceWin: reward 424242 is neither an item nor a buff"));
    EXPECT_FALSE(On(Cell(win, 0).recTrans));
    EXPECT_TRUE(On(Cell(win, 1).recTrans));
    TakeDots();
    win->exCom_GetAll->OnClick();
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(TakeDots().size(), 2u) << "one GetItem, for the keys, and the claim";
}

TEST_F(UIExpeditionInstanceWinTest, AnIdInBothTablesShowsAsABuffButIsGrantedAsAnItem) {
    // Loads an item table that also holds 3004, while 3005 remains a buff only. The two ids then
    // show both ways a reward can be granted.
    ItemConfig::SetString("ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
                          "int,int,int,string,int,int,int,int,int\n,,,,,,,,\n"
                          "110,610110,620110,Icon/Item_RuneKey2,0,4,0,0,4\n3004,610999,0,Icon/Item_RuneKey2,0,4,0,0,4\n");
    Win* win = Open(Point({{ItemManager::KEY2, 3}}));
    ASSERT_TRUE(win);
    EXPECT_EQ(Cell(win, 1).text_AdventureBuffName->text(), Formula::GetLanguage(700604)) << "shown as the buff";
    win->exCom_GetAll->OnClick();
    EXPECT_EQ(ItemManager::Instance().Item().Item(3004), 1) << "granted as the item";
    EXPECT_EQ(BuffLevel(3004), 0);
    EXPECT_EQ(BuffLevel(3005), 1);
}

TEST_F(UIExpeditionInstanceWinTest, TheBannerHidesOnlyWithoutTheKeyBuffAndWithoutTheCardOnOffer) {
    struct Case {
        const char* name;
        bool buff, cardsInstalled, remoteHides, shown;
        const char* text;
    };
    // Either reason is enough to show the banner. In the last case no card is installed and the
    // remote switch hides it, yet the active buff keeps the banner up. The figure in the text is
    // the buff's value, so a card on offer without the buff reads +0.
    const Case cases[] = {
        {"no buff, no card", false, false, false, false, ""},
        {"card hidden by the remote switch", false, true, true, false, ""},
        {"card on offer", false, true, false, true, "Monthly card: expedition keys +0"},
        {"the buff with the card locked", true, false, true, true, "Monthly card: expedition keys +2.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.buff) BuffManager::Instance().AddComBuff(KeyBuffId);
        else BuffManager::Instance().RemoveComBuff(KeyBuffId);
        // Slot 2 of this list, counted from 0, is 90, one of the two cards that raise the keys. An
        // empty list has no such slot and so no card on offer.
        MonthlyCardManager::Instance().MonthlyCardIDList = c.cardsInstalled ? std::vector<int>{13, 80, 90, 10} : std::vector<int>{};
        CommonData::Instance->IsHideNewMonthlyCardFunc = c.remoteHides;
        Win* win = Open(Point({{ItemManager::KEY2, 1}}));
        ASSERT_TRUE(win);
        ExComMonthlyCardUp& banner = *win->exCom_MonthlyCardUp;
        EXPECT_EQ(On(banner.recTrans), c.shown);
        if (c.shown) {
            EXPECT_EQ(banner.buffTp, 13);
            EXPECT_EQ(banner.relativeMouthlyCardIds, (std::vector<int>{90, 100}));
            EXPECT_EQ(banner.text_Des->text(), c.text);
        }
        // Nothing is claimed here, so the test closes the screen itself before the next case opens
        // it.
        UIManager::Instance().Close(Win::Path, false, false);
    }
}

TEST_F(UIExpeditionInstanceWinTest, TheDefeatRunsTheMapsCallbackBeforeItClosesAndTheShortcutsLeaveForATab) {
    struct Case {
        const char* button;
        std::function<engine::Button*(Fail*)> pick;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"back to the map", [](Fail* f) { return f->button_Sure.get(); }, {"back while open"}},
        {"building", [](Fail* f) { return f->button_ExitButton_Build.get(); }, {"back while open", "tab 1"}},
        {"roles", [](Fail* f) { return f->button_ExitButton_Char.get(); }, {"back while open", "tab 3"}},
        {"recruiting", [](Fail* f) { return f->button_ExitButton_Shop.get(); }, {"back while open", "tab 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The map is opened first in every case, because what becomes of it is part of the result.
        InstanceManager::Instance().OnClickExpeditionInstance();
        engine::Loop::StepFrames(6, 0.05);
        ASSERT_TRUE(Showing(UIExpeditionInstanceMapMain::Path));
        events.clear();
        Fail* fail = ExpeditionPopupTest::Open<Fail>(Fail::Path, {std::function<void()>([this] {
                                                         // The suffix is added only while the defeat screen
                                                         // still shows, which proves that the callback runs
                                                         // before the close.
                                                         events.push_back(std::string("back") + (Showing(Fail::Path) ? " while open" : ""));
                                                     })});
        ASSERT_TRUE(fail);
        engine::Button* button = c.pick(fail);
        // Pressed twice on purpose: the expected lists hold each event once, so the second press
        // must do nothing.
        button->Press();
        button->Press();
        engine::Loop::StepFrames(20, 0.05);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(Showing(Fail::Path));
        // A single expected event means the plain way back, the one case that leaves the map open;
        // the shortcuts close it.
        EXPECT_EQ(Showing(UIExpeditionInstanceMapMain::Path), c.events.size() == 1);
        EXPECT_FALSE(fail->m_callBack);
    }
    // Counted over all four cases: one for each of the three shortcuts and none for the way back.
    EXPECT_EQ(Shown(MainGameMgr::MainMenuBtnsPath), 3);
}

}  // namespace
