/*
 * Opens the grow-pack screens over the fake store and checks their widgets, pages and closing. A
 * test changes config tables first, then calls Start with the offered pack ids, then opens a
 * screen, since the screen reads what Start installed. Clicks and drags call the screen's handlers
 * directly, and payments are answered by hand. Play lets time pass, so that slides, ticks and
 * closing tweens are done before the checks.
 */
#include <gtest/gtest.h>

#include "config/RoleTypeConfig.h"
#include "config/ShopNewChooseAbleFragConfig.h"
#include "data/community/CommunityManager.h"
#include "data/progression/MainLevelTest.h"
#include "data/shop/ShopNewManager.h"
#include "engine/ui/PointerEvent.h"
#include "screens/offers/GrowPackTestBase.h"
#include "screens/offers/UIChapterGrowPack.h"
#include "screens/offers/UIGrowPack.h"
#include "screens/offers/UIResourceGrowPack.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/UIClickMask.h"

namespace {

class GrowPackScreensTest : public GrowPackTestBase {
protected:
    /// Opens the shop's fragment offer: every sample role takes the quality-4 row, role
    /// 1003 is owned and five purchases are left.
    void OpenFragmentOffer() {
        CommonData::Instance->ChooseAbleFragUnlockLevel = 0;
        // Three heading lines (names, types, notes) come before the rows in each table text.
        RoleTypeConfig::SetString("ID,StartRoleID,Sort,IsActive\nint,int list,int,int\nID,a,b,c\n"
                                  "1002,1004,3,1\n1003,1004,1,1\n1005,1004,2,1\n1004,1004,5,1\n");
        RoleTypeConfig::SetValue();
        // The lists run in step: quality 4 is the second entry, so it takes the second value of
        // the others, 10 fragments, product 3001 and discount 30.
        ShopNewChooseAbleFragConfig::SetString(
            "ID,FragRoleQulity,FragNum,UnlockLevel,UnlockCommunity,PackID,Discount\n"
            "int,int list,int list,int,int,int list,int list\nID,a,b,c,d,e,f\n1,2;4,30;10,0,0,3001;3001,0;30\n");
        ShopNewChooseAbleFragConfig::SetValue();
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{
                 &NuvoFramework::Persistent::ShopNewManager::Instance(), &CommunityManager::Instance()})
            m->SwitchToCloudData();
        AccountManager::Instance().SetPurchaseChooseAbleFragTimes(5, TimeTools::GetTimeStamp() + 3600);
        CharacterManager::Instance().Data().RoleInfoDic[1003].roleId = 1003;
        // Comes last, so that the shop reacts with the tables, the purchases left and the owned
        // role already in place.
        NuvoFramework::Persistent::ShopNewManager::Instance().OnNewDropConfigChanged();
    }
    template <class S>
    S* Open(const UIManager::ShowArgs& args = {}) {
        return Show<S>(S::Path, args);
    }
    // Only x differs between the two events: from 100 to 79 is a drag of 21 to the left. The 0.3 s
    // let the slide finish before the caller reads the page.
    static void Drag(GrowPackPager& ui, float from, float to) {
        engine::PointerEvent e;
        e.position = {from, 0};
        ui.OnDragBegin(e);
        e.position = {to, 0};
        ui.OnDragEnd(e);
        Play(0.3);
    }
    template <class C>
    static C* Row(RondixRect* list, int row) {
        // A cell of another type gives null, so callers assert the result before they read it.
        return dynamic_cast<C*>(RondixTemplateSource::GetBindElementScript(list, row));
    }
};

