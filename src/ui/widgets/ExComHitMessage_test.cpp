/*
 * Drives toasts through the static Hit, HitItemLess and Clear calls and watches them in the two
 * static pools. Play advances the tweens, and a toast that has played to its end moves from
 * poolActive to poolPending, where the next call picks it up. The fixture's language and item
 * tables supply the texts that the assertions compare.
 */
#include "ui/widgets/ExComHitMessage.h"

#include <gtest/gtest.h>

#include "config/ItemConfig.h"
#include "engine/core/Loop.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

class ToastTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        SetLanguages("1,甲{0},,,,,\n2,乙,,,,,\n3,丙,,,,,\n"
                     "123,[碎片],,,,,\n126,126:{0},,,,,\n127,127:{0},,,,,\n"
                     "160,160:{0},,,,,\n402,402:{0},,,,,\n"
                     "700,金币,,,,,\n701,钻石,,,,,\n702,体力,,,,,\n703,砖块,,,,,\n"
                     "705,扫荡券,,,,,\n706,木材,,,,,\n720,角色一,,,,,\n");
        // Name is a language id: item 100 has 700, which reads 金币. Item 2001 is the one row of
        // Type 1; the rest share Type 0, so their differing messages must come from the item id.
        ItemConfig::SetString("ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
                              "int,int,int,string,int,int,int,int,int\n,,,,,,,,\n"
                              "100,700,0,a,0,1,0,0,1\n101,701,0,a,0,1,0,0,1\n102,702,0,a,0,1,0,0,1\n"
                              "103,703,0,a,0,1,0,0,1\n105,705,0,a,0,1,0,0,1\n106,706,0,a,0,1,0,0,1\n"
                              "2001,720,0,a,1,1,1001,0,1\n");
        InstallScreens();
    }
    // Reads the newest toast, so poolActive must not be empty.
    static std::string Shown() { return ExComHitMessage::poolActive.back()->text_Hit->text(); }
};

TEST_F(ToastTest, ToastsPlayTogetherAndFinishedOnesAreReusedInTheOrderTheyFinished) {
    ExComHitMessage::Hit(1, "x");
    Play(0.5);
    ExComHitMessage::Hit(2);
    ExComHitMessage::Hit("{0}+{1}", 4, "y");
    ASSERT_EQ(ExComHitMessage::poolActive.size(), 3u);
    std::vector<ExComHitMessage*> first;
    for (const auto& t : ExComHitMessage::poolActive) {
        first.push_back(t.get());
        EXPECT_TRUE(t->recTrans->gameObject()->IsActiveSelf());
        EXPECT_EQ(t->recTrans->parent(), UIManager::Instance().TransGlobal.get());
    }
    EXPECT_EQ(first[0]->text_Hit->text(), "甲x");
    EXPECT_EQ(Shown(), "4+y");

    // After this the first toast has played 1.5 and the other two 1.0, so the next check holds if
    // a toast lasts longer than 1.0 and at most 1.5.
    Play(1.0);
    ASSERT_EQ(ExComHitMessage::poolPending.size(), 1u) << "the first toast finished before the others";
    EXPECT_FALSE(first[0]->recTrans->gameObject()->IsActiveSelf());
    Play(1.0);
    EXPECT_TRUE(ExComHitMessage::poolActive.empty());

    ExComHitMessage::Hit("{0}");  // no arguments: the raw text, placeholders included
    EXPECT_EQ(Shown(), "{0}");
    ExComHitMessage::Hit(3);
    ExComHitMessage::Hit(3);
    // The same objects in the same order: finished toasts are taken from the front of poolPending
    // before a new one is made.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(ExComHitMessage::poolActive[i].get(), first[i]);
    EXPECT_EQ(UIManager::Instance().TransGlobal->childCount(), 3);
}

TEST_F(ToastTest, HitItemLessPicksTheTextByItemKind) {
    const struct {
        int id;
        std::string text;
    } cases[] = {
        {2001, "127:角色一[碎片]"}, {100, "160:金币"}, {101, "160:钻石"}, {102, "127:体力"},
        {103, "127:砖块"},         {106, "402:木材"}, {105, "126:扫荡券"},
    };
    // No time is played between the cases, so all seven toasts stay active and Shown reads the one
    // just added.
    for (const auto& c : cases) {
        ExComHitMessage::HitItemLess(c.id);
        EXPECT_EQ(Shown(), c.text) << c.id;
    }
    const std::size_t shown = ExComHitMessage::poolActive.size();
    ExComHitMessage::HitItemLess(4242);
    EXPECT_EQ(ExComHitMessage::poolActive.size(), shown) << "an unknown item shows nothing";
    EXPECT_TRUE(Logged("ItemConfig 没有ID:4242"));
}

TEST_F(ToastTest, ClearDestroysEveryToastAndAPlayingOneDoesNotComeBack) {
    ExComHitMessage::Hit(2);
    Play(2.0);
    // The first of these two calls takes the finished toast and the second needs a new one, which
    // leaves poolPending empty and two playing.
    ExComHitMessage::Hit(2);
    ExComHitMessage::Hit(3);
    ASSERT_EQ(ExComHitMessage::poolPending.size(), 0u);
    ASSERT_EQ(ExComHitMessage::poolActive.size(), 2u);
    ExComHitMessage::Clear();
    EXPECT_TRUE(ExComHitMessage::poolActive.empty());
    // Long enough for both toasts to have finished, had Clear left them playing.
    Play(2.0);
    EXPECT_TRUE(ExComHitMessage::poolPending.empty());
    EXPECT_EQ(UIManager::Instance().TransGlobal->childCount(), 0);
}

}  // namespace
