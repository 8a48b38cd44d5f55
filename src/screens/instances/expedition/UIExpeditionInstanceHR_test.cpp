/*
 * Checks the hire pop-up on the live managers: which frames, buttons and attacks go with each
 * number of offers, what a free hire stores and reports, and what a diamond hire does. The fixture
 * fixes the line-up attack at 600, and the expected attacks of 220 and 500 follow from it. A hire
 * is stored under the negated id of the owned role, so offers carry positive ids and the hire
 * dictionary negative ones. Each hire test empties the reported events with TakeDots before its
 * press, so that the comparison afterwards sees that press alone.
 */
#include "screens/instances/expedition/UIExpeditionInstanceHR.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "config/ExpeditionInstanceStageConfig.h"
#include "data/progression/MainLevelManager.h"
#include "screens/instances/expedition/ExpeditionPopupTest.h"

namespace {

using Popup = UIExpeditionInstanceHR;

class UIExpeditionInstanceHRTest : public ExpeditionPopupTest {
protected:
    void SetUp() override {
        ExpeditionPopupTest::SetUp();
        // Stage 100001 cleared: its line-up attack is 600.
        MainLevelManager::Instance().LocalData()->currentStage = 100002;
        MainLevelManager::Instance().Install();
        // A fatal failure in SetUp keeps the test body from running, so a changed stage table
        // shows up here and not as wrong attacks further down.
        const ExpeditionInstanceStageConfig* stage = E().GetExpeditionInstanceStageConfig();
        ASSERT_TRUE(stage);
        ASSERT_EQ(stage->CharacterTotalAttack, 600);
    }
    // The null test comes first, so a button that was not built counts as not shown.
    static bool Shown(const std::unique_ptr<ExObjComBtn01>& b) { return b && On(b->recTrans); }
    static bool Shown(const std::unique_ptr<ExComDiamondBtn>& b) { return b && On(b->recTrans); }
};

TEST_F(UIExpeditionInstanceHRTest, TheOffersTakeFramesButtonsAndRatiosByTheirCount) {
    // One row for each number of hires made beforehand. The last of two or three offers has ratio
    // 5, so 600 / 6 x 5 gives 500; the others have 2.2 and give 220. A lone offer stays at 220 on
    // the first frame with the free button.
    struct Case {
        int hiredBefore;
        std::vector<bool> frames, gets;  // RankBG1-3; Get1, Get2, diamond (none shown without offers)
        std::vector<int> attacks;
    };
    // 600 / 6 x 2.2 is 220.0000048 in single precision, which rounds up to 220; in
    // double precision the ratio's own error would round it up to 221.
    const Case cases[] = {
        {0, {true, true, true}, {true, true, true}, {220, 220, 500}},
        {1, {true, false, true}, {true, false, true}, {220, 500}},
        {2, {true, false, false}, {true, false, false}, {220}},
        {3, {false, false, false}, {false, false, false}, {}},
    };
    const std::vector<int> owned{1001, 1002, 1003};
    // Hires pile up over the rows, and each row adds just the difference to the one before, so the
    // rows must stay in rising order of hiredBefore.
    int hired = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hiredBefore);
        for (; hired < c.hiredBefore; ++hired) E().AddPostStationRole(-owned[static_cast<std::size_t>(hired)], 1);
        Popup* popup = Open<Popup>(Popup::Path);
        ASSERT_TRUE(popup);
        const std::size_t n = c.attacks.size();
        EXPECT_EQ(popup->m_roleIds.size(), n);
        EXPECT_EQ(popup->m_attacks, c.attacks);
        // The draw may come out in a different order, so the ids are checked by rule: none is
        // hired already and none is offered twice.
        for (int id : popup->m_roleIds) {
            EXPECT_FALSE(E().hasPostStationRole(-id)) << id << " is hired already";
            EXPECT_EQ(std::count(popup->m_roleIds.begin(), popup->m_roleIds.end(), id), 1);
        }
        if (n > 0) {  // with none, both layouts are hidden whole
            EXPECT_EQ((std::vector<bool>{On(popup->recTrans_Img_RankBG1), On(popup->recTrans_Img_RankBG2),
                                         On(popup->recTrans_Img_RankBG3)}),
                      c.frames);
            EXPECT_EQ((std::vector<bool>{Shown(popup->exObj_Get1), Shown(popup->exObj_Get2), Shown(popup->exCom_DiamondBtn)}),
                      c.gets);
        }
        EXPECT_EQ(On(popup->recTrans_Layout), n > 0);
        EXPECT_EQ(On(popup->recTrans_LayoutBtns), n > 0);
        EXPECT_EQ(On(popup->text_LC_511082), n == 0) << "the nobody-left label";
        EXPECT_EQ(On(popup->button_Return), n == 0) << "with an offer, only a hire leaves";
        if (n > 0) {
            // The last offer sits on the first frame when it is alone and on the third otherwise;
            // with two offers the middle frame is skipped.
            engine::Transform* paid = (n == 1 ? popup->recTrans_Img_RankBG1 : popup->recTrans_Img_RankBG3).get();
            const int id = popup->m_roleIds.back();
            EXPECT_EQ(paid->Find("Text_Power")->gameObject()->GetComponent<engine::Text>()->text(),
                      Formula::FormatNumber(E().CountPower(id, popup->m_attacks.back())));
            EXPECT_EQ(paid->Find("Text_Heart")->gameObject()->GetComponent<engine::Text>()->text(), "50");
        }
        // Closed so that the next row opens the pop-up again and draws from the roles still left.
        UIManager::Instance().Close(Popup::Path, false, false);
    }
    EXPECT_EQ(Popup::HiredAttack(600, 5), 500);
    EXPECT_EQ(static_cast<int>(std::ceil(600.0 / 6 * static_cast<double>(2.2f))), 221) << "why it is single precision";
}

