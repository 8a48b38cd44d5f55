/*
 * Tests the trade rules on small tables loaded by the fixture. The pure functions are checked with
 * tables of inputs and results, including the rounding ties and the limits at node five.
 * DrawOffers is random, so it is run many times and judged by what must hold for each draw and by
 * what turns up over the whole run. The last test cuts the tables short to see which slots stay
 * empty.
 */
#include "data/trading/QiHuoRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "config/QiHuoItemConfig.h"
#include "config/QiHuoLineConfig.h"
#include "data/progression/MainLevelTest.h"
#include "engine/math/Random.h"

namespace {

// Four commodities with factors between 0.5 and 2; lines 1 and 2 of type 1, 3 of type 2,
// 4 and 5 of type 3; line 5 has only two nodes.
class QiHuoRulesTest : public MainLevelTest {
protected:
    // The base fixture goes first, then the commodity and line tables are loaded. MaxRandom stands
    // before MinRandom in the columns, so row 1 reads as 0.8 to 1.2; row 3 has equal bounds and
    // therefore a fixed factor.
    void SetUp() override {
        MainLevelTest::SetUp();
        QiHuoItemConfig::SetString(
            "ID,Name,Icon,MaxRandom,MinRandom\nint,int,string,float,float\n,,,,\n"
            "1,231,a,1.2,0.8\n2,232,b,2,1.5\n3,233,c,0.5,0.5\n4,234,d,1,0.9\n");
        QiHuoLineConfig::SetString(
            "ID,Type,NodeList\nint,int,float list\n,,\n"
            "1,1,0.1;0.2;0.3;0.4;0.5\n2,1,0;0;0;0;0.1\n3,2,-0.1;-0.2;-0.3;-0.4;-0.5\n"
            "4,3,0.2;-0.1;0.3;-0.2;0.1\n5,3,0.5;-0.5\n");
    }
    // Returns a new vector with the ids of the four commodities above, as a draw uses up the one
    // it is given.
    static std::vector<int> Pool() { return {1, 2, 3, 4}; }
};

TEST_F(QiHuoRulesTest, PricesRoundHalvesToEven) {
    // The first three are ties: 0.5 x 5 = 2.5 goes down to 2, 0.5 x 7 = 3.5 up to 4, and 1.25 x 2
    // = 2.5 down to 2.
    struct Case {
        float factor;
        int base, offer;
    } offers[] = {{0.5f, 5, 2}, {0.5f, 7, 4}, {1.25f, 2, 2}, {0.8f, 1000, 800}, {1.2f, 10, 12}};
    for (const Case& c : offers) EXPECT_EQ(QiHuoRules::OfferPrice(c.factor, c.base), c.offer) << c.factor << " x " << c.base;

    // The last two are ties again, 7.5 to 8 and 4.5 to 4. A change of -1 takes the price to 0.
    struct Node {
        int orPrice;
        float v;
        int price;
    } nodes[] = {{1000, 0.5f, 1500}, {1000, -0.2f, 800}, {1000, 0, 1000}, {1000, -1, 0}, {5, 0.5f, 8}, {3, 0.5f, 4}};
    for (const Node& n : nodes) EXPECT_EQ(QiHuoRules::PriceAt(n.orPrice, n.v), n.price) << n.orPrice << " at " << n.v;
}

TEST_F(QiHuoRulesTest, WaitingUncoversTheNextNodeOnlyAtTheLastShownAndBothStopAtFive) {
    // In {3, 2} the reached node catches up with the last shown one without uncovering a fourth,
    // which fails if the move is made before the comparison. In {5, 4} and {5, 5} the cap holds.
    struct Case {
        int node, line, nodeAfter, lineAfter;
    } cases[] = {
        {1, 1, 2, 2}, {3, 1, 3, 2}, {3, 2, 3, 3}, {4, 4, 5, 5}, {5, 4, 5, 5}, {5, 5, 5, 5},
    };
    for (const Case& c : cases) {
        // Works on copies, since Wait writes to its arguments and the failure text needs the
        // starting values.
        int node = c.node, line = c.line;
        QiHuoRules::Wait(node, line);
        EXPECT_EQ(node, c.nodeAfter) << c.node << "/" << c.line;
        EXPECT_EQ(line, c.lineAfter) << c.node << "/" << c.line;
    }
    for (auto [before, after] : {std::pair{1, 2}, std::pair{4, 5}, std::pair{5, 5}}) {
        int node = before;
        QiHuoRules::Reveal(node);
        EXPECT_EQ(node, after) << before;
    }
}

TEST_F(QiHuoRulesTest, NodeValuesAreReadFromTheLineAndMissingOnesAreFlat) {
    const QiHuoLineConfig* full = QiHuoLineConfig::GetConfigByID(4);
    const QiHuoLineConfig* shortLine = QiHuoLineConfig::GetConfigByID(5);
    EXPECT_FLOAT_EQ(QiHuoRules::NodeValue(full, 1), 0.2f);
    EXPECT_FLOAT_EQ(QiHuoRules::NodeValue(full, 4), -0.2f);
    EXPECT_FLOAT_EQ(QiHuoRules::NodeValue(shortLine, 2), -0.5f);
    for (int k : {0, 3, 5, 6}) EXPECT_EQ(QiHuoRules::NodeValue(shortLine, k), 0) << k;
    EXPECT_EQ(QiHuoRules::NodeValue(nullptr, 1), 0);
}

// A change times 100 in single precision carries noise ("30.000002") no player should read.
TEST_F(QiHuoRulesTest, ChangesShowAsPercentagesWithoutSinglePrecisionNoise) {
    // 0.125 shows that a real decimal survives the shortening, and 0 that no sign is written.
    const struct {
        float v;
        const char* text;
    } cases[] = {{0.3f, "+30%"}, {0.7f, "+70%"}, {0.125f, "+12.5%"}, {-0.1f, "-10%"}, {-0.2f, "-20%"}, {0, "0%"}};
    for (const auto& c : cases) EXPECT_EQ(QiHuoRules::ChangeText(c.v), c.text) << c.v;
}

TEST_F(QiHuoRulesTest, OffersAreThreeCommoditiesOnOneLineOfEachTypeInEveryOrder) {
    // With a base of 1000 a price is the drawn factor times 1000, which makes the bounds below
    // easy to state.
    SetStages({{{"ID", "100003"}, {"QiHuoBasePrice", "1000"}}});
    Data().currentStage = 100003;
    ASSERT_EQ(QiHuoRules::CurrentBasePrice(), 1000);
    const auto lines = QiHuoRules::LinesByType();
    EXPECT_EQ(lines.at(1), (std::vector<int>{1, 2}));
    EXPECT_EQ(lines.at(3), (std::vector<int>{4, 5}));

    std::set<std::vector<int>> typeOrders;
    std::set<int> linesSeen;
    // With even odds, 200 draws miss a given one of the six type orders with a chance of
    // (5/6)^200, around 1 in 10^16, so the checks after the loop do not fail by bad luck.
    for (int draw = 0; draw < 200; ++draw) {
        // Refilled for each draw, because three of its four ids are taken out.
        std::vector<int> pool = Pool();
        const auto offers = QiHuoRules::DrawOffers(pool, lines, QiHuoRules::CurrentBasePrice());
        std::vector<int> items, types;
        for (const QiHuoRules::Offer& o : offers) {
            items.push_back(o.itemID);
            const QiHuoLineConfig* line = QiHuoLineConfig::GetConfigByID(o.lineID);
            // Stops before the dereference, and also catches a slot whose line id stayed -1.
            ASSERT_TRUE(line);
            types.push_back(line->Type);
            linesSeen.insert(o.lineID);
            const QiHuoItemConfig* item = QiHuoItemConfig::GetConfigByID(o.itemID);
            ASSERT_TRUE(item);
            // The bounds are rounded like the price itself; commodity 2, with factors 1.5 to 2,
            // must cost between 1500 and 2000.
            EXPECT_GE(o.price, QiHuoRules::Round(item->MinRandom * 1000));
            EXPECT_LE(o.price, QiHuoRules::Round(item->MaxRandom * 1000));
        }
        EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 3u) << "three different commodities";
        EXPECT_EQ(pool.size(), 1u) << "taken out of the pool";
        for (int id : items) EXPECT_EQ(std::count(pool.begin(), pool.end(), id), 0);
        EXPECT_EQ(std::set<int>(types.begin(), types.end()), (std::set<int>{1, 2, 3}));
        typeOrders.insert(types);
    }
    EXPECT_EQ(typeOrders.size(), 6u) << "every order of the three types comes up";
    EXPECT_EQ(linesSeen, (std::set<int>{1, 2, 3, 4, 5})) << "every line of a type can be drawn";
}

