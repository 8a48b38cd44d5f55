/*
 * Drives the dialogue screen through GuideManager with small tables written in the fixture, then
 * reads the text, buttons, layers and time scale it leaves behind. Each test begins a step with
 * Start, advances real time by stepping the engine loop, and taps either through the handlers or
 * at a screen point. Steps 1 and 2 form a chain, so the callback that sets ended is expected after
 * the second step has closed. The last two tests cover failures, where the step must end although
 * no line can be shown.
 */
#include "guide/UIDialogue.h"

#include <gtest/gtest.h>

#include "config/GuideDialogueConfig.h"
#include "data/CommonData.h"
#include "engine/core/Camera.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/ui/UITestHooks.h"
#include "framework/Formula.h"
#include "guide/GuideTestKit.h"

namespace {

using guidetest::GuideScreensTest;

/// Dialogue steps of the test's own table: step 1 shows line 1 (speaker left, the only
/// screen drawn) and chains to step 2, which shows line 2 (right, among the others).
/// Step 3 names a line the table lacks, step 4 ends the chain of step 1.
class UIDialogueTest : public GuideScreensTest {
protected:
    void SetUp() override {
        GuideScreensTest::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        LanguageConfig::SetString("ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n"
                                  "801,ABCDE,ABCDE,ABCDE,ABCDE,ABCDE,ABCDE\n"
                                  "802,A<color=#ff0000>BC</color>D,x,x,A<color=#ff0000>BC</color>D,x,x\n"
                                  "803,阿福,阿福,Fu,Fu,Fu,Fu\n");
        LanguageConfig::SetValue();
        Formula::SetCurLang("EN");
        engine::AssetTestHooks::Add("Test/Speaker", engine::Template::FromJson("Speaker", R"({"name": "Speaker",
          "children": [{"name": "Ani", "components": [{"type": "UiSkeletonPlayer", "skeleton": {"animations": [
            {"name": "idle", "duration": 1}]}}]}]})"));
        // Row 1 stands for left side, text 801, name 803, ScaleX -1, CharScale 0.5, y -250, mask
        // alpha 0.6 and the Dialogue layer. Row 2 differs in each of these except the name and the
        // figure.
        GuideDialogueConfig::SetString("h\nh\nh\n"
                                       "1,0,801,803,-1,0.5,-250,Test/Speaker,0.6,1\n"
                                       "2,1,802,803,1,0.8,-300,Test/Speaker,0.3,0\n");
        GuideDialogueConfig::SetValue();
        // The fifth field is the ShowID: 1 and 2 exist in the dialogue table, 77 does not.
        Steps("1,9,0,1,1,,,1,2,0,0,0,0\n"
              "2,9,0,1,2,,,1,0,0,0,0,0\n"
              "3,8,0,1,77,,,3,0,0,0,0,0\n",
              "");
    }
    void Start(int id) {
        // Cleared before the call, because a step with missing rows ends inside StartGuide and
        // sets the flag at once.
        ended = false;
        GuideManager::Instance().StartGuide(id, [this] { ended = true; });
    }
    static UIDialogue& Dialogue() { return *UIDialogue::Instance(); }
    // The placeholder turns a missing text node into a readable mismatch instead of a null access.
    static std::string Line() { return Dialogue().text_Des ? Dialogue().text_Des->text() : "<missing>"; }
    /// The texts the line shows tick by tick until it completes, the first included.
    static std::vector<std::string> Typed() {
        std::vector<std::string> seen{Line()};
        // The bound of 40 steps, 4 s in all, makes a line that never completes fail the test
        // instead of hanging it.
        for (int i = 0; i < 40 && Dialogue().ClickNum == 0; ++i) {
            engine::Loop::Step(0.1);
            // Records changes only. A step of 0.1 can fall just short of the float tick and show
            // nothing new, and the final full text may repeat the one before it.
            if (seen.back() != Line()) seen.push_back(Line());
        }
        return seen;
    }
    static bool On(const engine::Ref<engine::UiRect>& r) { return r && r->gameObject()->IsActiveSelf(); }
    bool ended = false;
};

TEST_F(UIDialogueTest, LinesTypeOneCharacterATickAndColourTagsStayWhole) {
    Start(1);
    ASSERT_NE(UIDialogue::Instance(), nullptr);
    EXPECT_TRUE(Dialogue().IsShowing());
    EXPECT_EQ(Dialogue().ClickNum, 0);
    EXPECT_TRUE(On(Dialogue().recTrans_Jump));
    EXPECT_FALSE(On(Dialogue().recTrans_Next));
    // "A" is there before any step, since the routine shows its first chunk as soon as it starts.
    EXPECT_EQ(Typed(), (std::vector<std::string>{"A", "AB", "ABC", "ABCD", "ABCDE"}));
    EXPECT_EQ(Dialogue().ClickNum, 1);
    EXPECT_TRUE(On(Dialogue().recTrans_Next));
    EXPECT_FALSE(On(Dialogue().recTrans_Jump));

    // The second line follows on the second tap, with only its own pieces.
    Dialogue().OnClickBtn();
    ASSERT_EQ(Dialogue().m_curId, 2);
    const std::string red = "<color=#ff0000>", close = "</color>";
    // The opening tag takes a tick of its own, which gives the second entry: the colour is open
    // and closed with nothing in it. The closing tag adds no entry.
    EXPECT_EQ(Typed(), (std::vector<std::string>{"A", "A" + red + close, "A" + red + "B" + close,
                                                 "A" + red + "BC" + close, "A" + red + "BC" + close + "D"}));
    EXPECT_EQ(Dialogue().ClickNum, 1);
}

TEST_F(UIDialogueTest, TypingGoesOnInAPausedBattleWhichResumesAtItsOwnSpeedOnClose) {
    SGameManager& game = SGameManager::Instance();
    game.GameIsStart = true;
    game.SetIdleGameTimeScale(2);
    // Puts the battle at its own speed of 2 first, so that the value after the close can be told
    // from a plain 1.
    game.PuseGame(false);
    Start(1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(Typed().back(), "ABCDE") << "real time drives the typing";

    // Typed() has completed the line, so one tap closes it. The close lifts the pause and the
    // chained step sets it again within the same call.
    Dialogue().OnClickBtn();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the next line pauses again";
    Dialogue().OnClickBtn();
    Dialogue().OnClickBtn();
    EXPECT_FALSE(Dialogue().IsShowing());
    EXPECT_EQ(engine::Time::timeScale(), 2);
    EXPECT_TRUE(ended);
    // The game manager is a singleton, so the flag must not leak into later tests.
    game.GameIsStart = false;
}

TEST_F(UIDialogueTest, FirstTapCompletesSecondClosesAndEndsTheStepAndARepeatedIdIsIgnored) {
    Start(1);
    // The tick is the table's 0.1 as a float, a hair above 0.1 s: one frame a little longer.
    engine::Loop::Step(0.12);
    EXPECT_EQ(Line(), "AB");
    Dialogue().Show(1);
    EXPECT_EQ(Line(), "AB") << "the shown step does not restart";

    // Taps reach it through the full-screen button, as a player's would.
    engine::Vector2 p;
    ASSERT_TRUE(engine::UITestHooks::CenterOf(Dialogue().button_Click->gameObject(), p));
    engine::UITestHooks::TapPoint(p);
    EXPECT_EQ(Line(), "ABCDE");
    EXPECT_EQ(Dialogue().ClickNum, 1);
    // Long enough for several more ticks. A routine still running would change the text or raise
    // ClickNum to 2.
    engine::Loop::Step(0.5);
    EXPECT_EQ(Line(), "ABCDE") << "the stopped routine types no more";
    EXPECT_EQ(Dialogue().ClickNum, 1);

    engine::UITestHooks::TapPoint(p);
    EXPECT_EQ(Dialogue().m_curId, 2) << "step 1 ended and chained to step 2";
    Dialogue().OnClickJump();
    Dialogue().OnClickBtn();
    EXPECT_FALSE(Dialogue().IsShowing());
    EXPECT_EQ(Dialogue().m_curId, -1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(GuideManager::Instance().IsInGuide);
}

TEST_F(UIDialogueTest, SpeakerSidesScalesAndTheDialogueLayerHideTheRestUntilClose) {
    engine::Camera* cam = UIManager::Instance().UICam.get();
    ASSERT_NE(cam, nullptr);
    const int ui = engine::LayerMask::NameToLayer("UI"), dialogue = engine::LayerMask::NameToLayer("Dialogue");
    Start(1);
    ASSERT_TRUE(Dialogue().spineObj);
    // A reference of the test's own: OnClose clears spineObj, so this copy is what shows that the
    // figure itself was destroyed.
    const engine::Ref<engine::SceneObject> first = Dialogue().spineObj;
    engine::Transform* figure = first->transform();
    EXPECT_EQ(figure->parent(), Dialogue().recTrans_Left.get());
    EXPECT_EQ(figure->localScale(), engine::Vector3(-0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Dialogue().text_Name->text(), "Fu");
    EXPECT_FLOAT_EQ(Dialogue().image_Mask->color().a, 0.6f);
    EXPECT_FLOAT_EQ(Dialogue().recTrans_Content->anchorPosition().y, -250);
    EXPECT_EQ(Dialogue().RootTrans()->gameObject()->layer(), dialogue);
    // A child is checked as well as the root, since the whole tree has to change layer to stay
    // visible to the camera.
    EXPECT_EQ(Dialogue().text_Des->gameObject()->layer(), dialogue);
    EXPECT_TRUE(cam->Draws(dialogue));
    EXPECT_FALSE(cam->Draws(ui)) << "every other screen disappears";
    ASSERT_TRUE(Dialogue().skeletonGraphic);
    EXPECT_EQ(Dialogue().skeletonGraphic->CurrentName(), "idle");

    // Closed whichever way: the other screens come back and the speaker goes.
    UIManager::Instance().Close(UIDialogue::Path);
    engine::Loop::Step(0.05);
    EXPECT_FALSE(first);
    EXPECT_EQ(Dialogue().RootTrans()->gameObject()->layer(), ui);
    EXPECT_TRUE(cam->Draws(ui));
    EXPECT_FALSE(cam->Draws(dialogue));

    // Opens the line directly, without a running guide. Row 2 has IsShowOne 0 and therefore uses
    // the "UI" layer.
    UIDialogue::StartShow(2);
    ASSERT_TRUE(Dialogue().spineObj);
    EXPECT_EQ(Dialogue().spineObj->transform()->parent(), Dialogue().recTrans_Right.get());
    EXPECT_EQ(Dialogue().spineObj->transform()->localScale(), engine::Vector3(0.8f, 0.8f, 0.8f));
    EXPECT_TRUE(cam->Draws(ui)) << "a line of its own layer leaves the others shown";
}

TEST_F(UIDialogueTest, MissingRowsEndTheStepWithTheLookupsErrorInsteadOfHangingTheTutorial) {
    engine::Console::ClearLines();
    Start(3);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(GuideManager::Instance().IsInGuide);
    EXPECT_TRUE(Logged("配置GuideDialogueConfig不存在ID:77"));
    EXPECT_TRUE(UIDialogue::Instance() == nullptr || !Dialogue().IsShowing()) << "no empty line is left open";

    engine::Console::ClearLines();
    UIDialogue::StartShow(1);
    Dialogue().Show(99);
    EXPECT_TRUE(Logged("配置GuideConfig不存在ID:99"));
    EXPECT_EQ(Dialogue().m_curId, 1) << "the line shown stays";
}

// A dialogue screen that cannot be built is logged where the guide opens it, and the
// chain goes on instead of an exception leaving the tutorial half-started.
TEST_F(UIDialogueTest, AScreenThatCannotBeBuiltIsLoggedAndTheChainStillEnds) {
    UIManager& m = UIManager::Instance();
    const auto load = m.LoadResourceFunc;
    // Fails the dialogue's path alone and passes other paths on, so the rest of the UI still
    // loads.
    m.LoadResourceFunc = [load](const std::string& path) { return path == UIDialogue::Path ? nullptr : load(path); };
    engine::Console::ClearLines();
    EXPECT_NO_THROW(Start(1));
    // Step 1 fails to open, ends and chains to step 2, which fails the same way; the flag shows
    // that the whole chain ran through.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(GuideManager::Instance().IsInGuide);
    EXPECT_TRUE(Logged(std::string("UIDialogue: cannot open ") + UIDialogue::Path));
}

}  // namespace
