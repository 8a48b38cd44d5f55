// The sweep result screen over its sample template: the draw, the cards, the claims and
// what each payment takes.
#include "screens/battle/UIMoppingUpResult.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/CommonBuffConfig.h"
#include "config/DropItemConfig.h"
#include "config/StageMoppingupDropGroupConfig.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/offers/AdFreeManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MainLevelTest.h"
#include "engine/anim/TweenAnimation.h"
#include "framework/Formula.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/battle/BattleScreenSlots.h"
#include "ui/cells/ElementVertocalItem.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/core/UIManager.h"

namespace {

/// Stage 100004 passed, 100005 current; the sweep pool draws fragments 2003 (one) or
/// 2004 (two); three tickets and 50 stamina.
class SweepScreenTest : public ScreenTestBase {
protected:
    // Builds the whole data side before the screens are installed: fresh common data, managers on
    // cloud data, stage and drop tables, then the player's holdings. Tests rely on the numbers set
    // here.
    void SetUp() override {
        ScreenTestBase::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        for (auto* m : std::initializer_list<void (*)()>{
                 [] { MainLevelManager::Instance().SwitchToCloudData(); },
                 [] { OpenFuncManager::Instance().SwitchToCloudData(); },
                 [] { ItemManager::Instance().SwitchToCloudData(); },
                 [] { BuffManager::Instance().SwitchToCloudData(); },
                 [] { AdFreeManager::Instance().SwitchToCloudData(); },
                 [] { FuncRecordManager::Instance().SwitchToCloudData(); }})
            m();
        SetLanguages("");
        // The two rewards of stage 100004 differ on purpose of the check: at multiple 10, Reward
        // gives 30 of 2005 and 50 of 100, SweepsReward 20 of 2005 and 40 of 103, so a mixed-up
        // payment kind shows in the result.
        MainLevelTest::SetStages({{{"ID", "100004"}, {"Chapter", "1"}, {"Reward", "2005|3;100|5"},
                                {"SweepsReward", "2005|2;103|4"}},
                               {{"ID", "100005"}, {"Chapter", "1"}},
                               {{"ID", "100101"}, {"Chapter", "2"}}});
        // The table starts with names, types and a third heading row; data begins in the fourth.
        // Its one group pairs 2003 with an amount of 1 and 2004 with 2.
        StageMoppingupDropGroupConfig::SetString(
            "ID,DropGroups,DropGroupsNumber,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,DropWeightMin,"
            "DropWeightBack,UnlockLevel,UnlockCommunity\n"
            "int,int list,int list,int list,int list,int list,int list,int list,int list,int,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j\n"
            "1,2003;2004,1;2,100;100,10;10,1;1,5;5,0;0,100;100,100001,0\n");
        // Headings without data rows: no drawn ID has contents of its own, so 2003 and 2004 reach
        // the cards as they are.
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j,k,l\n");
        // The stage is changed while the manager is uninstalled, so that Install already runs with
        // 100005 as the current stage and 100004 as the last one passed.
        MainLevelManager& levels = MainLevelManager::Instance();
        levels.Uninstall();
        levels.LocalData()->currentStage = 100005;
        levels.Install();
        SpawnManager& pools = SpawnManager::Instance();
        pools.Install();
        // The reward list takes its rows from this pool, so it has to exist before a sweep is
        // shown.
        pools.CreatePool(ElementVertocalItem::AssetsName, "UI", 0);
        BattleScreenSlots::Regist();
        InstallScreens();
        Items().SetItem(ItemManager::SWEEPS, 3);
        Items().SetItem(ItemManager::PHYSICAL, 50);
        // Keeps each report as key, space, value; Dots splits it again at that point.
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            dots.push_back(key + " " + value);
        });
    }
    void TearDown() override {
        MainLevelManager::Instance().Uninstall();
        ScreenTestBase::TearDown();
    }
    static ItemLocalData& Items() { return ItemManager::Instance().Item(); }
    // Closes the screen left by an earlier case before clearing the reports, so that dots holds
    // only what the new sweep sends. The result is null when Show returns no such screen, which
    // callers assert on first.
    UIMoppingUpResult* Sweep(SweepsPayTP pay) {
        UIManager::Instance().Close(UIMoppingUpResult::Path, false, false, true);
        dots.clear();
        return dynamic_cast<UIMoppingUpResult*>(
            UIManager::Instance().Show(UIMoppingUpResult::Path, {pay == SweepsPayTP::Physical, pay}));
    }
    /// Turns card `index` and lets the others turn.
    static void TurnCards(UIMoppingUpResult& screen, int index = 0) {
        screen.OnClickToShowReward(index);
        // Just over the one-second delay, so the other five cards have turned and the claims are
        // open.
        Play(1.1);
    }
    // Matches the key together with the space after it, so a longer key with the same beginning is
    // not counted, and returns the value alone.
    std::vector<std::string> Dots(const std::string& key) const {
        std::vector<std::string> out;
        for (const std::string& d : dots)
            if (d.rfind(key + " ", 0) == 0) out.push_back(d.substr(key.size() + 1));
        return out;
    }
    // Copies into a plain ordered map, so the comparison with expected values does not depend on
    // the container or its order.
    static std::map<int, int> Map(const ItemManager::ItemCountDic& dic) { return {dic.begin(), dic.end()}; }

    std::vector<std::string> dots;
};