TEST_F(QiHuoRulesTest, ShortTablesLeaveEmptySlotsInsteadOfFailing) {
    // Leaves a single line of type 1, so the slots that draw types 2 and 3 find none.
    QiHuoLineConfig::SetString("ID,Type,NodeList\nint,int,float list\n,,\n1,1,0.1;0.2;0.3;0.4;0.5\n");
    std::vector<int> pool{3, 4};
    const auto offers = QiHuoRules::DrawOffers(pool, QiHuoRules::LinesByType(), 10);
    int withItem = 0, withLine = 0;
    for (const QiHuoRules::Offer& o : offers) {
        // The comparison adds 0 or 1, and ids left at -1 are not counted.
        withItem += o.itemID > 0;
        withLine += o.lineID > 0;
    }
    EXPECT_EQ(withItem, 2);
    EXPECT_EQ(withLine, 1) << "only type 1 has a line";
    // Commodities are dealt from slot 0 on, so the third slot is the one that goes short. The
    // line's slot is random, which is why lines are merely counted.
    EXPECT_EQ(offers[2].itemID, -1) << "the pool ran dry";
    EXPECT_TRUE(pool.empty());

    // A stage id without a row gives base price 0, and the lookup is expected to log the missing
    // id.
    Data().currentStage = 999999;
    EXPECT_EQ(QiHuoRules::CurrentBasePrice(), 0);
    EXPECT_TRUE(Logged("不存在ID:999999"));
}

}  // namespace
