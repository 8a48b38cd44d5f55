/*
 * Drives the goose roc screens as a player would and checks the items paid, the goose's state, the
 * reports sent and which screen follows. In these checks state 1 is an egg lying ready, 3 the wait
 * after a claim and 2 an extra egg just taken. Animations are ended by hand with `CompleteNow` or
 * given time with `Play`, since the next screen or step comes only after them.
 */
#include <gtest/gtest.h>

#include "screens/community/GooseRocScreensTest.h"

namespace {

TEST_F(GooseRocScreensTest, AFullEggListsTheWholeRowAndOneClaimPaysItOnce) {
    // This index stands for the whole row, so even wood, whose weight is 0, is paid.
    Data().DropRewardIndex = GooseRocManager::FullEgg;
    auto* pop = Open<UIBuild_GooseRocRewardOpen>(GooseRocScreens::RewardOpen);
    ASSERT_TRUE(pop);
    EXPECT_EQ(RewardText(pop->rewardDic), "100:500 101:10 106:50 ");
    EXPECT_EQ(pop->loop_List->totalCount, 3);
    EXPECT_EQ(pop->text_Des->text(), "全部");
    // Read beforehand because the test compares the gain, not a fixed total.
    const std::int64_t diamonds = Count(101);
    pop->button_Return->onClick().Invoke();  // leaving claims as the receive button does
    // A second claim on the same egg; coins staying at 500 rather than 1000 below shows that it
    // pays nothing.
    pop->OnClickReceive();
    // Credited with the claim, before the obtained-items pop-up closes.
    EXPECT_EQ(Count(100), 500);
    EXPECT_EQ(Count(101), diamonds + 10);
    EXPECT_EQ(Goose().CurGooseState(), 3);
    EXPECT_EQ(Data().TodayTimeIndex, 0);
    EXPECT_EQ(Heard("build ui"), std::vector<std::string>{"build ui closed"});
    ASSERT_EQ(Heard("GetItem").size(), 3u);
    EXPECT_EQ(Heard("GetItem")[0], R"(GetItem {"velmora_arg0":100,"velmora_arg1":500,"velmora_arg2":"Build_GooseRoc"})");
    EXPECT_EQ(Heard("Build_GooseRoc"), std::vector<std::string>{R"(Build_GooseRoc {"velmora_arg0":1,"velmora_arg1":0})"});
    ASSERT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(100), 500) << "the pop-up only shows the reward";
    // Gives an offer time to open after the pop-up; with the fixture's chance of 0 none may.
    Play(0.5);
    EXPECT_FALSE(Showing<UIBuild_GooseRocOtherDan>(GooseRocScreens::OtherDan));
}

TEST_F(GooseRocScreensTest, ADoubleClaimPaysEveryCountTwiceAndOffersNoExtraEgg) {
    // With the offer certain, its absence at the end can come only from the double claim, not from
    // luck.
    CommonData::Instance->GooseRocOtherProb = 1;
    Data().DropRewardIndex = 1;
    auto* pop = Open<UIBuild_GooseRocRewardOpen>(GooseRocScreens::RewardOpen);
    EXPECT_EQ(pop->text_Des->text(), "钻石");
    const std::int64_t diamonds = Count(101);
    pop->DoubleClaim(DOT_ClaimWay::Video);
    // The repeat must add nothing: 10 diamonds doubled once make 20, where two payments would make
    // 40.
    pop->DoubleClaim(DOT_ClaimWay::Video);
    EXPECT_EQ(Count(101), diamonds + 20);
    EXPECT_EQ(Goose().CurGooseState(), 3);
    EXPECT_EQ(Heard("build ui"), std::vector<std::string>{"build ui closed"});
    ASSERT_TRUE(CloseRewardPopup());
    Play(0.5);
    EXPECT_FALSE(Showing<UIBuild_GooseRocOtherDan>(GooseRocScreens::OtherDan));
    ASSERT_EQ(Heard("Build_GooseRoc").size(), 1u);
}

TEST_F(GooseRocScreensTest, PayingDiamondsReportsThemBeforeTheDoubleClaim) {
    // Enough for one payment: 150 less the price of 100 leaves 50, and the coin reward becomes 2 ×
    // 500 = 1000.
    ItemManager::Instance().Item().SetItem(101, 150);
    Data().DropRewardIndex = 0;
    auto* pop = Open<UIBuild_GooseRocRewardOpen>(GooseRocScreens::RewardOpen);
    ASSERT_TRUE(pop->exCom_DiamondBtn);
    pop->exCom_DiamondBtn->OnBtnClicked();
    EXPECT_EQ(Count(101), 50);
    EXPECT_EQ(Count(100), 1000);
    EXPECT_EQ(Goose().CurGooseState(), 3);
    ASSERT_TRUE(CloseRewardPopup());
    const std::vector<std::string> dots = Heard("DelItem");
    ASSERT_FALSE(dots.empty());
    // The arguments follow the order used in `ArmPayOrWatch`: the item taken, the price, then the
    // number of the feature it was spent on.
    EXPECT_EQ(dots.front(), R"(DelItem {"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":57})");
    EXPECT_EQ(Heard("Build_GooseRoc").size(), 1u);
}

