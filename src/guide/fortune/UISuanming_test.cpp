#include "guide/fortune/UISuanming.h"

#include <gtest/gtest.h>

#include "data/account/FuncRecordManager.h"
#include "engine/input/InputInjection.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UITestHooks.h"
#include "framework/BattleMsg.h"
#include "framework/InputControlManager.h"
#include "framework/MsgManager.h"
#include "platform/SdkStatisticManager.h"
#include "screens/instances/InstanceHubTest.h"
#include "ui/core/UIClassRegistry.h"

namespace {

/// The fortune draw on a phone over the sample data, main stage 100002 cleared (its
/// reward is drop 50001), 1000 diamonds held; the statistics are written down.
class SuanmingTest : public InstanceHubTest {
protected:
    void SetUp() override {
        SetUpHub({});
        UIClassRegistry::Add<UISuanming>("", "UISuanming");
        UISuanming::RegistSystem("UISuanming");
        InputControlManager::Instance()->Install();
        FuncRecordManager::Instance().SwitchToCloudData();
        MainLevelManager::Instance().LocalData()->currentStage = 100003;
        ItemManager::Instance().Item().SetItem(ItemIds::Diamond, 1000);
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            if (key == "Sunming" || key == "GetItem" || key == "DelItem") dots.push_back(key + " " + value);
        });
        // The top bar's messages as a listener reading numbers hears them.
        MsgManager::Instance().Register(BattleMsg::HUDState, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            std::string bar = std::to_string(a->Get<int>(0)) + (a->Get<bool>(1) ? " true" : " false");
            for (int i = 2; a->Get(i); ++i) bar += " " + std::to_string(a->Get<int>(i));
            bars.push_back(bar);
        }));
    }
    UISuanming& Open() {
        UIManager::Instance().Show(UISuanming::Path);
        auto* ui = dynamic_cast<UISuanming*>(UIManager::Instance().GetUIByName(UISuanming::Path));
        EXPECT_NE(ui, nullptr);
        return *ui;
    }
    static FuncRecordManager& Record() { return FuncRecordManager::Instance(); }
    /// A stroke over the pointer area: down, a move, up; then the end animation.
    void Stroke(UISuanming& ui) {
        engine::Vector2 p;
        ASSERT_TRUE(engine::UITestHooks::CenterOf(ui.recTrans_PointerArea->gameObject(), p));
        Stroke(p, {p.x + 40, p.y + 30}, {p.x + 80, p.y});
    }
    /// A finger down at `from`, moved through `by` and lifted at `to`, as a player draws.
    void Stroke(engine::Vector2 from, engine::Vector2 by, engine::Vector2 to) {
        engine::InputInjection::TouchBegin(0, from);
        engine::Loop::Step(0.05);
        engine::InputInjection::TouchMove(0, by);
        engine::Loop::Step(0.05);
        engine::InputInjection::TouchEnd(0, to);
        engine::Loop::Step(0.05);
        Play(1.0);
        LeaveAward();
    }
    static bool Waiting() { return InputControlManager::Instance()->TouchBeganCallback.Count() > 0; }
    std::vector<std::string> dots;
    std::vector<std::string> bars;
};

TEST_F(SuanmingTest, TheFirstShowOfADayFillsTheCountersWithoutCoolDown) {
    Record().SetFuncTime(UISuanming::TimeKey, TimeTools::GetTimeStamp() - 5);
    UISuanming& ui = Open();
    EXPECT_EQ(Record().GetFuncNum(UISuanming::FreeCountKey), 3);
    EXPECT_EQ(Record().GetFuncNum(UISuanming::VideoCountKey), 3);
    EXPECT_EQ(Record().GetFuncTime(UISuanming::TimeKey), 0) << "the last draw was yesterday's";
    EXPECT_FALSE(Record().IsOneOpenFunc(UISuanming::FreeCountKey));
    EXPECT_TRUE(On(ui.recTrans_Free));
    EXPECT_FALSE(On(ui.recTrans_Video));
    EXPECT_FALSE(On(ui.text_LC_500182));
    EXPECT_EQ(TextOf(ui.text_FreeNum), "3/3");
    EXPECT_TRUE(On(ui.button_Start));
    EXPECT_FALSE(On(ui.recTrans_DownFreeTimeTitle));
    EXPECT_FALSE(Waiting()) << "nothing listens to touches before a draw starts";

    // A second show the same day resets nothing.
    Record().SetFuncNum(UISuanming::FreeCountKey, 1);
    UIManager::Instance().Close(UISuanming::Path, false, false, true);
    Open();
    EXPECT_EQ(TextOf(ui.text_FreeNum), "1/3");
    // Diamonds, coins and bricks on the right while it shows; the home page's bar after it.
    EXPECT_EQ(bars, (std::vector<std::string>{"5 true 101 100 103", "4 true 100 106 101", "5 true 101 100 103"}));
}