// Shows one sweep per payment kind and buff, and compares the rewards before any card is touched.
// Which fragment a card holds is left to the draw, so only its amount for that ID is checked.
TEST_F(SweepScreenTest, TheFixedRewardIsTheLastPassedStageTimesTheMultipleRaisedByTheBuff) {
    struct Case {
        SweepsPayTP pay;
        float buff;
        std::map<int, int> fixed;
        // Amount on a card that drew 2003; a card with 2004 holds twice as much, as that item is
        // drawn in twos.
        int card2003;
    } cases[] = {
        {SweepsPayTP::Ticket, 0, {{2005, 20}, {103, 40}}, 10},
        {SweepsPayTP::Physical, 0, {{2005, 30}, {100, 50}}, 10},
        {SweepsPayTP::Physical, 0.5f, {{2005, 45}, {100, 50}}, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.pay)) + " buff " + std::to_string(c.buff));
        // The buff is not taken away again, so the row that needs it has to stay last in the
        // table.
        if (c.buff > 0) {
            CommonBuffConfig::SetString(
                "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
                "int,string,int,long,long,float,float,int,int\n,,,,,,,,\n"
                "1,a,9,-1,-1,0.5,0,0,0\n");
            BuffManager::Instance().AddComBuff(1);
        }
        UIMoppingUpResult* screen = Sweep(c.pay);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->sMoppingNum, 10);
        EXPECT_EQ(Map(screen->fixRewardDic), c.fixed);
        for (const DropBlock& block : screen->sDropDatas) {
            ASSERT_TRUE(block.ID == 2003 || block.ID == 2004) << block.ID;
            EXPECT_EQ(block.NUM, block.ID == 2003 ? c.card2003 : 2 * c.card2003) << block.Index;
        }
        EXPECT_EQ(Items().Item(ItemManager::SWEEPS), 3) << "nothing is paid before the claim";
    }
}

// Picks a card other than the first, so that the order of dealing and the order of the cards
// cannot be confused.
TEST_F(SweepScreenTest, ThePickedCardShowsTheFirstDrawAndTheOthersTurnASecondLaterInOrder) {
    UIMoppingUpResult* screen = Sweep(SweepsPayTP::Ticket);
    ASSERT_NE(screen, nullptr);
    auto number = [&](int card) { return screen->exObj_MoppingUPRewardItemArray[card]->text_ItemNUM->text(); };
    auto tagged = [&](int card) {
        return screen->exObj_MoppingUPRewardItemArray[card]->recTrans_Tag->gameObject()->IsActiveSelf();
    };
    // Calls the handler directly, past the disabled button, so it is the CanClaim test inside
    // Claim that has to refuse.
    screen->OnClickSingleReward();
    EXPECT_TRUE(Dots("MainBattleSweep").empty()) << "no claim before the cards turn";

    screen->OnClickToShowReward(4);
    EXPECT_EQ(number(4), Formula::FormatNumber(screen->sDropDatas[0].NUM));
    EXPECT_TRUE(tagged(4));
    screen->OnClickToShowReward(1);  // a second tap changes nothing
    EXPECT_FALSE(screen->sFlipCardState[1]);
    // 0.8 s is short of the one-second delay; the next 0.3 s bring the total to 1.1 s and past it.
    Play(0.8);
    EXPECT_FALSE(screen->CanClaim());
    Play(0.3);
    ASSERT_TRUE(screen->CanClaim());
    // Card 4 already took block 0, so blocks 1 to 5 go to the remaining cards in index order:
    // block 4 lands on card 3 and block 5 on card 5.
    const int order[] = {0, 1, 2, 3, 5};
    for (int block = 1; block <= 5; ++block) {
        const int card = order[block - 1];
        EXPECT_EQ(number(card), Formula::FormatNumber(screen->sDropDatas[block].NUM)) << card;
        EXPECT_FALSE(tagged(card)) << card;
    }
}