TEST_F(GrowPackScreensTest, TheRolePagesEndWithTheFragmentOfferAndShowWhatEachPageNeeds) {
    OpenFragmentOffer();
    Start({1, 2});
    UIGrowPack* ui = Open<UIGrowPack>();
    ASSERT_TRUE(ui);
    // Packs 1 and 2 make two pages; the fragment offer adds the third, which has no pack.
    EXPECT_EQ(ui->displayCount, 3);
    ASSERT_EQ(ui->dots.size(), 3u);
    EXPECT_TRUE(ui->dots[0]->Selected());
    EXPECT_FALSE(ui->dots[1]->Selected());
    EXPECT_FALSE(Active(ui->button_Left.get()));
    EXPECT_TRUE(Active(ui->button_Right.get()));
    EXPECT_TRUE(Active(ui->text_Timer.get()));
    EXPECT_EQ(ui->buy.text_Discount->text(), "80%");
    // The slots hold the previous, current and next page. On page 0 that leaves slot 0 without a
    // page and puts pack 1, with role 1002, in slot 1.
    EXPECT_FALSE(Active(ui->slots[0].get())) << "no page before the first";
    EXPECT_EQ(ui->characterPacks[1]->roleID, 1002);
    // The offer has 3600 s left at the start; 1.1 s is enough for one tick of the countdown and
    // too short for two.
    Play(1.1);
    EXPECT_EQ(ui->text_Timer->text(), TimeTools::GetTimeWithFreeFormat(3599));

    ui->OnRightClicked();
    Play(0.3);
    EXPECT_EQ(ui->curDataIdx, 1);
    EXPECT_FALSE(Active(ui->buy.recTrans_Discount.get())) << "a discount of 1 has no badge";

    ui->OnRightClicked();
    Play(0.3);
    EXPECT_EQ(ui->curDataIdx, 2);
    // Page 2 lies past the two packs, so there is no end time to count down to, and no page to its
    // right.
    EXPECT_FALSE(ui->curPack);
    EXPECT_FALSE(Active(ui->button_Right.get()));
    EXPECT_FALSE(Active(ui->text_Timer.get()));
    EXPECT_TRUE(Active(ui->fragPages[1]->recTrans.get()));
    EXPECT_FALSE(Active(ui->characterPacks[1]->recTrans.get()));

    // The event alone is enough: the list itself is the same as before.
    Packs().OnGrowPackDataChanged.Invoke();
    EXPECT_EQ(ui->curDataIdx, 0) << "any change of the packs goes back to the first page";
}

TEST_F(GrowPackScreensTest, ARolePageShowsTheEvolvingRolesThreeSkillsOrThePlainOne) {
    Start({1, 2});
    UIGrowPack* ui = Open<UIGrowPack>();
    // Slot 1 holds the current page, pack 1, and slot 2 the next one, pack 2 with role 1005. Both
    // can be read without turning the page.
    EXPECT_TRUE(Active(ui->characterPacks[1]->role.recTrans_Plain.get())) << "1002 has no skill evolution";
    // Product 3001 pays 300 of item 101, then 30 of item 2002, so row 1 has to read 30.
    ASSERT_TRUE(Row<ElementGrowPack>(ui->characterPacks[1]->loop_PlainRewards.get(), 1));
    EXPECT_EQ(Row<ElementGrowPack>(ui->characterPacks[1]->loop_PlainRewards.get(), 1)->text_Num->text(), "30");
    // Role 1005 evolves, owned or not: the skills of levels 1, 5 and 9.
    GrowPackRolePanel& role = ui->characterPacks[2]->role;
    ASSERT_TRUE(Active(role.recTrans_Evolution.get()));
    EXPECT_FALSE(Active(role.recTrans_Plain.get()));
    // Role 1005 has skills 2005, 2006 and 2007 at the three levels. Three different names show
    // that each block reads its own level.
    EXPECT_EQ(role.evolutionSkills[0].text_Name->text(), "火球");
    EXPECT_EQ(role.evolutionSkills[1].text_Name->text(), "冰球");
    EXPECT_EQ(role.evolutionSkills[2].text_Name->text(), "雷球");
}

TEST_F(GrowPackScreensTest, APageOutsideThePagesClosesAtOnceAndRunsTheCallback) {
    Start({1, 2});
    // Without the fragment offer two packs give pages 0 and 1, so page 2 is the first one outside.
    Open<UIGrowPack>({2, Counting()});
    Play(0.3);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Showing<UIGrowPack>(UIGrowPack::Path));

    UIGrowPack* ui = Open<UIGrowPack>({1, Counting()});
    EXPECT_EQ(ui->curDataIdx, 1) << "the pop-up chain's page";
}

