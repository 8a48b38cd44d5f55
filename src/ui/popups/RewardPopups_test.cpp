/*
 * Drives the reward pop-ups through the real UI manager over small config tables set up for each
 * test. The fixture records claim callbacks in one list and item-spending events in another, so a
 * test can open a screen, press its buttons, step time with Play and then compare balances,
 * records and visible rows. The cases cover when a reward is drawn, credited and announced, and
 * that closing a screen does not pay it again.
 */
#include <gtest/gtest.h>

#include <optional>

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "config/PlayerQualityConfig.h"
#include "engine/assets/AudioClip.h"
#include "framework/AudioManager.h"
#include "resources/RsLoadManager.h"
#include "platform/SdkStatisticManager.h"
#include "ui/testing/AwardScreenTestBase.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/popups/UICongratObtaining.h"
#include "ui/popups/UICongratObtainingActivity.h"
#include "ui/popups/UIHud.h"
#include "ui/popups/UIOpenAward.h"
#include "ui/popups/UIRareItemGot.h"

namespace {

// Group 50001 gives coins and bricks; 50002 draws one of the two.
class RewardPopupsTest : public AwardScreenTestBase {
protected:
    void SetUp() override {
        AwardScreenTestBase::SetUp();
        // The Name and Desc columns of the tables below refer to these ids, so item 2001 with Name
        // 4 is shown as 稀有 and group 50001 with Name 3 as 宝箱.
        SetLanguages("1,金币,,,,,\n2,砖块,,,,,\n3,宝箱,,,,,\n4,稀有,,,,,\n5,说明,,,,,\n");
        // Items 2001 and 2002 share name and icon and differ in colour, 5 against 3, which is what
        // the rare item test relies on.
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "100,1,5,coin,0,1,0,0,1\n"
            "101,1,5,diamond,0,1,0,0,1\n"
            "103,2,5,brick,0,1,0,0,1\n"
            "2001,4,5,rare,0,5,0,0,5\n"
            "2002,4,5,rare,0,3,0,0,3\n");
        // Content1 lists item ids and Content2 their counts, so both groups pair 100 with 10 and
        // 103 with 20. Only 50002 has weights, 1 and 1, and a draw number of 1.
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j,k,l\n"
            "50001,3,1,x,100;103,10;20,,0,1,,,,0\n"
            "50002,3,1,x,100;103,10;20,1;1,1,1,,,,0\n");
        PlayerQualityConfig::SetString(
            "ID,Name,Color1,Color2,FrameBG,GemPrice\nint,int,string,string,string,int\nID,a,b,c,d,e\n"
            "3,1,2196F3,64B5F6,,15\n5,1,FF9800,FFB74D,,25\n");
        InstallAwardScreens();
        // Keeps only the DelItem events, so a test can compare the whole list without other
        // statistics getting in.
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            if (key == "DelItem") dots.push_back(value);
        });
    }
    static ItemManager& Items() { return ItemManager::Instance(); }
    template <class T>
    static T* Screen(const char* path) {
        return dynamic_cast<T*>(UIManager::Instance().GetUIByName(path));
    }
    // The labels show which path called back: "one" for the plain claim, "two" for the double
    // claim and "congrat" for the pop-up that follows.
    UIOpenAward* OpenBox(int id, int num, AD_Placement placement, bool split) {
        auto* box = dynamic_cast<UIOpenAward*>(UIManager::Instance().Show(UIOpenAward::Path));
        box->Open(id, num, Record("one"), Record("two"), Record("congrat"), placement, split, true);
        return box;
    }
    // The name is captured by value because the callback runs long after this call has returned.
    UIOpenAward::CallBack Record(std::string name) {
        return [this, name](const Dic& dic) { calls.push_back(name + " " + RewardText(dic)); };
    }
    // Reads what the bound cells display, not the data behind them. A row without a bound cell of
    // the expected class gives "-", so the comparison fails readably instead of dereferencing
    // null.
    static std::vector<std::string> Rows(RondixRect* list) {
        std::vector<std::string> out;
        for (int row = 0; row < list->totalCount; ++row) {
            auto* cell = dynamic_cast<ElementOpenAwardItem*>(RondixTemplateSource::GetBindElementScript(list, row));
            out.push_back(cell ? std::to_string(cell->ID) + "x" + cell->text_Num->text() : "-");
        }
        return out;
    }
    // A null component counts as inactive, and so does one under an inactive parent.
    static bool Active(const engine::Component* c) { return c && c->gameObject()->IsActiveInTree(); }

    std::vector<std::string> calls;
    std::vector<std::string> dots;
};