TEST_F(GooseRocScreensTest, TheExtraEggOfferLaysAndOpensAnExtraEggOrLeavesTheWaitAsItWas) {
    CommonData::Instance->GooseRocOtherProb = 1;
    Data().DropRewardIndex = 0;
    Open<UIBuild_GooseRocRewardOpen>(GooseRocScreens::RewardOpen)->OnClickReceive();
    // While an offer is to follow, the closing message is held back; it is heard once the offer is
    // refused below.
    EXPECT_TRUE(Heard("build ui").empty()) << "the goose roc's screens stay in use";
    ASSERT_TRUE(CloseRewardPopup());
    Play(0.5);
    auto* offer = Showing<UIBuild_GooseRocOtherDan>(GooseRocScreens::OtherDan);
    ASSERT_TRUE(offer);
    // A copy, not a reference, so the timestamp after the refusal is compared with the one from
    // before it.
    const GooseRocLocalData waiting = Data();
    offer->OnClickReturn();
    Play(0.5);
    EXPECT_EQ(Data().Timestamp, waiting.Timestamp);
    EXPECT_EQ(Goose().CurGooseState(), 3);
    EXPECT_EQ(Heard("build ui"), std::vector<std::string>{"build ui closed"});

    // Opened directly, since the offer that followed the claim has just been refused.
    offer = Open<UIBuild_GooseRocOtherDan>(GooseRocScreens::OtherDan);
    offer->TakeExtraEgg();
    EXPECT_EQ(Goose().CurGooseState(), 2);
    EXPECT_EQ(Data().GooseOtherTodayNum, 1);
    // The extra egg appears, bursts open, then shows its reward.
    ASSERT_TRUE(Showing<UIBuild_GooseRocDanOpen>(GooseRocScreens::DanOpen));
    Play(2.0);
    auto* reward = Showing<UIBuild_GooseRocRewardOpen>(GooseRocScreens::RewardOpen);
    ASSERT_TRUE(reward);
    reward->OnClickReceive();
    EXPECT_EQ(Data().TodayTimeIndex, 0) << "an extra egg is not a regular one";
    ASSERT_TRUE(CloseRewardPopup());
    Play(0.5);
    // The chance is still 1 here, so only the egg being an extra one keeps the offer away.
    EXPECT_FALSE(Showing<UIBuild_GooseRocOtherDan>(GooseRocScreens::OtherDan)) << "no offer after an extra egg";
}

TEST_F(GooseRocScreensTest, AnExtraEggAppearsClosedThenBurstsInTheSkinOfItsReward) {
    // The waiting egg is claimed first, then an extra one is rolled; the index is overwritten
    // afterwards so that the skin does not depend on the roll.
    Goose().GetReward();
    Goose().RandomReward(true);
    Data().DropRewardIndex = 1;
    auto* pop = Open<UIBuild_GooseRocDanOpen>(GooseRocScreens::DanOpen, {true});
    ASSERT_TRUE(pop && pop->skeleton_Dan);
    EXPECT_EQ(pop->skeleton_Dan->skin(), "dan5");
    EXPECT_EQ(pop->skeleton_Dan->CurrentName(), "qingli");
    EXPECT_FALSE(pop->recTrans_VfxOpen->gameObject()->IsActiveSelf());
    // Ends the closed egg's animation at once; the burst, the reward's skin and the effect must
    // all start from that completion.
    pop->skeleton_Dan->CompleteNow(0);
    EXPECT_EQ(pop->skeleton_Dan->CurrentName(), "baokai");
    EXPECT_EQ(pop->skeleton_Dan->skin(), "101") << "the diamond reward's skin";
    EXPECT_TRUE(pop->recTrans_VfxOpen->gameObject()->IsActiveSelf());
    EXPECT_FALSE(Showing<UIBuild_GooseRocRewardOpen>(GooseRocScreens::RewardOpen));
    // Only the end of the burst closes this screen and brings up the reward, which is why the
    // reward was still absent just before.
    pop->skeleton_Dan->CompleteNow(0);
    Play(0.5);
    EXPECT_FALSE(pop->IsShowing());
    EXPECT_TRUE(Showing<UIBuild_GooseRocRewardOpen>(GooseRocScreens::RewardOpen));
}

