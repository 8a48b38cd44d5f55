/*
 * Checks the counts in the item store and who is told when they change. The fixture loads small
 * item and group tables and subscribes to the counters, achievements, pool tasks and statistics,
 * each of which writes a line to events. Item listeners write there too once a test registers
 * them. Comparing that list checks the order of the calls as well as their values.
 */
#include "data/items/ItemManager.h"

#include <gtest/gtest.h>

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "data/CommonData.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/testing/EngineTest.h"
#include "platform/SdkStatisticManager.h"

namespace {

class ItemManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "100,1,1,coin,0,1,0,0,1\n"
            "103,1,1,brick,0,1,0,0,1\n"
            "106,1,1,wood,0,1,0,0,1\n"
            "401,1,1,rune,2,1,0,0,1\n");
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j,k,l\n"
            "50000,1,1,x,100;103,1;2,,2,0,,,,0\n"
            "50001,1,1,x,106,5,,1,0,,,,0\n");
        // A new object for each test, so defaults changed by one do not reach the next.
        CommonData::Instance = std::make_shared<CommonData>();
        LogicStatiscManager::Instance().Triggered.Add([this](StatiscTP type, int a, int b, int c, int n) {
            events.push_back("trigger " + std::to_string(int(type)) + " " + std::to_string(a) + " " + std::to_string(b) +
                             " " + std::to_string(c) + " " + std::to_string(n));
        });
        AchievementManager::Instance().Triggered.Add([this](AchievementType type, const std::vector<int>& args) {
            events.push_back("achievement " + std::to_string(int(type)) + " " + std::to_string(args[0]) + " " + std::to_string(args[1]));
        });
        TaskByPoolManager::Instance().Triggered.Add([this](PoolTaskType type, const std::vector<int>& args) {
            events.push_back("pool " + std::to_string(int(type)) + " " + std::to_string(args[0]) + " " + std::to_string(args[1]));
        });
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            // Other statistics are left out, so that whole event lists can be compared exactly.
            if (key == "CurrentItem") events.push_back("dot " + value);
        });
        // Only creates the handler; a test registers it for an item id. It is kept as a member so
        // that the same handler can be added twice and removed again.
        listener = ItemManager::ItemListener::Make([this](int id, int n) {
            events.push_back("listener " + std::to_string(id) + " " + std::to_string(n));
        });
    }
    ItemManager& Items() { return ItemManager::Instance(); }

    std::vector<std::string> events;
    ItemManager::ItemListener::Handler listener;
};

TEST_F(ItemManagerTest, ANewStoreHoldsTheStartingCountsUnderTheCommonDefaults) {
    ItemLocalData fresh;
    EXPECT_EQ(fresh.ToString(), "100-500|101-5000|102-50");
    CommonData::Instance->DefuatItem = CommonData::Dictionary<int, int>();
    CommonData::Instance->DefuatItem.Set(101, 7);
    CommonData::Instance->DefuatItem.Set(200, 3);
    Items().FirstIniteData();
    // The common defaults are laid over the starting counts: 101 is replaced, 200 is new, and 100
    // and 102 stay.
    EXPECT_EQ(Items().Item().ToString(), "100-500|101-7|102-50|200-3");
}

TEST_F(ItemManagerTest, AddingRunesTheCountersInOrderThenTheListeners) {
    Items().AddItemListener(100, listener);
    Items().AddItem(100, 5);
    // From 500 coins, adding 5 gives 505. The trigger carries the new total and the change, the
    // statistic only the total, the listener only the change.
    EXPECT_EQ(events, (std::vector<std::string>{"trigger 4 100 0 505 5", "achievement 10 5 100", "pool 10 5 100",
                                                "dot {\"velmora_arg0\":100,\"velmora_arg1\":505}", "listener 100 5"}));
}

TEST_F(ItemManagerTest, Spending) {
    // Spending more than is held changes nothing and tells nobody. Spending exactly everything is
    // allowed, and spending 0 still notifies. A spend sends neither the trigger nor the
    // achievement that adding does.
    struct Case {
        std::int64_t spend;
        std::int64_t left;
        std::vector<std::string> sent;
    } cases[] = {
        {501, 500, {}},
        {500, 0, {"pool 13 500 100", "dot {\"velmora_arg0\":100,\"velmora_arg1\":0}", "listener 100 -500"}},
        {0, 500, {"pool 13 0 100", "dot {\"velmora_arg0\":100,\"velmora_arg1\":500}", "listener 100 0"}},
    };
    for (const Case& c : cases) {
        Items().Item().SetItem(100, 500);
        Items().AddItemListener(100, listener);
        // Drops whatever setting the count may have sent, so only the spend is compared.
        events.clear();
        Items().ChangeItem(100, -c.spend);
        EXPECT_EQ(Items().Coin(), c.left) << c.spend;
        EXPECT_EQ(events, c.sent) << c.spend;
        // Without this the listeners of earlier cases would stay registered and run again in the
        // next one.
        Items().Uninstall();
    }
    // True for an item that has been held, which is how the drop filters use it too.
    EXPECT_TRUE(Items().IsNewItem(100));
}

TEST_F(ItemManagerTest, ListenersAddedTwiceRunTwiceAndNotAfterUninstall) {
    Items().AddItemListener(103, listener);
    Items().AddItemListener(103, listener);
    Items().AddItem(103, 1);
    // Takes away one of the two registrations; the other still runs.
    Items().RemoveItemListener(103, listener);
    Items().AddItem(103, 1);
    Items().AddItem(103, 1, false);
    Items().Uninstall();
    Items().AddItem(103, 1);
    // Two calls from the first add and one after the removal. The add with false and the one after
    // Uninstall reach no listener, though all four raise the count.
    EXPECT_EQ(std::count(events.begin(), events.end(), "listener 103 1"), 3);
    EXPECT_EQ(Items().Brick(), 4);
}

TEST_F(ItemManagerTest, DropGroupsFromIdFiftyThousandAreExpandedAndMayNestThroughListeners) {
    // Creates an entry with count 0, which the check of Runes at the end relies on.
    Items().Item().SetItem(401, 0);
    // A listener that credits another group while the first is being credited.
    bool once = false;
    Items().AddItemListener(100, ItemManager::ItemListener::Make([&](int, int) {
        if (!once) {
            once = true;
            Items().AddItem(50001, 1);
        }
    }));
    // The group takes both contents, so three of it give 3 × 1 coins and 3 × 2 bricks. The nested
    // credit of 5 wood happens in the middle and must not disturb the bricks.
    Items().AddItem(50000, 3);
    EXPECT_EQ(Items().Coin(), 503);
    EXPECT_EQ(Items().Brick(), 6);
    EXPECT_EQ(Items().Wood(), 5);
    // Only the contents are stored, never the group's own id.
    EXPECT_FALSE(Items().Item().item.ContainsKey(50000));

    events.clear();
    // Registered on 103, which group 50000 credits, so the silence below is due to the false
    // argument.
    Items().AddItemListener(103, listener);
    Items().AddItem(50000, 1, false);
    EXPECT_EQ(Items().Brick(), 8);
    EXPECT_TRUE(std::none_of(events.begin(), events.end(), [](auto& e) { return e.starts_with("listener"); }));

    // A rune with count 0 is still listed, written as id and count.
    ASSERT_EQ(Items().Runes().size(), 1u);
    EXPECT_EQ(Items().Runes()[0].ToString(), "401_0");
}

}  // namespace