TEST_F(UIExpeditionInstanceHRTest, AFreeHireReportsItsWayHiresTheNegatedRoleAndCloses) {
    Popup* popup = Open<Popup>(Popup::Path);
    ASSERT_TRUE(popup && popup->m_roleIds.size() == 3);
    const int second = popup->m_roleIds[1];
    TakeDots();
    // With three offers the second button takes index 1, which is why the role was read from
    // m_roleIds[1].
    popup->exObj_Get2->button_self->Press();
    EXPECT_EQ(TakeDots(), std::vector<std::string>{R"(ExpeditionPostStation {"velmora_arg0":"Normal"})"});
    EXPECT_EQ(E().Data().PostStationRoleDic, (std::map<int, std::int64_t>{{-second, 220}}));
    EXPECT_TRUE(E().HasNewPostStationRole);
    // The close takes some frames. The screen object outlives it, so its lists can still be read
    // and must be empty by then.
    Settle();
    EXPECT_FALSE(Showing(Popup::Path));
    EXPECT_TRUE(popup->m_roleIds.empty());
    EXPECT_TRUE(popup->m_recTransBtnsDic.empty());
}

TEST_F(UIExpeditionInstanceHRTest, ThePaidHireReportsTheDiamondsOnlyOnceTakenAndBeforeTheHire) {
    // The price is 100, so 10 diamonds are refused and 1000 leave 900.
    ItemManager::Instance().Item().SetItem(ItemIds::Diamond, 10);
    Popup* popup = Open<Popup>(Popup::Path);
    ASSERT_TRUE(popup && popup->m_roleIds.size() == 3);
    TakeDots();
    popup->exCom_DiamondBtn->button_self->Press();
    EXPECT_TRUE(TakeDots().empty()) << "too few diamonds: nothing is reported";
    EXPECT_TRUE(E().Data().PostStationRoleDic.empty());
    EXPECT_TRUE(Showing(Popup::Path));
    EXPECT_TRUE(Logged("UIHud: cannot open Prefabs/UI/Shop/Canvas_BuyDiamond")) << "the shop comes later";

    ItemManager::Instance().Item().SetItem(ItemIds::Diamond, 1000);
    const int paid = popup->m_roleIds[2];
    // Notes how many hires exist at the moment of each event; zeros prove that the event came
    // first.
    std::vector<std::size_t> hiredAtDot;
    SdkStatisticManager::Instance().DOTEventHandler.Add(
        [&](const std::string&, const std::string&, const std::string&) { hiredAtDot.push_back(E().Data().PostStationRoleDic.size()); });
    popup->exCom_DiamondBtn->button_self->Press();
    popup->exCom_DiamondBtn->button_self->Press();  // during the close: neither charged nor hired
    popup->exObj_Get1->button_self->Press();
    EXPECT_EQ(TakeDots(), (std::vector<std::string>{R"(DelItem {"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":"ExpeditionPostStation"})",
                                                    R"(ExpeditionPostStation {"velmora_arg0":"Diamond"})"}));
    EXPECT_TRUE(std::all_of(hiredAtDot.begin(), hiredAtDot.end(), [](std::size_t n) { return n == 0; }))
        << "both events go out before the hire";
    EXPECT_EQ(E().Data().PostStationRoleDic, (std::map<int, std::int64_t>{{-paid, 500}}));
    // One charge of 100 although the diamond button was pressed twice.
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemIds::Diamond), 900);
}

}  // namespace
