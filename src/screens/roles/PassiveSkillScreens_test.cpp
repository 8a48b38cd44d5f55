/*
 * Drives the passive-skill offer, its reminder and the confirmation through their real open, pay
 * and close paths. The checks read what the player sees, what the role has learned and which
 * reports were sent. Singletons hold the state between screens, so the fixture resets them before
 * each test, and loops close or reset what one pass leaves behind.
 */
#include <gtest/gtest.h>

#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "data/offers/AdFreeManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "screens/roles/RolesScreenTest.h"
#include "screens/roles/UIPassiveSkill.h"
#include "screens/roles/UIPassiveSkillAsk.h"
#include "screens/roles/UIPassiveSkillConfirm.h"

namespace {

// Sample data: role 1001's passive skills are 301 to 306, skill 301 named "坚守1·被动".
class PassiveSkillScreensTest : public RolesScreenTest {
protected:
    void SetUp() override {
        RolesScreenTest::SetUp();
        // The clock is fixed before the managers reset, so the day-based limits are measured from
        // a known time.
        TimeTools::SetDateTimeStart(1'700'000'000);
        FuncRecordManager::Instance().SwitchToCloudData();
        ItemManager::Instance().SwitchToCloudData();
        AdFreeManager::Instance().SwitchToCloudData();
        Adverts(3);
        // Records the skill ID of each upgrade message, so tests can check which skills were
        // announced and in what order.
        MsgManager::Instance().Register(BattleMsg::PassiveSkillUpgradeUIShow,
                                        MsgManager::MsgDelegate::Make([this](MsgArgs* args) {
                                            upgradeShown.push_back(args->Get<int>(0));
                                        }));
    }
    static void Adverts(int left) {
        AdFreeLocalData& data = *AdFreeManager::Instance().LocalData();
        // Both refresh times are set to the next midnight, so the counts written below are not
        // renewed while a test runs.
        data.refreshFreeAdTimeStamp = data.refreshNorAdTimeStamp = TimeTools::NextDay0();
        // Free adverts are kept at zero, which leaves the normal count as the only thing that
        // decides whether an advert can be offered.
        data.leftFreeAdTimes = 0;
        data.leftNorAdTimes = left;
    }
    static UIPassiveSkill* Offer(int role) { return Open<UIPassiveSkill>(UIPassiveSkill::Path, {role}); }
    static UIPassiveSkillAsk* Reminder() { return Showing<UIPassiveSkillAsk>(UIPassiveSkillAsk::Path); }
    // Reads the node's own active flag, not that of its parents; an unbound node counts as hidden.
    static bool Visible(const engine::Ref<engine::UiRect>& part) { return part && part->gameObject()->IsActiveSelf(); }

    /// The report of the skip-advert price paid, under its reason.
    static std::string DelDiamonds(const std::string& reason) {
        return R"(DelItem {"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":")" + reason + "\"}";
    }