// Unsplit, the box keeps the group itself as its award, 50001:1, and its callback reports that
// same entry. The contents, 10 coins and 20 bricks, appear only in the balances and in the
// following pop-up's callback.
TEST_F(RewardPopupsTest, AnUnsplitGroupShowsItselfAndIsDrawnOnlyWhenClaimedOnce) {
    UIOpenAward* box = OpenBox(50001, 1, AD_Placement::None, false);
    EXPECT_EQ(RewardText(box->awardDic), "50001:1 ");
    EXPECT_FALSE(Active(box->loop_ItemList.get()));
    EXPECT_FALSE(Active(box->text_Num.get())) << "a single box hides its count";
    EXPECT_EQ(box->text_Name->text(), "宝箱");
    EXPECT_FALSE(Active(box->exCom_VideoBtn01->recTrans.get()));
    EXPECT_FALSE(Active(box->exCom_DiamondBtn->recTrans.get()));

    box->button_Return->Press();  // leaving the box claims it
    EXPECT_EQ(Count(100), 10);
    EXPECT_EQ(Count(103), 20);
    EXPECT_EQ(calls, (std::vector<std::string>{"one 50001:1 "}));
    Play(0.5);
    EXPECT_FALSE(box->IsShowing());
    auto* obtained = Screen<UICongratObtaining>(UICongratObtaining::Path);
    ASSERT_TRUE(obtained && obtained->IsShowing());
    // Closing the second pop-up must only report the items; a second credit would raise the coins
    // from 10 to 20.
    obtained->button_Return->Press();
    EXPECT_EQ(calls.back(), "congrat 100:10 103:20 ");
    EXPECT_EQ(Count(100), 10) << "claimed once";
}

TEST_F(RewardPopupsTest, ASplitBoxShowsItsDrawAndTheDoubleClaimPaysExactlyThatTwice) {
    // With 150 diamonds the double claim's price of 100 can be paid once, leaving the 50 checked
    // below.
    Items().Item().SetItem(101, 150);
    UIOpenAward* box = OpenBox(50002, 3, AD_Placement::SignIn, true);
    // A single entry means one draw is multiplied by the three boxes: 3 x 10 = 30 coins or 3 x 20
    // = 60 bricks. Which one comes up is random, so the later checks are written in terms of the
    // drawn item.
    ASSERT_EQ(box->awardDic.size(), 1u);
    const auto [drawn, shownCount] = *box->awardDic.begin();
    EXPECT_EQ(shownCount, drawn == 100 ? 30 : 60);
    EXPECT_TRUE(Active(box->loop_ItemList.get()));
    EXPECT_EQ(box->text_Num->text(), "×3");
    EXPECT_TRUE(Active(box->exCom_DiamondBtn->recTrans.get()));

    // The first argument false reports an advert that was not watched to the end.
    box->OnLookEnd(false, {});
    EXPECT_TRUE(box->IsShowing()) << "an unfinished advert leaves the box open";
    box->exCom_DiamondBtn->button_self->Press();
    EXPECT_EQ(Count(101), 50);
    // The claim pays the shown amount twice, 60 coins or 120 bricks, while the callback below
    // still gets the single amount.
    EXPECT_EQ(Count(drawn), 2 * shownCount);
    EXPECT_EQ(Count(drawn == 100 ? 103 : 100), 0) << "the draw is not repeated";
    EXPECT_EQ(calls, (std::vector<std::string>{"two " + std::to_string(drawn) + ":" + std::to_string(shownCount) + " "}));
    EXPECT_EQ(dots, (std::vector<std::string>{R"({"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":87})"}));
    Play(0.5);

    // The next box without a placement offers only the plain claim.
    box = OpenBox(100, 5, AD_Placement::None, true);
    EXPECT_FALSE(Active(box->exCom_DiamondBtn->recTrans.get()));
    box = OpenBox(100, 5, AD_Placement::SignIn, true);
    EXPECT_TRUE(Active(box->exCom_DiamondBtn->recTrans.get()));
}

