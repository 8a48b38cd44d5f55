/*
 * Exercises the rune boxes of the new shop: which box a button draws from, how the counter in
 * `runGachaTimes` moves, and when the guarantee drop takes the place of a drawn rune. The fixture
 * loads drop groups with a fixed outcome, so a test only sets a counter, calls `RuneGacha` and
 * compares the items returned with the counter left behind. Guarantee rules are swapped through
 * the drop config, and the shop picks them up only when `OnNewDropConfigChanged` is called after
 * the config is parsed.
 */
#include <gtest/gtest.h>

#include "config/ItemConfig.h"
#include "config/RuneConfig.h"
#include "data/shop/ShopNewTest.h"

namespace {

// Box 0 draws only rune item 3001 (quality 1), box 1 only 3004 (quality 4); the guarantee
// of both boxes is 3004. Limit 30, minimum quality 4.
constexpr const char* RuneHeader =
    "ID,DropGroups,DropGroupsNumber,UnlockLevel,UnlockCommunity,DropBaseConfig,Price\n"
    "int,int list,int list,int,int,string list,int list\nID,a,b,c,d,e,f\n";
using Dic = std::vector<std::pair<int, int>>;

class ShopNewRuneTest : public ShopNewTest {
protected:
    void SetUp() override {
        // Must be filled before the base set-up runs, because that appends it to the drop table it
        // loads.
        extraDrops = "50021,1,1,x,3001,1,,0,0,,,,0\n50022,1,1,x,3004,1,,0,0,,,,0\n50023,1,1,x,100,1,,0,4,,,,999\n";
        ShopNewTest::SetUp();
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\nint,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "100,1,1,x,0,1,0,0,1\n3001,1,1,x,2,1,401,0,1\n3004,1,1,x,2,4,404,0,4\n");
        ItemConfig::SetValue();
        RuneConfig::SetString(
            "ID,Name,Type,TypeName,ItemID,Quality,AddLevel,AddAttrRatio,EvolutionRuneNeed\n"
            "int,int,int,int,int,int,int,float list,int\nID,a,b,c,d,e,f,g,h\n"
            "401,1,1,1,3001,1,1,0,0\n404,1,1,1,3004,4,1,0,0\n");
        RuneConfig::SetValue();
        Rows("30:50022:1:4;30:50022:1:4");
        Shop().Initialize();
        // Attached after `Initialize`, so `changed` counts only what the tests themselves cause.
        Shop().OnRuneGachaDataChanged.Add([this] { ++changed; });
    }
    // `rules` holds one entry per box, split by semicolons. Each entry reads limit:drop
    // group:count:minimum quality, so "30:50022:2:4" guarantees two runes of group 50022 by the
    // 30th draw.
    void Rows(const std::string& rules) {
        ShopNewRuneDropGroupConfig::SetString(std::string(RuneHeader) + "1,50021;50022,1;1,0,0," + rules +
                                              ",1;10;100;900;1;10;200;1800\n");
        ShopNewRuneDropGroupConfig::SetValue();
        Shop().OnNewDropConfigChanged();
    }
    static Dic Items(const ItemManager::ItemCountDic& dic) { return Dic(dic.begin(), dic.end()); }
    int changed = 0;
};

TEST_F(ShopNewRuneTest, ThePityCounterGuaranteesOneRuneAndCarriesTheRestOver) {
    struct Case {
        const char* what;
        int counter;
        int button;
        int after;
        Dic items;
    };
    // With limit 30, ten draws from 25 reach 35: one rune is swapped and 35 - 30 = 5 stays, even
    // if the draw already held a hit. Below the limit a hit resets the counter to 0 (10 + 10 = 20,
    // then 0), and a miss just adds the draws (10 + 1 = 11).
    const Case cases[] = {
        {"ten without a hit", 25, 1, 5, {{3001, 9}, {3004, 1}}},
        {"ten with a hit", 25, 5, 5, {{3004, 10}}},
        {"a hit below the limit", 10, 5, 0, {{3004, 10}}},
        {"one without a hit replaces the only rune", 29, 0, 0, {{3004, 1}}},
        {"one without a hit below the limit", 10, 2, 11, {{3001, 1}}},
    };
    for (const Case& c : cases) {
        // Four buttons belong to each box: 0 to 3 to box 0, 4 to 7 to box 1.
        const int box = c.button / 4;
        Data().runGachaTimes[box] = c.counter;
        EXPECT_EQ(Items(Shop().RuneGacha(c.button)), c.items) << c.what;
        EXPECT_EQ(Data().runGachaTimes[box], c.after) << c.what;
    }
    EXPECT_EQ(changed, 5);
    // Buttons 1 and 5 draw ten at a time, which makes three of the five cases; buttons 0 and 2
    // draw one. Each call triggers once, with the number of draws as its argument.
    EXPECT_EQ(Count("achieve 7 10"), 3);
    EXPECT_EQ(Count("pool 7 10"), 3);
    EXPECT_EQ(Count("achieve 7 1"), 2);
    EXPECT_EQ(Count("pool 7 1"), 2);
}

