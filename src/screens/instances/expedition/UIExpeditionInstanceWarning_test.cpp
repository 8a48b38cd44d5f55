/*
 * Checks the stamina warning and, in the last two tests, the aid pop-up that sells stamina for
 * diamonds. The warning is opened with a callback that records each answer and whether the pop-up
 * was still showing at that moment, which lets the tests prove both the number of answers and
 * their order against the close.
 */
#include "screens/instances/expedition/UIExpeditionInstanceWarning.h"

#include <gtest/gtest.h>

#include <functional>

#include "screens/instances/expedition/ExpeditionPopupTest.h"
#include "screens/instances/expedition/UIExpeditionInstanceAid.h"

namespace {

using Warning = UIExpeditionInstanceWarning;
using Aid = UIExpeditionInstanceAid;
using Row = ElementExpeditionInstanceDoctorRole;

class UIExpeditionInstanceWarningTest : public ExpeditionPopupTest {
protected:
    void SetUp() override {
        ExpeditionPopupTest::SetUp();
        // Supplies the text behind the aid's label, where {0} takes the amount: 10 reads "Restore
        // 10 stamina".
        SetLanguages("511059,,,,Restore {0} stamina,,\n");
    }
    Warning* Warn(std::vector<int> tired) {
        return Open<Warning>(Warning::Path, {std::move(tired), std::function<void(bool)>([this](bool go) {
                                                 answers.push_back(go);
                                                 answeredWhileOpen.push_back(Showing(Warning::Path));
                                             })});
    }
    // Filled in step by the callback, one entry in each per answer.
    std::vector<bool> answers, answeredWhileOpen;
};

TEST_F(UIExpeditionInstanceWarningTest, StartShowsOnlyWhileSomeoneCanStillFight) {
    struct Case {
        std::vector<int> tired;
        bool canFight;
    };
    // Three seats, so two listed roles leave one fighter and three leave none. The second case
    // lists -1002 despite its 50 stamina, because the pop-up goes by the list it is given and does
    // not check stamina itself.
    Seat({{1001, 2}, {-1002, 50}, {1003, 4}});
    for (const Case& c : {Case{{1001, 1003}, true}, Case{{1001, -1002, 1003}, false}}) {
        SCOPED_TRACE(c.tired.size());
        Warning* popup = Warn(c.tired);
        ASSERT_TRUE(popup);
        EXPECT_EQ(On(popup->button_Start), c.canFight);
        EXPECT_EQ(On(popup->text_LC_511078), c.canFight);
        EXPECT_EQ(On(popup->text_LC_511079), !c.canFight);
        EXPECT_TRUE(On(popup->exObj_Get->recTrans)) << "changing the line-up is always offered";
        const std::vector<Row*> rows = Rows<Row>(popup->loop_RoleList);
        ASSERT_EQ(rows.size(), c.tired.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FALSE(On(rows[i]->recTrans_Select));
            // Negative ids stand for hired roles, so only -1002 may carry the mark.
            EXPECT_EQ(On(rows[i]->role.hired), c.tired[i] < 0);
            EXPECT_EQ(rows[i]->role.heart->text(), std::to_string(E().GetRolePhysical(c.tired[i])) + "/50");
            EXPECT_EQ(rows[i]->button_self->onClick().listenerCount(), 0) << "rows do nothing when tapped";
        }
        UIManager::Instance().Close(Warning::Path, false, false);
    }
    // Both showings were closed without a button press, which must not count as an answer.
    EXPECT_TRUE(answers.empty());
}

TEST_F(UIExpeditionInstanceWarningTest, EachButtonAnswersOnceThenCloses) {
    Seat({{1001, 2}, {1002, 50}});
    for (bool start : {true, false}) {
        SCOPED_TRACE(start);
        // Both records are cleared per pass, otherwise the first button's answer would still be
        // there for the second.
        answers.clear();
        answeredWhileOpen.clear();
        Warning* popup = Warn({1001});
        ASSERT_TRUE(popup);
        engine::Button* button = start ? popup->button_Start.get() : popup->exObj_Get->button_self.get();
        button->Press();
        // The second press lands before the close has settled and must not add another answer.
        button->Press();
        EXPECT_EQ(answers, std::vector<bool>{start});
        EXPECT_EQ(answeredWhileOpen, std::vector<bool>{true}) << "the answer comes first, then the close";
        Settle();
        EXPECT_FALSE(Showing(Warning::Path));
        // Checked after settling, since OnClose is what releases the callback's captures and the
        // ids.
        EXPECT_FALSE(popup->m_callBack);
        EXPECT_TRUE(popup->m_roleIds.empty());
    }
}

TEST_F(UIExpeditionInstanceWarningTest, TheAidSellsItsStaminaForDiamondsUpToTheMaximum) {
    Seat({{1001, 45}});
    Aid* popup = Open<Aid>(Aid::Path, {1001});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->text_AddNum->text(), "Restore 10 stamina");
    EXPECT_EQ(popup->text_Num->text(), "10");
    EXPECT_EQ(popup->role.heart->text(), "45/50");
    TakeDots();
    popup->exCom_DiamondBtn->button_self->Press();
    popup->exCom_DiamondBtn->button_self->Press();  // during the close: not charged again
    EXPECT_EQ(TakeDots(), (std::vector<std::string>{R"(DelItem {"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":"ExpeditionAid"})",
                                                    R"(ExpeditionAid {"velmora_arg0":"Diamond"})"}));
    // 45 + 10 would be 55, so the sale is capped at the maximum of 50.
    EXPECT_EQ(E().GetRolePhysical(1001), 50) << "not 55";
    // A role back at full stamina has no entry of its own, yet GetRolePhysical still reads 50 for
    // it.
    EXPECT_FALSE(E().Data().RolePhysicalDic.contains(1001));
    Settle();
    EXPECT_FALSE(Showing(Aid::Path));
    EXPECT_EQ(popup->m_roleId, 0);
    // One charge of 100 from the starting 1000, although the button was pressed twice.
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemIds::Diamond), 900);
}

TEST_F(UIExpeditionInstanceWarningTest, TheAidWithoutARoleSellsNothing) {
    Aid* popup = Open<Aid>(Aid::Path);
    ASSERT_TRUE(popup);
    // The missing id is logged, but the pop-up still opens; the press must then neither charge nor
    // close it.
    EXPECT_TRUE(Logged("UIExpeditionInstanceAid: opened without a role id"));
    popup->exCom_DiamondBtn->button_self->Press();
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemIds::Diamond), 1000);
    EXPECT_TRUE(Showing(Aid::Path));
}

}  // namespace
