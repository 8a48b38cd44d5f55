/*
 * Drives the level bar with a fake activity whose progress the tests set by hand, then reads back
 * its texts, slider and effect pivots. `Bind` shows the current progress at once; a later change
 * of `progress` is seen only when `PlayAni` runs the bar from the old value to the new one. `Play`
 * steps the clock through the run, the level-up effect and the second run, so its durations are
 * part of what is tested. The bar's end callback counts into `ended`, which adds up over a whole
 * test.
 */
#include "screens/activities/ExComShowBPLvlBar.h"

#include <gtest/gtest.h>

#include "config/ActivityPassRewardConfig.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/core/Transform.h"
#include "screens/activities/ExComExpChanged.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

/// An activity of the sample's row 1 (100 exp a level, cap 30) whose progress the test sets.
struct SetProgressActivity : ZarnetCombinationActivity {
    int progress = 0;
    int GetProgress() const override { return progress; }
};

class ExComShowBPLvlBarTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        SetLanguages("530006,等级{0},,,,,\n");
        activity = std::make_shared<SetProgressActivity>();
        activity->ConfigId = 1;
        bar = ExComShowBPLvlBar::CreateInstance();
        ASSERT_TRUE(bar);
    }
    void TearDown() override {
        // The bar goes before the base fixture is torn down, while the activity it was bound to is
        // still held by the member.
        bar.reset();
        ScreenTestBase::TearDown();
    }
    // The progress is set before `SetExCom`, because the tests read the texts straight after
    // binding, without a step of the clock.
    void Bind(int progress) {
        activity->progress = progress;
        bar->SetExCom(activity, [this] { ++ended; });
    }
    std::string Texts() const {
        return bar->text_Lv->text() + " " + bar->text_LvShort->text() + " " + bar->text_Exp->text() + " " +
               bar->text_Detail->text();
    }
    static int Children(const engine::Ref<engine::UiRect>& pivot) {
        return static_cast<int>(pivot->transform()->childCount());
    }
    std::shared_ptr<SetProgressActivity> activity;
    std::unique_ptr<ExComShowBPLvlBar> bar;
    int ended = 0;
};

TEST_F(ExComShowBPLvlBarTest, ShowsTheLevelAndTheExpWithinItAndMaxFromTheCap) {
    // At 100 exp a level, 250 is level 2 with 50 left over. 3050 reaches the cap of 30, so the
    // level reads Max, yet the remainder of 50 is still shown.
    const struct {
        int progress;
        const char* texts;
        float slider;
    } cases[] = {{250, "等级2 2 50/100 50/100", 0.5f}, {3050, "等级Max Max 50/100 50/100", 0.5f}, {0, "等级0 0 0/100 0/100", 0}};
    for (const auto& c : cases) {
        Bind(c.progress);
        EXPECT_EQ(Texts(), c.texts) << c.progress;
        EXPECT_FLOAT_EQ(bar->slider_Exp->value(), c.slider) << c.progress;
    }
    EXPECT_FALSE(bar->recTrans_LvUp->gameObject()->IsActiveSelf());
}

TEST_F(ExComShowBPLvlBarTest, AGainOfLevelsFillsTheBarPlaysOneEffectThenRunsToTheRemainder) {
    Bind(250);
    // 430 is level 4 with 30 left over: the bar must run from 0.5 to full, then from empty to 0.3.
    activity->progress = 430;
    bar->PlayAni();
    Play(0.5);
    const float half = bar->slider_Exp->value();
    EXPECT_GT(half, 0.5f);
    EXPECT_LT(half, 1.0f);
    // The text follows the slider, cut down to a whole number: a slider at 0.756 reads 75/100.
    EXPECT_EQ(bar->text_Exp->text(), std::to_string(static_cast<int>(half * 100)) + "/100") << "the exp counts up";
    EXPECT_EQ(bar->text_Lv->text(), "等级2");

    Play(0.6);  // the first run has ended: the level-up effect shows
    EXPECT_TRUE(bar->recTrans_LvUp->gameObject()->IsActiveSelf());
    EXPECT_EQ(bar->text_Lv->text(), "等级2") << "still the level the run started from";
    EXPECT_EQ(bar->text_LvShort->text(), "2");
    ASSERT_EQ(Children(bar->recTrans_ExpChangedPivot), 1);
    // The spawned gain is wrapped in a second script object just to read its text. It shows the
    // levels gained, 4 - 2 = 2, not the 180 exp.
    ExComExpChanged gained(engine::UiRect::Ensure(bar->recTrans_ExpChangedPivot->transform()->GetChild(0)->gameObject()));
    EXPECT_EQ(gained.text_Num->text(), "+2");
    EXPECT_EQ(Children(bar->recTrans_VfxPivot), 1);
    // The slider is already back at zero while the effect is held, so the second run starts from
    // an empty bar.
    EXPECT_FLOAT_EQ(bar->slider_Exp->value(), 0);

    Play(0.6);  // held, then the group hides and the second run starts
    EXPECT_FALSE(bar->recTrans_LvUp->gameObject()->IsActiveSelf());
    Play(1.1);
    EXPECT_EQ(Children(bar->recTrans_ExpChangedPivot), 0) << "the level gain lives a second";
    EXPECT_EQ(Texts(), "等级4 4 30/100 30/100");
    EXPECT_FLOAT_EQ(bar->slider_Exp->value(), 0.3f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Children(bar->recTrans_VfxPivot), 0) << "the effect goes after its play";
}

TEST_F(ExComShowBPLvlBarTest, AGainToAWholeLevelEndsAtZeroAndNoChangeOnlyRunsTheCallback) {
    Bind(250);
    bar->PlayAni();
    Play(0.05);
    EXPECT_EQ(ended, 1) << "nothing to run";
    EXPECT_FALSE(bar->recTrans_LvUp->gameObject()->IsActiveSelf());

    // 300 is exactly level 3, so the remainder is 0 and the bar has to stay empty after the
    // level-up instead of showing a full 100/100.
    activity->progress = 300;
    bar->PlayAni();
    Play(1.1);
    ASSERT_EQ(Children(bar->recTrans_ExpChangedPivot), 1);
    ExComExpChanged gained(engine::UiRect::Ensure(bar->recTrans_ExpChangedPivot->transform()->GetChild(0)->gameObject()));
    EXPECT_EQ(gained.text_Num->text(), "+1");
    Play(0.6);
    EXPECT_EQ(Texts(), "等级3 3 0/100 0/100");
    EXPECT_FLOAT_EQ(bar->slider_Exp->value(), 0);
    // One call from the run without a change and one from this gain.
    EXPECT_EQ(ended, 2);
}

TEST_F(ExComShowBPLvlBarTest, ARowWithoutExpPerLevelIsRefusedAndTheBarStaysBlank) {
    // The row is replaced before `Bind`, which is where the bar looks it up. An `ExpPerLevel` of 0
    // can't divide progress into levels, so the row has to be refused.
    ActivityPassRewardConfig::SetString("ID,ExpPerLevel,TaskMaxLevel,PurchasePrice,PassRewardMaxNum\n"
                                        "int,int,int,int,int\na,b,c,d,e\n1,0,30,50,5\n");
    Bind(250);
    EXPECT_TRUE(Logged("策划配置错误 ActivityPassRewardConfig ID:1"));
    EXPECT_EQ(bar->activityPassRewardLevelConfig, nullptr);
    EXPECT_EQ(bar->text_Lv->text(), "");
    bar->PlayAni();
    Play(0.05);
    EXPECT_EQ(ended, 1) << "a run without levels ends at once";
}

}  // namespace
