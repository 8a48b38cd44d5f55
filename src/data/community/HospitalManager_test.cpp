/*
 * Checks the hospital's attribute shop against a small buff table: which steps can be bought, the
 * order in which purchases are handed to battles, and when the red dot shows. Build sets the
 * hospital's level and Coins the purse, while events and log lines are compared as recorded text.
 */
#include "data/community/HospitalManager.h"

#include <gtest/gtest.h>

#include "data/community/BuffShopTest.h"

namespace {

using Lines = std::vector<std::string>;

// Three header lines precede the data. The row ids below are the attribute times 1000 plus the
// level, so 1002 is attribute 1 at level 2.
constexpr const char* Header =
    "ID,Icon,Name,Des,UnlockLevel,Cost,BuffID,BuffFrom,BuffLevel\nint,string,int,int,int,int,int,int,int\n,,,,,,,,\n";

// Attribute 1: levels 0 to 2, the step 1 -> 2 needing hospital level 2; attribute 2: levels
// 0 and 1, its first step cheap and its second dear.
class HospitalManagerTest : public BuffShopTest {
protected:
    void SetUp() override {
        BuffShopTest::SetUp();
        Build_Hospital_BuffLevelConfig::SetString(
            std::string(Header) +
            "1000,,0,0,0,100,0,0,0\n1001,,0,0,2,200,3001,3,1\n1002,,0,0,0,0,3001,3,2\n"
            "2000,,0,0,0,50,0,0,0\n2001,,0,0,0,5000,3002,1,1\n");
    }
    static HospitalManager& Hospital() { return HospitalManager::Instance(); }
};

TEST_F(HospitalManagerTest, AStepIsBuyableOnlyBelowTheTopAndAtTheRowsHospitalLevel) {
    struct Case {
        int building, attrib, level, state, rowId;
    };
    // Attribute 1 at level 1 is refused at hospital level 1 and allowed at 2, because row 1001
    // asks for 2. Attribute 3 has no rows and therefore answers like one at its top.
    const Case cases[] = {
        {1, 1, 0, 1, 1000}, {1, 1, 1, 0, 1001}, {2, 1, 1, 1, 1001}, {3, 1, 2, -1, 0}, {1, 2, 1, -1, 0}, {1, 3, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.building << " " << c.attrib << " " << c.level);
        Build(c.building);
        const auto [state, row] = Hospital().IsAttribCanLevelup(c.attrib, c.level);
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(row ? row->ID : 0, c.rowId);
    }
    EXPECT_EQ(Hospital().BuildAttribCFG.size(), 2u);
    EXPECT_EQ(Hospital().BuildConfig->Name, 600604);
}

TEST_F(HospitalManagerTest, BoughtAttributesAreHandedOverInPurchaseOrderInOneList) {
    EXPECT_TRUE(Hospital().GetAttribsData().empty()) << "a locked hospital hands nothing";
    Build(1);
    // Drops the messages of building itself, leaving one refresh for each purchase.
    events.clear();
    Hospital().BuildAttribLevelup(2);
    Hospital().BuildAttribLevelup(1);
    Hospital().BuildAttribLevelup(1);
    EXPECT_EQ(Only("msg 162"), (Lines{"msg 162 13000", "msg 162 13000", "msg 162 13000"}));
    const std::vector<int>* first = &Hospital().GetAttribsData();
    EXPECT_EQ(*first, (std::vector<int>{2001, 1002})) << "the battles' row ids, in first-purchase order";
    // Attribute 2 has no row 2002; the raise and the id are plain arithmetic, so respecting the
    // top level is the caller's duty.
    Hospital().BuildAttribLevelup(2);
    EXPECT_EQ(&Hospital().GetAttribsData(), first) << "the same list, refilled";
    EXPECT_EQ(*first, (std::vector<int>{2002, 1002}));
}

TEST_F(HospitalManagerTest, TheRedDotComparesTheCoinsWithTheStepTheButtonCharges) {
    Build(1);
    // With attribute 1 at its top, only the 50 coins of attribute 2 can light the dot, and 49 must
    // not.
    Hospital().Data().BuffIDDic = {{1, 2}};  // at the top; attribute 2 at level 0 costs 50
    for (const auto& [coins, red] : {std::pair{49, false}, std::pair{50, true}}) {
        Coins(coins);
        EXPECT_EQ(Hospital().IsMainRed(), red) << coins;
    }
}

TEST_F(HospitalManagerTest, AnAttributeWithoutItsCurrentLevelsRowIsLoggedAndTheScanGoesOn) {
    // Attribute 1 lacks its level 0 row; attribute 2 costs 50.
    Build_Hospital_BuffLevelConfig::SetString(std::string(Header) +
                                              "1001,,0,0,0,100,3001,3,1\n1002,,0,0,0,0,3001,3,2\n"
                                              "2000,,0,0,0,50,0,0,0\n2001,,0,0,0,5000,3002,1,1\n");
    Build_Hospital_BuffLevelConfig::SetValue();
    // Attribute 1 at level 0 finds the next row 1001 but not its own, which gives state 0 with a
    // null row, the one case that is logged.
    Build(1);
    Coins(50);
    EXPECT_TRUE(Hospital().IsMainRed()) << "attribute 2 is still asked";
    const auto lines = LinesWith("Error....");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, engine::LogType::Error);
}

}  // namespace