TEST_F(RewardPopupsTest, TheBackgroundShrinksToOneRowUpToTheGridWidth) {
    UIOpenAward* box = OpenBox(50001, 1, AD_Placement::None, true);
    // Split, the group is expanded into two cells, which fit in a single grid row, so the
    // background is expected to be just one cell high.
    EXPECT_EQ(Rows(box->loop_ItemList.get()), (std::vector<std::string>{"100x10", "103x20"}));
    EXPECT_EQ(box->recTrans_Image_Bg2->sizeOffset().y, 180) << "the grid's cell height";
    EXPECT_EQ(box->recTrans_Image_Bg2->sizeOffset().x, 760);
}

TEST_F(RewardPopupsTest, ObtainedItemsAreCreditedAtOnceAndAnnouncedInTheirOwnOrderAtClosing) {
    // The bar has to be open before the reward closes, since the flying coins are counted as
    // children of its root.
    UIHud* hud = dynamic_cast<UIHud*>(UIManager::Instance().Show(UIHud::Path));
    std::vector<std::string> heard;
    Items().AddAllItemListener(ItemManager::ItemListener::Make(
        [&](int id, int n) { heard.push_back(std::to_string(id) + ":" + std::to_string(n)); }));
    // The order is deliberately not ascending: the list shows 100, 103, 2001, while the listener
    // and the closing callback must keep 2001, 103, 100.
    const Dic reward = RewardOf({{2001, 1}, {103, 5}, {100, 3}});
    auto* pop = dynamic_cast<UICongratObtaining*>(UIManager::Instance().Show(UICongratObtaining::Path));
    std::optional<std::string> closed;
    // The arguments after the callback are the multiplier 4, the flag that credits the items and
    // the split flag. With the last one false the multiplier is ignored, so 3 coins stay 3.
    pop->Open(reward, [&](const Dic& d) { closed = RewardText(d); }, 4, true, false);
    EXPECT_EQ(Count(100), 3) << "the count is not multiplied without the split flag";
    EXPECT_EQ(Count(2001), 1);
    EXPECT_TRUE(heard.empty()) << "credited silently";
    EXPECT_EQ(Rows(pop->loop_ItemList.get()), (std::vector<std::string>{"100x3", "103x5", "2001x1"}));

    // Taken before the press, because the coins are added to the bar's root while the press is
    // handled.
    const int before = hud->RootAniTrans()->childCount();
    pop->button_Return->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"2001:1", "103:5", "100:3"}));
    EXPECT_GT(hud->RootAniTrans()->childCount(), before) << "coins fly to the bar";
    EXPECT_EQ(closed, "2001:1 103:5 100:3 ");

    // Items above 1000 have no slot in the bar: they are announced, nothing flies.
    Play(5);
    const int settled = hud->RootAniTrans()->childCount();
    heard.clear();
    pop = dynamic_cast<UICongratObtaining*>(UIManager::Instance().Show(UICongratObtaining::Path));
    pop->Open(RewardOf({{2001, 1}, {2002, 2}}), nullptr, 4, true, false);
    pop->button_Return->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"2001:1", "2002:2"}));
    EXPECT_EQ(hud->RootAniTrans()->childCount(), settled);
    // The button is locked after the press, so a second press cannot announce the reward again.
    EXPECT_FALSE(pop->button_Return->interactable());
}

TEST_F(RewardPopupsTest, TheSplitFormMultipliesAndExpandsGroups) {
    auto* pop = dynamic_cast<UICongratObtaining*>(UIManager::Instance().Show(UICongratObtaining::Path));
    // The group is worth 10 coins and 20 bricks, and one loose coin joins it. Doubled, that makes
    // (10 + 1) x 2 = 22 coins and 20 x 2 = 40 bricks.
    const Dic reward = RewardOf({{50001, 1}, {100, 1}});
    pop->Open(reward, nullptr, 2, false, true);
    EXPECT_EQ(RewardText(pop->awardDic), "100:22 103:40 ");
    EXPECT_EQ(Count(100), 0) << "not saved";
    // The overload taking an id and a number expands the group too and does credit it: one group
    // gives 20 bricks, with nothing left over from the uncredited opening before.
    pop->Open(50001, 1, nullptr, true);
    EXPECT_EQ(Count(103), 20);
}

