/*
 * Creates pass and pack buttons from their templates, sets them up and presses them, while
 * `ArgsProbeScreen` records the path and arguments of the screens they open. The countdown rule is
 * checked through the static `Remaining` with a fixed time; the painted text is checked only for
 * an empty pack list.
 */
#include "screens/menu/ExComPackButtons.h"

#include <gtest/gtest.h>

#include "data/offers/GrowPackTest.h"
#include "framework/Formula.h"
#include "screens/menu/MenuButtonsTest.h"

namespace {

class ExComPackButtonsTest : public MenuButtonsTest {};

std::shared_ptr<GrowPack> Pack(std::int64_t endTime) { return PackEndingAt(endTime); }

TEST_F(ExComPackButtonsTest, PassButtonsNameTheirPassAndOpenItsScreenWithItsNumber) {
    auto first = ExComButton_PassReward1::CreateInstance();
    auto second = ExComButton_PassReward2::CreateInstance();
    ASSERT_TRUE(first && second);
    first->SetExCom();
    second->SetExCom();
    EXPECT_EQ(TextOf(first->label), "章节基金I");
    EXPECT_EQ(TextOf(second->label), "章节基金II");
    EXPECT_FALSE(Shown(first->redDot)) << "no pass is unlocked yet";

    // Pressing the second button shows that the number comes from the button itself: 2 can't be
    // confused with the first pass.
    second->button_self->Press();
    ASSERT_EQ(ArgsProbeScreen::shown.size(), 1u);
    EXPECT_EQ(ArgsProbeScreen::shown[0].first, ExComPassRewardButton::ScreenPath);
    // `ShowArg` yields a pointer, so it is checked before it is read.
    const int* pass = NuvoFramework::UI::Base::ShowArg<int>(ArgsProbeScreen::shown[0].second, 0);
    ASSERT_TRUE(pass);
    EXPECT_EQ(*pass, 2);
}

TEST_F(ExComPackButtonsTest, TheChapterPackScreenIsToldThePressedButtonsNode) {
    auto button = ExComButton_ChapterPack::CreateInstance();
    ASSERT_TRUE(button);
    button->SetExCom();
    button->button_self->Press();
    ASSERT_EQ(ArgsProbeScreen::shown.size(), 1u);
    const auto* node = NuvoFramework::UI::Base::ShowArg<engine::Transform*>(ArgsProbeScreen::shown[0].second, 0);
    ASSERT_TRUE(node);
    EXPECT_EQ(*node, button->recTrans.get());
}

TEST_F(ExComPackButtonsTest, AGrowPackCountdownKeepsItsLastTextOnceThePackIsDue) {
    const std::int64_t now = 1'000'000;
    struct Case {
        const char* name;
        GrowPackManager::PackList packs;
        std::optional<std::int64_t> shown;
    } cases[] = {
        {"no pack", {}, std::nullopt},
        {"running", {Pack(now + 90), Pack(now + 10)}, 90},
        {"ends now", {Pack(now)}, std::nullopt},
        {"past", {Pack(now - 5)}, std::nullopt},
    };
    // The "running" row has packs with 90 and 10 seconds left and expects 90: list order decides,
    // not the earliest end.
    for (const Case& c : cases) EXPECT_EQ(ExComGrowPackButton::Remaining(c.packs, now), c.shown) << c.name;

    auto button = ExComButton_ResouceGrowPack::CreateInstance();
    ASSERT_TRUE(button && button->countdown);
    button->countdown->SetText("template");
    button->SetExCom();
    // Lets time pass so that the frame listener can run; the placeholder text has to survive its
    // ticks.
    Play(0.1);
    EXPECT_EQ(TextOf(button->countdown), "template") << "no resource pack yet";
}

}  // namespace