TEST_F(SuanmingTest, AFreeDrawPaysTheLastStagesRewardAfterTheStrokeAndStartsTheCoolDown) {
    UISuanming& ui = Open();
    ui.button_Start->Press();
    EXPECT_TRUE(Waiting());
    // The lift of the finger that pressed the start button is not the stroke.
    ui.OnTouchEnded({0, 0});
    EXPECT_TRUE(Waiting());
    EXPECT_TRUE(dots.empty());

    const std::int64_t before = TimeTools::GetTimeStamp();
    Stroke(ui);
    EXPECT_FALSE(Waiting());
    EXPECT_GE(ui.line->positionCount(), 2) << "the stroke's points inside the area";
    EXPECT_EQ(Record().GetFuncNum(UISuanming::FreeCountKey), 2);
    // Stamped when the end animation is over, before the award is taken.
    EXPECT_GE(Record().GetFuncTime(UISuanming::TimeKey), before);
    EXPECT_LE(Record().GetFuncTime(UISuanming::TimeKey), before + 2);
    ASSERT_GE(dots.size(), 2u);
    EXPECT_EQ(dots[0].rfind("Sunming ", 0), 0u);
    EXPECT_NE(dots[0].find("\"velmora_arg0\":2"), std::string::npos) << dots[0] << ": 2 left";
    EXPECT_NE(dots[0].find("\"velmora_arg1\":1"), std::string::npos) << dots[0] << ": the normal way";
    for (std::size_t i = 1; i < dots.size(); ++i) {
        EXPECT_EQ(dots[i].rfind("GetItem ", 0), 0u) << dots[i];
        EXPECT_NE(dots[i].find("Sunming"), std::string::npos) << dots[i];
    }

    EXPECT_EQ(TextOf(ui.text_FreeNum), "2/3");
    EXPECT_FALSE(On(ui.button_Start)) << "30 s of cool-down";
    EXPECT_TRUE(On(ui.recTrans_DownFreeTimeTitle));
    TimeTools::SetDateTimeStart(Start + 60);
    ui.RefreshCount();
    EXPECT_TRUE(On(ui.button_Start));
}

// The whole screen takes the stroke while a draw waits: one begun on the dark mask below
// the picture or on the greyed start button ends the draw and pays, drawing only its points
// inside the picture.
TEST_F(SuanmingTest, AStrokeBegunOnTheScreenOffThePictureStillEndsTheDrawAndPays) {
    UISuanming& ui = Open();
    engine::Vector2 start, picture;
    ASSERT_TRUE(engine::UITestHooks::CenterOf(ui.button_Start->gameObject(), start));
    ASSERT_TRUE(engine::UITestHooks::CenterOf(ui.recTrans_PointerArea->gameObject(), picture));
    // Pixels of one unit of the template: the start button sits 760 units below the picture's centre.
    const float unit = (picture.y - start.y) / 760;
    auto at = [&](float x, float y) { return engine::Vector2(picture.x + x * unit, picture.y + y * unit); };
    const struct {
        const char* name;
        engine::Vector2 from, by, to;
        const char* under;
        bool drawn;
    } cases[] = {
        {"on the mask below the picture, into it", at(-480, -600), at(-300, -300), at(0, 0), "Panel_Mask", true},
        {"on the start button, never over the picture", start, at(-100, -700), at(-480, -700), "Button_Start", false},
    };
    int left = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimeTools::SetDateTimeStart(TimeTools::GetTimeStamp() + 60);
        ui.RefreshCount();
        ASSERT_TRUE(ui.button_Start->Press());
        ASSERT_TRUE(Waiting());
        const engine::SceneObject* hit = engine::UIRaycast::Hit(c.from);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->name(), c.under) << "UI under the finger";
        dots.clear();
        Stroke(c.from, c.by, c.to);
        EXPECT_FALSE(Waiting()) << "the draw ended";
        EXPECT_EQ(Record().GetFuncNum(UISuanming::FreeCountKey), --left);
        ASSERT_FALSE(dots.empty()) << "and paid";
        EXPECT_EQ(dots[0].rfind("Sunming ", 0), 0u) << dots[0];
        EXPECT_EQ(ui.line->positionCount() > 0, c.drawn);
    }
}