    std::vector<int> upgradeShown;
};

TEST_F(PassiveSkillScreensTest, TheAdvertIsOfferedOnlyForASkillNotYetLearnedAndTheDiamondsOtherwise) {
    RoleInfo& role = Own(1001);
    struct Case {
        int level, adverts;
        bool advert;
    };
    // The advert needs both level 0 and an advert left. Level 0 with none left falls back to
    // diamonds, and level 1 does so even with three left.
    const Case cases[] = {{0, 3, true}, {0, 0, false}, {1, 3, false}, {2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " adverts " << c.adverts);
        role.PassiveSkillLevelDic[301] = c.level;
        Adverts(c.adverts);
        UIPassiveSkill* ui = Offer(1001);
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(ui->passiveID, 301);
        EXPECT_EQ(Visible(ui->exCom_VideoBtn01->recTrans), c.advert);
        EXPECT_EQ(Visible(ui->exCom_DiamondBtn->recTrans), !c.advert);
        EXPECT_EQ(ui->exCom_DiamondBtn->text_Num->text(), "100");
        EXPECT_EQ(ui->text_SkillName->text(), "坚守1·被动");
        // Closed without animation, so the next pass opens the offer afresh with its own level and
        // advert count.
        UIManager::Instance().Close(UIPassiveSkill::Path, false, false);
    }
    // The record is not cleared between passes, so four openings give exactly four entries: the
    // title and icon are set once for each.
    EXPECT_EQ(std::count(byLang.begin(), byLang.end(), "Image_Title=Img_PassiveSkill002"), 4);
    EXPECT_EQ(std::count(byLang.begin(), byLang.end(), "Image_IconSkill=Passive1"), 4);
}

TEST_F(PassiveSkillScreensTest, PayingLearnsTheSkillReportsTheDiamondsAndOpensTheConfirmation) {
    struct Case {
        bool diamonds;
        int way;
    };
    // The second number is the claim way expected in the upgrade report: 3 for diamonds and 2 for
    // an advert.
    for (const Case c : {Case{true, 3}, Case{false, 2}}) {
        SCOPED_TRACE(c.diamonds ? "diamonds" : "advert");
        // Drops what the first pass taught the role, so the second also starts with nothing
        // learned. The role reference is taken again afterwards for the same reason.
        CharacterManager::Instance().SwitchToCloudData();
        RoleInfo& role = Own(1001);
        // Without this the diamond report of the first pass would still be found in the advert
        // pass, which expects none.
        dots.clear();
        UIPassiveSkill* ui = Offer(1001);
        if (c.diamonds) ui->OnDiamondResult(true);
        else ui->OnAdvertResult(true);
        EXPECT_FALSE(ui->IsShowing()) << "closed without its animation";
        EXPECT_EQ(role.PassiveSkillLevelDic[301], 1);
        // Learning 301 moves the role on from entry 0 to entry 1, so the next offer would be 302.
        EXPECT_EQ(role.CurPassiveIndex, 1);
        EXPECT_TRUE(Sent(Dot("PassiveSkillUpgrade", {1001, 301, 1, c.way})));
        EXPECT_EQ(Sent(DelDiamonds("PassiveSkill")), c.diamonds);
        auto* confirm = Showing<UIPassiveSkillConfirm>(UIPassiveSkillConfirm::Path);
        ASSERT_NE(confirm, nullptr);
        EXPECT_EQ(confirm->passiveID, 301);
        // Closing by payment must not count as leaving the offer, which is what brings up the
        // reminder.
        EXPECT_EQ(Reminder(), nullptr);
        // The upgrade message is sent as the confirmation closes, so this close is what adds the
        // pass's entry to the list checked at the end.
        UIManager::Instance().Close(UIPassiveSkillConfirm::Path, false, false);
    }
    EXPECT_EQ(upgradeShown, (std::vector<int>{301, 301})) << "each confirmation announces its skill as it closes";
}

TEST_F(PassiveSkillScreensTest, AFailedPaymentChangesNothing) {
    RoleInfo& role = Own(1001);
    UIPassiveSkill* ui = Offer(1001);
    ui->OnDiamondResult(false);
    ui->OnAdvertResult(false);
    EXPECT_TRUE(ui->IsShowing());
    // The dictionary must be empty, not just hold a zero: a failed payment may not even create an
    // entry for the skill.
    EXPECT_TRUE(role.PassiveSkillLevelDic.empty());
    EXPECT_EQ(Showing<UIPassiveSkillConfirm>(UIPassiveSkillConfirm::Path), nullptr);
}

TEST_F(PassiveSkillScreensTest, LeavingTheOfferRemindsUntilTheReminderIsTickedAwayForTheDay) {
    Own(1001);
    // Two exits in a row show that closing the reminder unticked does not use it up.
    for (int exit = 0; exit < 2; ++exit) {
        SCOPED_TRACE(exit);
        Offer(1001)->button_Exite->onClick().Invoke();
        UIPassiveSkillAsk* ask = Reminder();
        ASSERT_NE(ask, nullptr) << "without the tick, every exit reminds";
        EXPECT_FALSE(ask->toggle_No->isOn());
        EXPECT_EQ(ask->roleID, 1001);
        EXPECT_TRUE(Visible(ask->exCom_VideoBtn01->recTrans)) << "both ways are offered";
        EXPECT_TRUE(Visible(ask->exCom_DiamondBtn->recTrans));
        ask->button_Return->onClick().Invoke();
        // The reminder closes with an animation, so time has to pass before it counts as gone.
        Play(0.5);
        EXPECT_EQ(Reminder(), nullptr);
    }
    // Still open for the day after two unticked reminders; the tick below is what turns this
    // false.
    EXPECT_TRUE(FuncRecordManager::Instance().IsOneOpenFunc("UIPassiveSkillAsk"));

    // The offer's other way out is used here, showing that the return button reminds just as the
    // exit button does.
    Offer(1001)->button_Return->onClick().Invoke();
    UIPassiveSkillAsk* ask = Reminder();
    ASSERT_NE(ask, nullptr);
    // The tick is set before leaving, and the day's record is checked once the reminder has
    // closed.
    ask->toggle_No->SetIsOn(true);
    ask->button_Return->onClick().Invoke();
    Play(0.5);
    EXPECT_FALSE(FuncRecordManager::Instance().IsOneOpenFunc("UIPassiveSkillAsk"));
    Offer(1001)->button_Exite->onClick().Invoke();
    EXPECT_EQ(Reminder(), nullptr) << "ticked away for the day";
    EXPECT_TRUE(byLang.end() != std::find(byLang.begin(), byLang.end(), "Image_Title=Img_PassiveSkill003"));
}

TEST_F(PassiveSkillScreensTest, TheReminderLearnsTheCurrentSkillAndReportsItsOwnReason) {
    RoleInfo& role = Own(1001);
    // Entry 2 of the list 301 to 306 is 303, so the checks below fail if the reminder assumes the
    // first skill.
    role.CurPassiveIndex = 2;
    Offer(1001)->button_Exite->onClick().Invoke();
    UIPassiveSkillAsk* ask = Reminder();
    ASSERT_NE(ask, nullptr);
    ask->OnDiamondResult(true);
    EXPECT_FALSE(ask->IsShowing());
    EXPECT_EQ(role.PassiveSkillLevelDic[303], 1);
    EXPECT_TRUE(Sent(Dot("PassiveSkillUpgrade", {1001, 303, 1, 3})));
    // The same price is paid as in the offer, but under the reminder's own reason, which keeps the
    // two apart in the reports.
    EXPECT_TRUE(Sent(DelDiamonds("PassiveSkillAsk")));
    EXPECT_NE(Showing<UIPassiveSkillConfirm>(UIPassiveSkillConfirm::Path), nullptr);
}

TEST_F(PassiveSkillScreensTest, TheConfirmationShowsTheLearnedLevelAndStagesTheRole) {
    RoleInfo& role = Own(1001);
    // Levels count from 1 and level data from index 0, so level 2 reads index 1, where the
    // condition value is "2".
    role.PassiveSkillLevelDic[301] = 2;
    auto* ui = Open<UIPassiveSkillConfirm>(UIPassiveSkillConfirm::Path, {1001, 301});
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->text_SkillName->text(), "坚守1·被动");
    EXPECT_EQ(ui->text_Des->text(), "2时,攻击力提升") << "at level index 1";
    EXPECT_TRUE(std::count(byLang.begin(), byLang.end(), "Image_Icon=Passive1"));
    EXPECT_TRUE(std::count(byLang.begin(), byLang.end(), "Image_Title=Img_PassiveSkill004"));
    ui->button_Return->onClick().Invoke();
    Play(0.5);
    EXPECT_FALSE(ui->IsShowing());
    // The message goes out once, on closing, and carries the skill the screen was opened with.
    EXPECT_EQ(upgradeShown, std::vector<int>{301});
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