// Runs every payment kind through a claim and checks the merged reward, the holdings and the
// reports. The way is the claim's reported number: 1 free, 2 advert, 3 diamonds.
TEST_F(SweepScreenTest, EachClaimPaysItsCardsChargesByThePaymentAndReportsOnlyWhatWasTaken) {
    struct Case {
        const char* name;
        SweepsPayTP pay;
        int tickets;
        bool all;
        int way;
        int ticketsAfter, staminaAfter;
        std::size_t removals;
    } cases[] = {
        {"ticket, free claim", SweepsPayTP::Ticket, 3, false, 1, 2, 50, 1},
        {"stamina, free claim", SweepsPayTP::Physical, 3, false, 1, 3, 49, 1},
        {"advert, all", SweepsPayTP::Video, 3, true, 2, 3, 50, 0},
        {"diamonds, all", SweepsPayTP::Diamond, 3, true, 3, 3, 50, 1},
        {"ticket gone before the claim", SweepsPayTP::Ticket, 0, false, 1, 0, 50, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Items().SetItem(ItemManager::SWEEPS, c.tickets);
        Items().SetItem(ItemManager::PHYSICAL, 50);
        UIMoppingUpResult* screen = Sweep(c.pay);
        ASSERT_NE(screen, nullptr);
        // Card 2 is picked, but the free claim is expected to pay block 0: the block follows the
        // order of turning, not the card's place.
        TurnCards(*screen, 2);
        // Taken before the claim, because the claim adds the card blocks into this same
        // dictionary.
        std::map<int, int> expected = Map(screen->fixRewardDic);
        for (int i = 0; i < (c.all ? 6 : 1); ++i) expected[screen->sDropDatas[i].ID] += screen->sDropDatas[i].NUM;
        if (c.way == 1) screen->OnClickSingleReward();
        else if (c.way == 2) screen->VideoEnd(true, {});
        else screen->OnPurchasedByDiamondCallBack(true, {});
        EXPECT_EQ(Map(screen->fixRewardDic), expected) << "equal items are summed into one entry";
        // The fixed reward has two items and the cards bring one or two more, so a free claim
        // sends three reports and a full one three or four.
        EXPECT_EQ(Dots("GetItem").size(), expected.size());
        EXPECT_EQ(Items().Item(ItemManager::SWEEPS), c.ticketsAfter);
        EXPECT_EQ(Items().Item(ItemManager::PHYSICAL), c.staminaAfter);
        EXPECT_EQ(Dots("DelItem").size(), c.removals) << "the price, or the diamonds of the claim";
        const auto sweep = Dots("MainBattleSweep");
        ASSERT_EQ(sweep.size(), 1u);
        // The separators are part of the searched text: ":10," finds the multiple and cannot match
        // inside ":100004,", and the closing brace ties the way to the last value.
        EXPECT_NE(sweep[0].find(":100004,"), std::string::npos) << sweep[0];
        EXPECT_NE(sweep[0].find(":10,"), std::string::npos) << sweep[0];
        EXPECT_NE(sweep[0].find(":" + std::to_string(c.way) + "}"), std::string::npos) << sweep[0];

        // A second claim by any way pays nothing more.
        screen->OnClickSingleReward();
        screen->VideoEnd(true, {});
        screen->OnPurchasedByDiamondCallBack(true, {});
        EXPECT_EQ(Dots("MainBattleSweep").size(), 1u);
        EXPECT_EQ(Items().Item(ItemManager::SWEEPS), c.ticketsAfter);
    }
}

// Both callbacks arrive with claims open, so only their failure flag can stop them. The ticket
// stays too, since it is charged by a successful claim alone.
TEST_F(SweepScreenTest, AFailedAdvertOrPaymentChangesNothing) {
    UIMoppingUpResult* screen = Sweep(SweepsPayTP::Ticket);
    ASSERT_NE(screen, nullptr);
    TurnCards(*screen);
    screen->VideoEnd(false, {});
    screen->OnPurchasedByDiamondCallBack(false, {});
    EXPECT_TRUE(Dots("MainBattleSweep").empty());
    EXPECT_TRUE(Dots("DelItem").empty());
    EXPECT_EQ(Items().Item(ItemManager::SWEEPS), 3);
    EXPECT_TRUE(screen->CanClaim()) << "the free claim stays";
}

// Checks the record right after the screen is shown, with no card turned, and again after the
// claim. The free claim is used here: it clears the record just as the paid ones do.
TEST_F(SweepScreenTest, APaidSweepIsKeptUntilItIsClaimed) {
    for (SweepsPayTP pay : {SweepsPayTP::Video, SweepsPayTP::Diamond}) {
        UIMoppingUpResult* screen = Sweep(pay);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(UIMoppingUpResult::PendingPaidSweep(), pay) << "written before anything can be lost";
        TurnCards(*screen);
        screen->OnClickSingleReward();
        EXPECT_FALSE(UIMoppingUpResult::PendingPaidSweep());
    }
    // The earlier claims left the record empty, so a value found here could only come from showing
    // the ticket sweep.
    ASSERT_NE(Sweep(SweepsPayTP::Ticket), nullptr);
    EXPECT_FALSE(UIMoppingUpResult::PendingPaidSweep()) << "a ticket is taken at the claim: nothing to keep";
}

}  // namespace