TEST_F(SuanmingTest, PaidDrawsFollowTheFreeOnesAndOnlyAPaidDiamondDrawIsReportedAsSpent) {
    Record().SetFuncNum(UISuanming::FreeCountKey, 0);
    Record().SaveOneOpenFunc(UISuanming::FreeCountKey);
    Record().SetFuncNum(UISuanming::VideoCountKey, 3);
    Record().SaveOneOpenFunc(UISuanming::VideoCountKey);
    Record().SetFuncTime(UISuanming::TimeKey, TimeTools::GetTimeStamp() - 10);
    UISuanming& ui = Open();
    EXPECT_FALSE(On(ui.recTrans_Free));
    EXPECT_TRUE(On(ui.recTrans_Video));
    EXPECT_TRUE(On(ui.recTrans_DownVideoTimeTitle)) << "40 s from the last draw";
    EXPECT_FALSE(On(ui.exCom_DiamondBtn->recTrans)) << "both paid buttons hide during the cool-down";

    TimeTools::SetDateTimeStart(Start + 60);
    ui.RefreshCount();
    ASSERT_TRUE(On(ui.exCom_DiamondBtn->recTrans));
    EXPECT_EQ(TextOf(ui.text_VideoNum), "3/3");

    // Too few diamonds: nothing starts, nothing is reported.
    ItemManager::Instance().Item().SetItem(ItemIds::Diamond, 10);
    ui.exCom_DiamondBtn->OnBtnClicked();
    EXPECT_FALSE(Waiting());
    UIManager::Instance().Close(ExComDiamondBtn::BuyDiamondPath, false, false, true);
    EXPECT_TRUE(dots.empty());

    ItemManager::Instance().Item().SetItem(ItemIds::Diamond, 1000);
    ui.exCom_DiamondBtn->OnBtnClicked();
    EXPECT_TRUE(Waiting());
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].rfind("DelItem ", 0), 0u) << dots[0];
    EXPECT_EQ(ItemManager::Instance().Diamonds(), 900);
    dots.clear();
    Stroke(ui);
    EXPECT_EQ(Record().GetFuncNum(UISuanming::VideoCountKey), 2);
    ASSERT_FALSE(dots.empty());
    EXPECT_NE(dots[0].find("\"velmora_arg1\":3"), std::string::npos) << dots[0] << ": paid with diamonds";
    EXPECT_TRUE(On(ui.recTrans_DownVideoTimeTitle));

    // With nothing left only the label shows.
    Record().SetFuncNum(UISuanming::VideoCountKey, 0);
    UIManager::Instance().Close(UISuanming::Path, false, false, true);
    Open();
    EXPECT_FALSE(On(ui.recTrans_Free));
    EXPECT_FALSE(On(ui.recTrans_Video));
    EXPECT_TRUE(On(ui.text_LC_500182));
}

TEST_F(SuanmingTest, ClosingWhileAPaidDrawWaitsPaysItOutAndStopsListening) {
    Record().SetFuncNum(UISuanming::FreeCountKey, 0);
    Record().SaveOneOpenFunc(UISuanming::FreeCountKey);
    Record().SetFuncNum(UISuanming::VideoCountKey, 3);
    Record().SaveOneOpenFunc(UISuanming::VideoCountKey);
    Record().SetFuncTime(UISuanming::TimeKey, 0);
    UISuanming& ui = Open();
    ui.exCom_DiamondBtn->OnBtnClicked();
    ASSERT_TRUE(Waiting());
    dots.clear();

    ui.button_Return->Press();
    Play(0.5);
    EXPECT_FALSE(ui.IsShowing());
    EXPECT_FALSE(Waiting()) << "a stroke elsewhere ends nothing";
    EXPECT_EQ(Record().GetFuncNum(UISuanming::VideoCountKey), 2) << "the paid draw is counted";
    LeaveAward();
    ASSERT_FALSE(dots.empty()) << "and paid out";
    EXPECT_EQ(dots[0].rfind("Sunming ", 0), 0u);

    // A free draw left open costs nothing: it was never counted.
    Record().SetFuncNum(UISuanming::FreeCountKey, 3);
    Open();
    ui.button_Start->Press();
    UIManager::Instance().Close(UISuanming::Path, false, false, true);
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Record().GetFuncNum(UISuanming::FreeCountKey), 3);
}

}  // namespace