TEST_F(GrowPackScreensTest, ADragTurnsThePageOnlyBeyondTheThreshold) {
    Start({1, 2});
    // The cases share one screen, and each starts on the page the last one left: -21 turns page 0
    // to 1, and 21 turns it back. Exactly 20 turns nothing, because the distance has to exceed the
    // threshold.
    const struct {
        const char* what;
        float distance;
        int page;
    } cases[] = {
        {"right on the first page", 40, 0}, {"20 to the left", -20, 0}, {"21 to the left", -21, 1}, {"21 back", 21, 0}};
    UIGrowPack* ui = Open<UIGrowPack>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Drag(*ui, 100, 100 + c.distance);
        EXPECT_EQ(ui->curDataIdx, c.page);
    }
}

TEST_F(GrowPackScreensTest, BadgesAndValueLinesReadTheDiscount) {
    // The badge is the discount times 100 and the value line is 100 / (1 - discount): 0.75 gives
    // 75% and 100 / 0.25 = 400%. At 1 the divisor would be zero and above 1 negative, so both
    // texts are empty there.
    const struct {
        float discount;
        const char* badge;
        const char* value;
    } cases[] = {{0.8f, "80%", "500%\n超值"}, {0.75f, "75%", "400%\n超值"}, {0.5f, "50%", "200%\n超值"},
                 {0, "0%", "100%\n超值"},     {1, "", ""},                   {1.5f, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discount);
        EXPECT_EQ(GrowPackPager::DiscountText(c.discount), c.badge);
        EXPECT_EQ(UIChapterGrowPack::ValueLine(c.discount), c.value);
    }
}

TEST_F(GrowPackScreensTest, BuyingTheOnlyPackPaysItOutThenCloses) {
    Start({1});
    UIGrowPack* ui = Open<UIGrowPack>({0, Counting()});
    // The flag prints as 1, followed by the item ids in the order of OfferTopBar::Show: coins 100,
    // bricks 103, diamonds 101, wood 106. One entry means one broadcast so far.
    EXPECT_EQ(bars, (std::vector<std::string>{"4 1 100 103 101 106"}));
    ui->OnPurchaseBtnClicked();
    AnswerPayment(true, "pack.3001");
    EXPECT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(101), 300);
    // One event for each credited item: 300 of item 101 and 30 of item 2002.
    EXPECT_EQ(Events("GetItem").size(), 2u);
    EXPECT_EQ(Events("GetItem")[0], R"({"velmora_arg0":101,"velmora_arg1":300,"velmora_arg2":"GrowPack"})");
    Play(0.3);
    // Product 3001 can be bought once, so the purchase empties the list. Page 0 is then outside
    // the pages, which closes the screen and runs the callback.
    EXPECT_FALSE(Showing<UIGrowPack>(UIGrowPack::Path));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(bars.back(), "4 1 100 106 101");
}

TEST_F(GrowPackScreensTest, AResourcePackWithoutALimitStaysAndFragmentsShowTheirBackground) {
    // Replaces the product table before Start installs the store. Items 2001 and 2999 are of type
    // 1 and their neighbours 2000 and 3000 of type 0, so the rows test both edges of the fragment
    // ids.
    IapConfig::SetString(IapConfigTable("3003,pack.3003,,ios.3003,3,1,0,2000|1;2001|2;2999|3;3000|4,,,x,1,2.99,0,0\n"
                                        "3004,pack.3004,,ios.3004,3,-1,0,101|5,,,x,1,0.99,0,0\n"));
    Start({3, 4});
    UIResourceGrowPack* ui = Open<UIResourceGrowPack>({0, Counting()});
    ASSERT_TRUE(ui);
    ASSERT_EQ(ui->activeList.size(), 2u);
    const struct {
        int row;
        bool fragment;
    } cases[] = {{0, false}, {1, true}, {2, true}, {3, false}};
    // Index 1 is the slot of the current page, here the pack with product 3003.
    for (const auto& c : cases) {
        auto* cell = Row<ElementResourcePack>(ui->loop_Rewards[1].get(), c.row);
        ASSERT_TRUE(cell) << c.row;
        EXPECT_EQ(Active(cell->image_FragBg.get()), c.fragment) << c.row;
    }
    ui->OnRightClicked();
    Play(0.3);
    ui->OnPurchaseBtnClicked();
    AnswerPayment(true, "pack.3004");
    EXPECT_TRUE(CloseRewardPopup());
    EXPECT_EQ(ui->activeList.size(), 2u) << "a product without a limit stays on offer";
    EXPECT_TRUE(Showing<UIResourceGrowPack>(UIResourceGrowPack::Path));

    // A failure that names a grow pack refreshes; one without a product changes nothing.
    ui->curDataIdx = 1;
    ui->OnPurchaseBtnClicked();
    AnswerPayment(false, "cancelled");
    // The page was set to 1 by hand before the payment, so a refresh would show up here as page 0.
    EXPECT_EQ(ui->curDataIdx, 1);
}