namespace {

// Shows a new sweep for each card, as one sweep accepts a single pick. Invoking the button instead
// of calling the method also proves that each listener kept its own index.
TEST_F(SweepScreenTest, EachCardsOwnButtonTurnsItAndItsFaceShowsWhenItsTurnEnds) {
    for (int i = 0; i < UIMoppingUpResult::CardCount; ++i) {
        SCOPED_TRACE(i);
        UIMoppingUpResult* screen = Sweep(SweepsPayTP::Ticket);
        ASSERT_NE(screen, nullptr);
        ExObjMoppingUPRewardItem& card = *screen->exObj_MoppingUPRewardItemArray[i];
        EXPECT_EQ(card.button_self->onClick().listenerCount(), 1) << "the template's listeners are gone";
        // Hidden by hand so that a visible face further down can only come from the end of the
        // turn.
        card.recTrans_ItemBG->gameObject()->SetActive(false);
        card.button_self->onClick().Invoke();
        EXPECT_TRUE(screen->sFlipCardState[i]);
        EXPECT_TRUE(card.recTrans_Tag->gameObject()->IsActiveSelf()) << "the player's pick";
        EXPECT_TRUE(card.recTrans_Open->gameObject()->IsActiveSelf()) << "turning";
        EXPECT_FALSE(card.recTrans_ItemBG->gameObject()->IsActiveSelf());
        Play(0.35);  // the sample's "open_box" lasts 0.3 s
        EXPECT_TRUE(card.recTrans_ItemBG->gameObject()->IsActiveSelf());
        EXPECT_FALSE(card.recTrans_Open->gameObject()->IsActiveSelf());
    }
}

// Replaces the turn tweens of one card to check when the face swap runs: immediately if there are
// none, otherwise after the last of them has ended.
TEST_F(SweepScreenTest, ACardsFaceChangesAtOnceWithoutATurnTweenElseAfterTheLongestOne) {
    struct Case {
        const char* name;
        std::vector<float> turns;  // "open_box" durations
        double changedAfter;
    };
    const Case cases[] = {{"no turn tween", {}, 0}, {"two turn tweens", {0.3f, 0.6f}, 0.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIMoppingUpResult* screen = Sweep(SweepsPayTP::Ticket);
        ASSERT_NE(screen, nullptr);
        ExObjMoppingUPRewardItem& card = *screen->exObj_MoppingUPRewardItemArray[2];
        // Removes the template's own tween from the card's list, so that only the durations of
        // this case count.
        card.DotAnims.clear();
        for (float duration : c.turns) {
            auto* turn = card.recTrans->gameObject()->AddComponent<engine::TweenAnimation>();
            // The id has to equal the name FlipCard restarts, otherwise the case would behave like
            // the one without tweens.
            turn->id = "open_box";
            turn->endValueV3 = {1, 1, 1};
            turn->duration = duration;
            // Must not start by itself: the time measured below begins with the pick, which
            // restarts the tweens.
            turn->autoPlay = false;
            turn->autoKill = false;
            turn->isIndependentUpdate = true;
            card.DotAnims.emplace_back(turn);
        }
        card.recTrans_ItemBG->gameObject()->SetActive(false);
        screen->OnClickToShowReward(2);
        if (c.changedAfter > 0) {
            // For 0.6 this plays 0.4 s, when the 0.3 s tween has ended and the longer one has not.
            // The next 0.3 s reach 0.7 s, past the end of both but still before the other cards
            // turn.
            Play(c.changedAfter - 0.2);
            EXPECT_FALSE(card.recTrans_ItemBG->gameObject()->IsActiveSelf()) << "the longer tween still plays";
            Play(0.3);
        }
        // Without tweens no time is played at all, so these checks hold right after the tap.
        EXPECT_TRUE(card.recTrans_ItemBG->gameObject()->IsActiveSelf());
        EXPECT_FALSE(card.recTrans_Open->gameObject()->IsActiveSelf());
    }
}

}  // namespace