TEST_F(ShopNewRuneTest, TheBoxRuleIsReadByButton) {
    Rows("30:50022:2:4;20:50021:1:3");
    // Box 0 has 30 - 12 = 18 draws left. Box 1 is already past its limit of 20, and the result
    // stops at 0 instead of going to -15.
    Data().runGachaTimes = {12, 35};
    struct Case {
        int button;
        int box;
        int limit;
        int left;
    };
    for (const Case c : {Case{0, 0, 30, 18}, Case{3, 0, 30, 18}, Case{4, 1, 20, 0}, Case{5, 1, 20, 0}, Case{7, 1, 20, 0}}) {
        EXPECT_EQ(Shop().GetDropGroupIdx(c.button), c.box) << c.button;
        EXPECT_EQ(Shop().GetDropBaseCountLimit(c.button), c.limit) << c.button;
        EXPECT_EQ(Shop().LeftTimeForDropBase(c.button), c.left) << c.button;
    }
    EXPECT_EQ(Shop().GetDropBaseRune(0), 50022);
    EXPECT_EQ(Shop().GetDropBaseRuneNum(0), 2);
    EXPECT_EQ(Shop().GetDropBaseRuneQuilty(4), 3);
    EXPECT_EQ(Items(Shop().DropOneBaseRune(0)), (Dic{{3004, 2}}));
    EXPECT_TRUE(Shop().ContainDropBase(4, Shop().DropOneBaseRune(4)) == false) << "quality 1 is below 3";
    EXPECT_FALSE(Shop().ContainDropBase(0, {}));

    // The guaranteed count is the rule's, whatever the guarantee drop gives.
    Data().runGachaTimes[0] = 29;
    // The counter goes from 29 to 30, so the single 3001 drawn gives way to two of 3004; the
    // result can hold more runes than were drawn.
    EXPECT_EQ(Items(Shop().RuneGacha(0)), (Dic{{3004, 2}}));
}

TEST_F(ShopNewRuneTest, AnUnreadableRuleOrAnEmptyGuaranteeGivesNoGuarantee) {
    // Box 0 gets a rule that cannot be parsed. Box 1 gets a readable one whose group 50023 belongs
    // to a closed feature and yields nothing.
    Rows("bad;30:50023:1:4");
    Data().runGachaTimes = {29, 29};
    EXPECT_EQ(Items(Shop().RuneGacha(0)), (Dic{{3001, 1}}));
    EXPECT_EQ(Data().runGachaTimes[0], 30) << "counted, never guaranteed";
    EXPECT_EQ(Shop().LeftTimeForDropBase(0), 0);
    // The rule is needed by several calls above, yet the message appears once.
    EXPECT_EQ(LinesWith("保底配置无法解析:bad").size(), 1u);

    // A guarantee that yields nothing swaps nothing and keeps the counter due.
    Data().runGachaTimes[1] = 29;
    // Box 1 now draws from 50021 as well. With the usual 50022 it would draw a quality 4 rune, and
    // that hit would hide the empty guarantee.
    ShopNewRuneDropGroupConfig::SetString(std::string(RuneHeader) + "1,50021;50021,1;1,0,0,bad;30:50023:1:4,1\n");
    ShopNewRuneDropGroupConfig::SetValue();
    Shop().OnNewDropConfigChanged();
    EXPECT_EQ(Items(Shop().RuneGacha(4)), (Dic{{3001, 1}}));
    EXPECT_EQ(Data().runGachaTimes[1], 30);
    EXPECT_TRUE(Logged("宝箱1的保底掉落没有东西"));
}

TEST_F(ShopNewRuneTest, ABoxTheRowDoesNotCoverDrawsNothing) {
    // A single drop group covers box 0 only.
    ShopNewRuneDropGroupConfig::SetString(std::string(RuneHeader) + "1,50021,1,0,0,30:50022:1:4,1\n");
    ShopNewRuneDropGroupConfig::SetValue();
    Shop().OnNewDropConfigChanged();
    Data().runGachaTimes = {3, 3};
    // Button 4 maps to box 1 and button 8 to box 2. In C++ -1 / 4 is 0, so a bare division would
    // send -1 to the covered box 0; the empty result shows it is refused.
    for (int button : {4, 8, -1}) EXPECT_TRUE(Shop().RuneGacha(button).empty()) << button;
    EXPECT_EQ(Data().runGachaTimes, (std::vector<int>{3, 3}));
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(Count("achieve 7 1"), 0);
    EXPECT_TRUE(Logged("缺少宝箱1的掉落配置"));
}

}  // namespace