TEST_F(RewardPopupsTest, TheActivityListShowsRowsByIndexAndCreditsNothing) {
    int closed = 0;
    auto* pop = dynamic_cast<UICongratObtainingActivity*>(UIManager::Instance().Show(
        UICongratObtainingActivity::Path,
        {std::vector<ItemDataNum>{{103, 7}, {100, 2}}, std::function<void()>([&] { ++closed; })}));
    // Row 1 is the second entry, 100 with count 2, so the list keeps the order it was given
    // instead of sorting by id.
    auto* cell = dynamic_cast<ElementOpenAwardItemActivity*>(
        RondixTemplateSource::GetBindElementScript(pop->loop_ItemList.get(), 1));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->recTrans->gameObject()->name(), "1");
    EXPECT_EQ(cell->text_Num->text(), "x2");
    pop->button_Return->Press();
    EXPECT_EQ(closed, 1);
    // The activity screen only displays: the 2 coins it listed never reach the balance.
    EXPECT_EQ(Count(100), 0);
}

// Runs the same reveal for both colours; only item 2001, of colour 5, is expected to show the
// extra effect.
TEST_F(RewardPopupsTest, TheRareItemRevealsAfterADelayAndLocksItsCloseButton) {
    struct Case {
        int item;
        bool shenHua;
    };
    AudioManager* audio = AudioManager::Instance();
    // Clips are loaded through the resource manager, so the solo channel holds a clip whose name
    // can be checked.
    audio->LoadResourceFunc = [](const std::string& path) {
        return RsLoadManager::Instance().Load<engine::AudioClip>(path);
    };
    audio->Install();
    for (const Case c : {Case{2001, true}, Case{2002, false}}) {
        // Silences the previous round, so that the clip found on the solo channel comes from this
        // opening.
        audio->StopAllSE();
        auto* pop = dynamic_cast<UIRareItemGot*>(UIManager::Instance().Show(UIRareItemGot::Path, {c.item}));
        ASSERT_NE(pop, nullptr);
        auto* solo = AudioManager::Instance()->SoloChannel();
        ASSERT_TRUE(solo->isPlaying() && solo->clip());
        EXPECT_EQ(solo->clip()->name(), "happy") << "on the solo channel";
        EXPECT_EQ(pop->aniamtor->CurrentState(), "RareItemGot");
        EXPECT_EQ(pop->text_Name->text(), "稀有");
        EXPECT_EQ(Active(pop->recTrans_ShenHuaVfx.get()), c.shenHua) << c.item;
        ASSERT_NE(pop->rankVfx.current(), nullptr);
        EXPECT_EQ(pop->rankVfx.current()->transform()->parent(), pop->recTrans_RankVfxParent.get());
        auto* icon = pop->exCom_ItemIcon->recTrans->gameObject()->GetComponentInChildren<engine::Image>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->color().r, 0) << "black until revealed";
        EXPECT_FALSE(pop->button_Return->interactable());
        // The icon is still black after 1.5 seconds and past half its red at 2.6, so the reveal
        // must start and get that far between the two checks.
        Play(1.5);
        EXPECT_EQ(icon->color().r, 0);
        Play(1.1);
        EXPECT_GT(icon->color().r, 0.5f) << "tweened back";
        EXPECT_TRUE(pop->button_Return->interactable());

        pop->button_Return->Press();  // no callback: closes with its animation
        Play(0.5);
        EXPECT_FALSE(pop->IsShowing());
        // The rank effect is let go on closing, so the next round does not start with the old one.
        EXPECT_EQ(pop->rankVfx.current(), nullptr);
    }
}

TEST_F(RewardPopupsTest, AChainedRareItemClosesAtOnceBeforeCallingOn) {
    // The second flag starts as true, so the final check cannot pass unless the callback really
    // ran and found the screen closed.
    bool called = false, showingWhenCalled = true;
    UIRareItemGot* pop = nullptr;
    pop = dynamic_cast<UIRareItemGot*>(UIManager::Instance().Show(
        UIRareItemGot::Path, {2001, std::function<void()>([&] {
                                  called = true;
                                  showingWhenCalled = pop->IsShowing();
                              })}));
    // Matches the 1.5 + 1.1 seconds after which the previous test finds the close button unlocked.
    Play(2.6);
    pop->button_Return->Press();
    EXPECT_TRUE(called);
    EXPECT_FALSE(showingWhenCalled);
    // The stored callback is cleared as well, so it cannot be called a second time.
    EXPECT_EQ(pop->callBack, nullptr);
}

}  // namespace