TEST_F(GrowPackScreensTest, ChapterPagesDressThemselvesAndTheCloseFliesToTheEntry) {
    // Both stages belong to chapter 1, which is the number the chapter line shows below.
    MainLevelTest::SetStages({{{"ID", "100001"}, {"Chapter", "1"}}, {{"ID", "100002"}, {"Chapter", "1"}, {"Name", "640101"}}});
    Start({5, 6});
    auto* entry = engine::UiRect::Ensure(engine::SceneObject::Create("entry"));
    entry->SetPosition({300, 500, 0});
    // The HUD has to be showing beforehand, or the test couldn't tell that the screen hides it and
    // brings it back.
    UIManager::Instance().Show(UIChapterGrowPack::HudPath);
    UIChapterGrowPack* ui = Open<UIChapterGrowPack>({static_cast<engine::Transform*>(entry)});
    ASSERT_TRUE(ui);
    Play(0.3);
    auto hudShowing = [] {
        const auto* hud = UIManager::Instance().GetUIByName(UIChapterGrowPack::HudPath);
        return hud && hud->IsShowing();
    };
    EXPECT_FALSE(hudShowing()) << "the top bar steps aside";
    ASSERT_EQ(ui->activeList.size(), 2u);
    // Packs 5 and 6 have equal priority, so the test looks up their order. If pack 6 is on page 0,
    // it is in slot 0 + 1 = 1 and pack 5 in slot 2 - 0 = 2; if it is on page 1, the slots are 2
    // and 1.
    const int page6 = ui->activeList[0]->id == 6 ? 0 : 1;
    // Slot 1 shows the first page, slot 2 the second.
    UIChapterGrowPack::Page& three = ui->pages[static_cast<std::size_t>(page6 + 1)];
    UIChapterGrowPack::Page& one = ui->pages[static_cast<std::size_t>(2 - page6)];
    // Pack 6 lists three sprites and so has decorations; pack 5 lists one, which goes to the title
    // and leaves both decorations hidden.
    EXPECT_TRUE(Active(three.image_Decos[1].get()));
    EXPECT_TRUE(Active(one.image_Title.get()));
    EXPECT_FALSE(Active(one.image_Decos[0].get()));
    EXPECT_FALSE(Active(one.image_Decos[1].get()));
    // Text 521079 with 1 in place of {0}, then text 640101.
    EXPECT_EQ(one.text_Chapter->text(), "第1章  标题");
    EXPECT_EQ(one.text_Value->text(), "400%\n超值");
    EXPECT_EQ(three.text_Value->text(), "200%\n超值");
    EXPECT_EQ(one.text_RoleDes->text(), "角色说明");
    EXPECT_TRUE(ui->dots.empty());

    ui->OnExitBtnClicked();
    EXPECT_TRUE(Showing<UIClickMask>(UIClickMask::Path));
    // Stops partway through the flight: the root has begun to shrink, but the screen still counts
    // as showing. The next 0.3 s finish the close.
    Play(0.2);
    EXPECT_LT(ui->RootAniTrans()->localScale().x, 1);
    EXPECT_FALSE(Active(ui->slots[2].get())) << "only the current page flies";
    EXPECT_TRUE(ui->IsShowing());
    Play(0.3);
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_FALSE(Showing<UIClickMask>(UIClickMask::Path));
    EXPECT_EQ(ui->RootAniTrans()->localScale().x, 1) << "put back for the next show";
    EXPECT_TRUE(hudShowing());
}

}  // namespace
