/*
 * Checks the fragment pack against small in-memory tables. The fixture loads the role types and a
 * single fragment row, sets the stage and has the shop pick its row again; the tests then compare
 * the grouped fragment lists and the values looked up by quality.
 */
#include <gtest/gtest.h>

#include "config/RoleTypeConfig.h"
#include "data/shop/ShopNewTest.h"

namespace {

// Roles 1002, 1003 and 1005 all take the quality-2 row of role 1002; their order is 3, 1, 2.
constexpr const char* RoleTypes =
    "ID,StartRoleID,Sort,IsActive\nint,int list,int,int\nID,a,b,c\n"
    "1002,1002,3,1\n1003,1002,1,1\n1005,1002,2,1\n1004,1004,5,1\n";
// Lists pair up by position: quality 2 has 30 fragments, pack 2001 and 50 off, and quality 4 has
// 10 fragments, pack 999999 and 40 off.
constexpr const char* FragRows =
    "ID,FragRoleQulity,FragNum,UnlockLevel,UnlockCommunity,PackID,Discount\n"
    "int,int list,int list,int,int,int list,int list\nID,a,b,c,d,e,f\n"
    "1,2;4,30;10,0,0,2001;999999,50;40\n";

class ShopNewFragTest : public ShopNewTest {
protected:
    void SetUp() override {
        ShopNewTest::SetUp();
        RoleTypeConfig::SetString(RoleTypes);
        RoleTypeConfig::SetValue();
        ShopNewChooseAbleFragConfig::SetString(FragRows);
        ShopNewChooseAbleFragConfig::SetValue();
        SetStage(100001);
        // The shop holds on to its row pointer, so new tables and a new stage count only after
        // this call.
        Shop().OnNewDropConfigChanged();
    }
};

TEST_F(ShopNewFragTest, FragmentsOfOfferedQualitiesListOwnedRolesFirstThenByRoleOrder) {
    EXPECT_EQ(Shop().CurCatByQualityFragDic(), (std::map<int, std::vector<int>>{{2, {2003, 2005, 2002}}, {4, {2004}}}));
    EXPECT_FALSE(Shop().HasFragRoleUnlocked());

    Own(1002);
    EXPECT_EQ(Shop().CurCatByQualityFragDic().at(2), (std::vector<int>{2003, 2005, 2002})) << "cached until the row changes";
    EXPECT_TRUE(Shop().HasFragRoleUnlocked());

    // Adds a row that starts at stage 100000 and offers quality 2 alone. The changed row empties
    // the cache, so 2002 of the owned role now leads and quality 4 disappears.
    ShopNewChooseAbleFragConfig::SetString(std::string(FragRows) + "2,2,5,100000,0,2002,25\n");
    ShopNewChooseAbleFragConfig::SetValue();
    SetStage(100001);
    Shop().OnNewDropConfigChanged();
    EXPECT_EQ(Shop().CurCatByQualityFragDic(), (std::map<int, std::vector<int>>{{2, {2002, 2003, 2005}}}));
}

TEST_F(ShopNewFragTest, PackValuesFollowTheQualitysPosition) {
    struct Case {
        int frag;
        int index;
        int discount;
        int num;
    };
    // The last two fragments have no offered quality, so they fall back to -1 and zeros.
    for (const Case c : {Case{2005, 0, 50, 30}, Case{2004, 1, 40, 10}, Case{2006, -1, 0, 0}, Case{424242, -1, 0, 0}}) {
        EXPECT_EQ(Shop().GetFragIndexInConfig(c.frag), c.index) << c.frag;
        EXPECT_EQ(Shop().GetFragDiscount(c.frag), c.discount) << c.frag;
        EXPECT_EQ(Shop().GetFragNum(c.frag), c.num) << c.frag;
    }
    EXPECT_EQ(Shop().GetFragIapProduct(2004), nullptr) << "no such store product";
    EXPECT_EQ(Shop().GetFragIapProduct(2006), nullptr);
}

}  // namespace
