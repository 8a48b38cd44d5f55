/*
 * Runs the gacha screen, the odds screen and the blessing bag against small tables made for these
 * tests. Showing the gacha screen already attempts a draw, and its option index stands for box,
 * draw size and currency together, so balances have to be set with Hold before OpenGacha. Item and
 * draw statistics gather in dots, the sizes of the top-bar messages in bars. Tests look once right
 * after the draw and again after Play(2.1), when the box animation has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "config/RuneConfig.h"
#include "config/ShopNewRuneDropGroupConfig.h"
#include "data/community/CommunityManager.h"
#include "data/shop/ShopDataManager.h"
#include "data/shop/ShopNewManager.h"
#include "framework/BattleMsg.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/shop/ElementRuneGachaItem.h"
#include "screens/shop/ShopScreenSlots.h"
#include "screens/shop/UIGachaBoxInfo.h"
#include "screens/shop/UIOpenBlessingBag.h"
#include "screens/shop/UIRuneGacha.h"
#include "ui/testing/AwardScreenTestBase.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/listview/RondixTemplateSource.h"

namespace {

using NuvoFramework::Persistent::ShopDataManager;

// Box 0 draws three runes of quality 1 from group 50021; box 1 draws from 50022, whose
// odds mix qualities 2, 3 and 4 with a non-rune entry. Prices: keys 1 and 10, diamonds
// 100 and 900 for box 0.
class RuneGachaScreensTest : public AwardScreenTestBase {
protected:
    // The tables are filled before ShopNewManager is initialized, and both recorders are in place
    // before a test shows its first screen.
    void SetUp() override {
        AwardScreenTestBase::SetUp();
        SetLanguages("160,short of {0},,,,,\n511034,left {0} quality {1},,,,,\n511039,quality {0},,,,,\n");
        // Rune items and RuneConfig rows point at each other: the Arg1 of 3001 is 401, and the
        // ItemID of 401 is 3001, up to 3004 and 404. Color here and Quality there agree as well, 1
        // to 4, so change both tables together.
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\nint,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "101,1,1,x,0,1,0,0,1\n109,1,1,x,0,1,0,0,1\n110,1,1,x,0,1,0,0,1\n100,1,1,x,0,1,0,0,1\n"
            "3001,1,1,x,2,1,401,0,1\n3002,1,1,x,2,2,402,0,2\n3003,1,1,x,2,3,403,0,3\n3004,1,1,x,2,4,404,0,4\n");
        ItemConfig::SetValue();
        RuneConfig::SetString(
            "ID,Name,Type,TypeName,ItemID,Quality,AddLevel,AddAttrRatio,EvolutionRuneNeed\n"
            "int,int,int,int,int,int,int,float list,int\nID,a,b,c,d,e,f,g,h\n"
            "401,1,1,1,3001,1,1,0,0\n402,1,2,1,3002,2,1,0,0\n403,1,3,1,3003,3,1,0,0\n404,1,4,1,3004,4,1,0,0\n");
        RuneConfig::SetValue();
        // Group 50021 gives three of rune 3001 with no weights involved. Group 50022 picks by
        // weight among four entries that add up to 10 + 20 + 30 + 40 = 100, the last of them item
        // 100, which is no rune.
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j,k,l\n"
            "50021,1,1,x,3001,3,,0,0,,,,0\n"
            "50022,1,1,x,3002;3003;3004;100,1;1;1;1,10;20;30;40,1,0,,,,0\n"
            "50023,1,1,x,3004,1,,0,4,,,,0\n"
            "50002,1,1,x,101,50,,0,4,,,,0\n");
        DropItemConfig::SetValue();
        // Price has four options per box: one key, ten keys, one draw in diamonds, ten draws in
        // diamonds. Option 1 is thus ten keys of box 0 and option 5 ten keys of box 1, and the
        // diamond twin of a key option lies two further on, as 5 and 7. The 30 that opens a
        // DropBaseConfig entry is the number of draws up to the guaranteed rune.
        ShopNewRuneDropGroupConfig::SetString(
            "ID,DropGroups,DropGroupsNumber,UnlockLevel,UnlockCommunity,DropBaseConfig,Price\n"
            "int,int list,int list,int,int,string list,int list\nID,a,b,c,d,e,f\n"
            "1,50021;50022,1;1,0,0,30:50023:1:4;30:50023:1:4,1;10;100;900;1;10;200;1800\n");
        ShopNewRuneDropGroupConfig::SetValue();
        ShopNewManager& shop = ShopNewManager::Instance();
        shop.SwitchToCloudData();
        shop.Initialize();
        shop.OnNewDropConfigChanged();
        SpawnManager::Instance().CreatePool(ElementRuneGachaItem::AssetsName, "UI", 0);
        SdkStatisticManager::Instance().DOTEventHandler.Add(
            [this](const std::string& key, const std::string& value, const std::string&) { dots.push_back(key + " " + value); });
        MsgManager::Instance().Register(BattleMsg::HUDState, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            // Keeps the number of arguments, with 0 for a message that has none; the tests expect
            // 3 while drawing and 6 for the whole bar.
            bars.push_back(a && a->args() ? static_cast<int>(a->args()->size()) : 0);
        }));
        ShopScreenSlots::Regist();
        InstallAwardScreens();
    }
    void TearDown() override {
        // Toasts sit in a static list and the shop manager is a singleton, so both would otherwise
        // reach into the next test.
        ExComHitMessage::Clear();
        ShopNewManager::Instance().Uninstall();
        AwardScreenTestBase::TearDown();
    }
    static void Hold(int id, std::int64_t n) { ItemManager::Instance().Item().SetItem(id, n); }
    static UIRuneGacha* OpenGacha(int idx) {
        UIManager::Instance().Show(UIRuneGacha::Path, {idx});
        return Showing<UIRuneGacha>(UIRuneGacha::Path);
    }
    static bool On(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->IsActiveInTree(); }
    static std::string Toast() {
        // Reads the newest toast; an empty text means that none is up.
        return ExComHitMessage::poolActive.empty() ? "" : ExComHitMessage::poolActive.back()->text_Hit->text();
    }
    std::vector<std::string> dots;
    std::vector<int> bars;
};

// Option 1 takes ten keys from box 0. The runes are in the balance as soon as the screen is up,
// while the list stays empty until the animation is over.
TEST_F(RuneGachaScreensTest, ATenDrawPaysFirstThenListsEveryRuneAsItsOwnCell) {
    Hold(109, 10);
    UIRuneGacha* gacha = OpenGacha(1);
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(Count(109), 0) << "the ten keys are spent";
    const std::int64_t drawn = Count(3001);
    // With a single rune, one cell per rune and one stacked cell would look the same. The count
    // itself is read from the balance, so the test does not fix how many runes ten draws give.
    ASSERT_GT(drawn, 1);
    ASSERT_EQ(static_cast<std::int64_t>(gacha->m_rewards.size()), drawn) << "one cell per rune";
    for (const ItemIDNum& r : gacha->m_rewards) EXPECT_EQ(r.Num, 1);
    // Each drawn item, the price, then the event itself.
    ASSERT_GE(dots.size(), 3u);
    // Counted from the end, so statistics sent earlier do not matter.
    EXPECT_EQ(dots[dots.size() - 2], "DelItem {\"velmora_arg0\":109,\"velmora_arg1\":10,\"velmora_arg2\":\"RuneGacha\"}");
    EXPECT_EQ(dots[dots.size() - 3], "GetItem {\"velmora_arg0\":3001,\"velmora_arg1\":" + std::to_string(drawn) +
                                         ",\"velmora_arg2\":\"RuneGacha\"}");
    EXPECT_EQ(dots.back(), "RuneGacha {\"velmora_arg0\":1}");
    EXPECT_TRUE(gacha->m_isInAni);
    EXPECT_EQ(gacha->loop_RuneList->totalCount, 0) << "the list waits for the box to open";
    Play(2.1);
    EXPECT_FALSE(gacha->m_isInAni);
    ASSERT_EQ(gacha->loop_RuneList->totalCount, drawn);
    auto* cell = dynamic_cast<ElementRuneGachaItem*>(
        RondixTemplateSource::GetBindElementScript(gacha->loop_RuneList.get(), 0));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text_Num->text(), "x1");
    EXPECT_EQ(gacha->text_GachaDesc->text(), "left 20 quality 4") << "ten of thirty draws toward the guarantee";
}

// The opening draw costs one key. Of 2 keys one is left, so option 0 stays; of 1 key none is left,
// and option 0 gives way to 0 + 2 = 2, the price of 100 diamonds. The switch happens although no
// diamonds are held, and only once the animation has ended.
TEST_F(RuneGachaScreensTest, AShortKeyOptionTurnsIntoItsDiamondTwinAfterTheBoxOpens) {
    struct Case {
        const char* what;
        int keys;
        int expectedIdx;
    };
    const Case cases[] = {
        {"keys for exactly one more draw", 2, 0},
        {"one key fewer", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hold(109, c.keys);
        Hold(101, 0);
        UIRuneGacha* gacha = OpenGacha(0);
        ASSERT_NE(gacha, nullptr);
        EXPECT_EQ(gacha->m_idx, 0) << "the first draw is paid with a key";
        Play(2.1);
        EXPECT_EQ(gacha->m_idx, c.expectedIdx);
        EXPECT_TRUE(On(gacha->m_runeGachaButtons[c.expectedIdx]));
        // A key option and its twin must not show together, so the other one of the pair has to be
        // off.
        EXPECT_FALSE(On(gacha->m_runeGachaButtons[c.expectedIdx == 0 ? 2 : 0]));
        UIManager::Instance().Close(UIRuneGacha::Path, false, false);
        Play(0.3);
    }
}

// Here the switch to diamonds comes before the first draw: 3 keys do not pay for 10, so option 5
// becomes 7. Its price of 1800 is more than the 250 held, so the screen opens without a draw.
TEST_F(RuneGachaScreensTest, AKeyOptionShortAtOnceUsesDiamondsAndTheAgainButtonWaitsAndChecksThem) {
    Hold(110, 3);
    Hold(101, 250);
    UIRuneGacha* gacha = OpenGacha(5);  // ten keys of box 1 wanted, three held
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(gacha->m_idx, 7);
    EXPECT_EQ(gacha->m_priceType, 101);
    EXPECT_EQ(Count(110), 3);
    EXPECT_EQ(Count(101), 250) << "1800 diamonds cannot be paid: nothing moved";
    EXPECT_TRUE(gacha->m_rewards.empty());
    EXPECT_EQ(ShopNewManager::Instance().Data().runGachaTimes.at(1), 0) << "no draw counted";

    Hold(101, 2000);
    // Now 2000 - 1800 = 200 are left. The second press finds the animation running and must change
    // nothing; the third comes after it and fails on the price.
    gacha->m_runeGachaButtons[7]->Press();
    EXPECT_EQ(Count(101), 200);
    gacha->m_runeGachaButtons[7]->Press();
    EXPECT_EQ(Count(101), 200) << "ignored while the box opens";
    Play(2.1);
    // Removes earlier toasts, so that the text read below comes from the next press.
    ExComHitMessage::Clear();
    gacha->m_runeGachaButtons[7]->Press();
    EXPECT_EQ(Count(101), 200);
    EXPECT_FALSE(Toast().empty()) << "too few diamonds are told";
    EXPECT_FALSE(gacha->m_isInAni);
}

TEST_F(RuneGachaScreensTest, ConfirmBringsBackTheWholeTopBar) {
    Hold(109, 1);
    UIRuneGacha* gacha = OpenGacha(0);
    ASSERT_NE(gacha, nullptr);
    ASSERT_FALSE(bars.empty());
    EXPECT_EQ(bars.back(), 3) << "only diamonds while drawing";
    gacha->button_Confirm->Press();
    // Checked before Play: the message goes out with the press, not when the close has ended.
    EXPECT_EQ(bars.back(), 6);
    Play(0.3);
    EXPECT_EQ(Showing<UIRuneGacha>(UIRuneGacha::Path), nullptr);
}

TEST_F(RuneGachaScreensTest, TheOddsShowOnlyThePresentQualitiesOverTheWholeWeight) {
    UIManager::Instance().Show(UIGachaBoxInfo::Path, {1});
    auto* info = Showing<UIGachaBoxInfo>(UIGachaBoxInfo::Path);
    ASSERT_NE(info, nullptr);
    // Index k stands for quality k + 1, and null marks a row that has to be hidden. Shares are
    // taken from the full weight of 100, including the 40 of item 100: quality 2 shows 10 / 100 =
    // 10.00%, where the runes alone would make it 10 / 60.
    const char* rates[] = {nullptr, "10.00%", "20.00%", "30.00%", nullptr};
    for (int k = 0; k < UIGachaBoxInfo::Qualities; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(info->rows[k].recTrans->gameObject()->IsActiveSelf(), rates[k] != nullptr);
        if (!rates[k]) continue;
        EXPECT_EQ(info->rows[k].text_RateRank->text(), rates[k]);
        EXPECT_EQ(info->rows[k].text_Rank->text(), "quality " + std::to_string(k + 1));
    }
    info->button_Return->Press();
    Play(0.3);
    EXPECT_EQ(Showing<UIGachaBoxInfo>(UIGachaBoxInfo::Path), nullptr);
}

// Brackets the two moments in time: the count is unchanged at 2.1 seconds and one higher at 2.4,
// and the screen still shows at 7.2 but is gone by 7.8. A change to the animation's length has to
// keep within these bounds.
TEST_F(RuneGachaScreensTest, TheBlessingBagGrantsPartwayAndClosesItself) {
    CommunityManager::Instance().SwitchToCloudData();
    ShopDataManager::Instance().SwitchToCloudData();
    // Read after both managers have switched their data, so the comparison starts from the state
    // that the screen will work on.
    const int before = ShopDataManager::Instance().Data().BlessingBagGetCount;
    UIManager::Instance().Show(UIOpenBlessingBag::Path);
    ASSERT_NE(Showing<UIOpenBlessingBag>(UIOpenBlessingBag::Path), nullptr);
    Play(2.1);
    EXPECT_EQ(ShopDataManager::Instance().Data().BlessingBagGetCount, before);
    Play(0.3);
    EXPECT_EQ(ShopDataManager::Instance().Data().BlessingBagGetCount, before + 1);
    Play(4.8);
    EXPECT_NE(Showing<UIOpenBlessingBag>(UIOpenBlessingBag::Path), nullptr);
    Play(0.6);
    EXPECT_EQ(Showing<UIOpenBlessingBag>(UIOpenBlessingBag::Path), nullptr);
}

}  // namespace