TEST_F(GooseRocScreensTest, TheBuildingScreenDrawsTheStateAndFollowsTheCountdown) {
    auto* ui = Open<UIBuild_GooseRoc>(GooseRocScreens::Building);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->curState, 1);
    EXPECT_EQ(Heard("build ui"), std::vector<std::string>{"build ui open"});
    EXPECT_TRUE(ui->recTrans_EAni->gameObject()->IsActiveSelf());
    EXPECT_EQ(ui->text_TimesNum->text(), "4");
    EXPECT_EQ(ui->exObj_BuildGooseProduce[1]->text_MoneyNum->text(), "10");
    // A screen never shown before lays at the nest, then walks off to the left.
    const auto x = [ui] { return ui->recTrans_EAni->anchorPosition().x; };
    EXPECT_EQ(x(), UIBuild_GooseRoc::NestX);
    EXPECT_EQ(ui->skeleton_E->CurrentName(), "shengdan");
    // The egg cannot be tapped while it is still being laid; the button appears once that
    // animation completes.
    EXPECT_FALSE(ui->button_Dan->gameObject()->IsActiveSelf());
    ui->skeleton_E->CompleteNow(0);
    EXPECT_EQ(ui->skeleton_E->CurrentName(), "walk");
    EXPECT_TRUE(ui->button_Dan->gameObject()->IsActiveSelf());
    Play(3.0);
    EXPECT_EQ(x(), UIBuild_GooseRoc::LeftX);

    // Claims behind the open screen's back, so the change to state 3 must come from the screen's
    // own update.
    Goose().GetReward();
    Play(0.1);
    EXPECT_EQ(ui->curState, 3);
    EXPECT_FALSE(ui->button_Dan->gameObject()->IsActiveSelf());
    EXPECT_EQ(ui->skeleton_E->CurrentName(), "walk") << "back from the right edge to the nest";
    Play(3.0);
    EXPECT_EQ(x(), UIBuild_GooseRoc::NestX);
    // The sitting animation and the countdown slider are checked only after the goose has reached
    // the nest and finished its current animation there.
    ui->skeleton_E->CompleteNow(0);
    EXPECT_EQ(ui->skeleton_E->CurrentName(), "fudan");
    EXPECT_TRUE(ui->slider_EggDown->gameObject()->IsActiveSelf());
    EXPECT_FLOAT_EQ(ui->slider_EggDown->maxValue(), 360);
    // Moves the clock to the moment the wait ends, so the next update finds the egg ready without
    // playing out the wait.
    TimeTools::SetDateTimeStart(Data().Timestamp);
    Play(0.1);
    EXPECT_EQ(ui->curState, 1) << "the egg is laid in view once the wait ends";

    // A state the screen does not know is logged and leaves `curState` at 1.
    ui->DrawState(7);
    EXPECT_TRUE(Logged("鹅蛋错误状态7"));
    EXPECT_EQ(ui->curState, 1);

    // With the claim made earlier, these three and the one after the loop make five; the last is
    // not followed by a new roll, and the screen settles in state 6 with goose and egg hidden.
    for (int i = 0; i < 3; ++i) {
        Goose().GetReward();
        Goose().RandomReward(false);
    }
    Goose().GetReward();
    Play(0.1);
    EXPECT_EQ(ui->curState, 6);
    EXPECT_TRUE(ui->recTrans_LC_500021->gameObject()->IsActiveSelf());
    EXPECT_FALSE(ui->recTrans_EAni->gameObject()->IsActiveSelf());
    EXPECT_FALSE(ui->button_Dan->gameObject()->IsActiveSelf());
    ui->OnClickReturn();
    EXPECT_EQ(Heard("build ui").back(), "build ui closed");
}

TEST_F(GooseRocScreensTest, TheRankUpShowsTheFirstTwoRewardsBeforeAndAfterTheRise) {
    Build_GooseRocLevelConfig::SetString("h\nh\nh\n15001,100;101;106,500;10;50,60;10;30,0,50,10,30,,\n"
                                         "15002,100;101;106,800;15;80,60;10;30,0,80,10,70,,\n");
    Build_GooseRocLevelConfig::SetValue();
    // At level 2 the screen compares row 15001 with row 15002, so coins go from 500 to 800 and
    // diamonds from 10 to 15.
    CommunityManager::Instance().Data().BuildLevelDic[GooseRocManager::ID] = 2;
    auto* pop = Open<UIBuild_GooseRocRankUp>(GooseRocScreens::RankUp);
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->Flag(), UIFlag::Fix);
    const std::vector<std::string> before{pop->text_Num1[0]->text(), pop->text_Num1[1]->text()};
    const std::vector<std::string> after{pop->text_Num1Add[0]->text(), pop->text_Num1Add[1]->text()};
    EXPECT_EQ(before, (std::vector<std::string>{"500", "10"}));
    EXPECT_EQ(after, (std::vector<std::string>{"800", "15"}));
    EXPECT_EQ(pop->text_Num1[2]->text(), "") << "the third row keeps the template's text";
}

}  // namespace
