#include <gtest/gtest.h>

#include <any>
#include <map>

#include "config/DropItemConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/ItemManager.h"
#include "data/RewardTestText.h"
#include "data/roles/RoleGrowthTest.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "platform/SdkStatisticManager.h"

namespace {

using Dic = ItemManager::ItemCountDic;
using Choice = std::map<int, int>;

struct Shown {
    std::string name;
    FuncGuideServices::ShowArgs args;
};

// Cards 9001 and 9002 are roles 1001 and 1002 (fragments 2001 ×10 and 2002 ×20).
// Group 50060 offers coins or the card 9002.
class ItemManagerAwardTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrepareRoleData();
        Items().SwitchToCloudData();
        // Content1 100;9002 pairs by position with Content2 3;1: three of item 100 or one card
        // 9002. Type 6 makes DropItemSplit keep the group whole, so it survives until the player
        // chooses.
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j,k,l\n"
            "50060,1,1,x,100;9002,3;1,,1,6,,,,0\n");
        FuncGuideServices::ShowUI() = [this](const std::string& path, const FuncGuideServices::ShowArgs& args) {
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is
            // kept.
            shown.push_back({path.substr(path.rfind('/') + 1), args});
            events.push_back("show " + shown.back().name);
        };
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            if (key == "DelItem") events.push_back("dot " + value);
        });
    }
    void TearDown() override {
        // The ShowUI hook captures this fixture, so it must not be called once the test object is
        // gone.
        FuncGuideServices::Reset();
        EngineTest::TearDown();
    }
    ItemManager& Items() { return ItemManager::Instance(); }
    void Frames(int n = 2) {
        for (int i = 0; i < n; ++i) engine::Loop::Step(1.0 / 30);
    }
    // Reads an argument of the latest screen only. The any_cast throws unless T is exactly the
    // stored type, so int, bool and the function signatures must match what the manager passed.
    template <class T>
    const T& Arg(std::size_t i) const {
        return std::any_cast<const T&>(shown.back().args.at(i));
    }
    // The role screen's second argument is a callback that itself takes a callback; null is enough
    // here. The frames afterwards give the next screen time to open.
    void LeaveRoleScreen() {
        Arg<std::function<void(std::function<void()>)>>(1)(nullptr);
        Frames();
    }
    // The dictionary passed is empty, yet the tests expect the full reward in rewarded, so the
    // reported total must not come from this argument.
    void CloseObtained() { Arg<ItemManager::AwardCallback>(1)(Dic{}); }

    std::vector<Shown> shown;
    std::vector<std::string> events;
    // Stays without a value until the callback runs, which tells "not called yet" from "called
    // with an empty reward".
    std::optional<std::string> rewarded;
    ItemManager::AwardCallback Done() {
        return [this](const Dic& dic) { rewarded = RewardText(dic); };
    }
};

TEST_F(ItemManagerAwardTest, NothingToShowCallsBackAtOnce) {
    // No frame is run, so the callback has to come from inside OpenAward.
    Items().OpenAward(106, 5, Done());  // wood's feature is closed
    EXPECT_EQ(rewarded, "");
    EXPECT_TRUE(shown.empty());
}

TEST_F(ItemManagerAwardTest, ItemsOnlyGoToTheObtainedPopupWhichCreditsThem) {
    Items().OpenAward(Dic{}, Done());
    // The multiplier 2 turns 5 into 10. The empty award before it opened no screen, hence the
    // single entry in shown.
    Items().OpenAward(RewardOf({{101, 5}}), Done(), 2);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].name, "Canvas_CongratObtaining");
    EXPECT_EQ(RewardText(Arg<Dic>(0)), "101:10 ");
    EXPECT_TRUE(Arg<bool>(3)) << "the pop-up credits";
    EXPECT_EQ(Items().Item().Item(101), 5000) << "not before it";
    CloseObtained();
    EXPECT_EQ(rewarded, "101:10 ");
}

TEST_F(ItemManagerAwardTest, ChoosersThenRoleScreensThenObtainedThenTheCallback) {
    Items().OpenAward(RewardOf({{50060, 1}, {9001, 1}, {101, 5}}), Done());
    Frames();
    ASSERT_EQ(events, std::vector<std::string>{"show Canvas_ChooseItemPopup"});
    EXPECT_EQ(Arg<std::vector<int>>(0), (std::vector<int>{100, 9002}));
    EXPECT_EQ(Arg<std::vector<int>>(1), (std::vector<int>{3, 1}));
    EXPECT_EQ(Arg<int>(2), 1);
    // Two cards 9002 are chosen: the first unlocks role 1002, the second becomes 1 × 20 fragments
    // 2002.
    Arg<std::function<void(const Choice&)>>(3)({{9002, 2}});
    Frames();
    EXPECT_EQ(shown.back().name, "Canvas_NewRoleUnlock");
    EXPECT_EQ(Arg<int>(0), 9001);
    EXPECT_TRUE(CharacterManager::Instance().IsUnlockRole(1001));
    EXPECT_TRUE(CharacterManager::Instance().IsUnlockRole(1002)) << "the chosen role too";
    EXPECT_EQ(Items().Item().Item(101), 5005) << "credited before the first role screen";
    LeaveRoleScreen();
    EXPECT_EQ(Arg<int>(0), 9002);
    LeaveRoleScreen();
    EXPECT_EQ(shown.back().name, "Canvas_CongratObtaining");
    EXPECT_EQ(RewardText(Arg<Dic>(0)), "101:5 2002:20 ");
    EXPECT_FALSE(Arg<bool>(3)) << "already credited";
    // One unlock event per role, with the card, 1 and the unlock event id 33.
    const std::vector<std::string> dots(events.end() - 2, events.end());
    // Being the last two events, both follow the opening of the obtained screen, in the order of
    // the role cards.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NE(dots[i].find(std::to_string(9001 + i)), std::string::npos) << dots[i];
        EXPECT_NE(dots[i].find(":1,"), std::string::npos) << dots[i];
        EXPECT_NE(dots[i].find(":33}"), std::string::npos) << dots[i];
    }
    EXPECT_FALSE(rewarded);
    CloseObtained();
    // The callback's total keeps the group 50060 itself beside what the choice yielded, unlike the
    // obtained screen, which lists only items and fragments.
    EXPECT_EQ(rewarded, "50060:1 9001:1 101:5 9002:1 2002:20 ");
}

TEST_F(ItemManagerAwardTest, WithoutSavingTheScreensShowButNothingIsGiven) {
    Items().OpenAward(RewardOf({{9001, 1}, {101, 5}}), Done(), 1, false);
    Frames();
    EXPECT_EQ(shown.back().name, "Canvas_NewRoleUnlock");
    LeaveRoleScreen();
    EXPECT_EQ(shown.back().name, "Canvas_CongratObtaining");
    EXPECT_FALSE(Arg<bool>(3));
    EXPECT_FALSE(CharacterManager::Instance().IsUnlockRole(1001));
    EXPECT_EQ(Items().Item().Item(101), 5000);
    // rfind with position 0 is a prefix test: no unlock statistic may be sent when nothing is
    // saved.
    for (const auto& e : events) EXPECT_EQ(e.rfind("dot", 0), std::string::npos) << e;
}

}  // namespace
