/*
 * Checks what the button's equipment display draws for each of the five skill types. Most tests
 * give the role a skill with a set blackboard, bind the button, redraw once and read the texts,
 * colours, fills and visibility back from its widgets. The test of the hold steps the engine loop
 * instead, since there the elapsed time decides the result. Expected values are worked out by hand
 * from the blackboard numbers in each row.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Sprite.h"
#include "screens/battle/ExComSkill.h"
#include "screens/battle/SkillButtonTestKit.h"

namespace skillbutton_test {
namespace {

constexpr engine::Color Green{0, 1, 0, 1}, Red{1, 0, 0, 1}, White{1, 1, 1, 1};
// The full colours at the button's default luminance of 0.25, with alpha left at 1.
constexpr engine::Color DimGreen{0, 0.25f, 0, 1}, DimRed{0.25f, 0, 0, 1};

// Adds one-frame drawing to the shared button fixture, for displays that depend on the blackboard
// alone.
class EquipmentDisplayTest : public SkillButtonTest {
protected:
    /// Binds with the skill and draws one frame of its display.
    void Draw(int type, const std::vector<std::pair<std::string, float>>& board, bool started = true) {
        // The running flag is set before Bind, so the binding already sees it.
        Equip(type, board).m_isStart = started;
        Bind();
        button->UpdateEquipmentActionStates();
    }
    // A missing widget yields a text that matches no expectation, so the check fails readably
    // instead of dereferencing null.
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<none>"; }
};

// One button is bound again for each type, which also proves that the display of the previous type
// is hidden.
TEST_F(EquipmentDisplayTest, OnlyTheSkillsOwnDisplayShows) {
    Bind();
    EXPECT_FALSE(button->recTrans_EquipmentActionStates->gameObject()->IsActiveSelf()) << "no equipment skill";
    engine::Transform* root = button->recTrans_EquipmentActionStates.get();
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        Equip(type).m_isStart = false;
        Bind();
        EXPECT_TRUE(root->gameObject()->IsActiveSelf());
        // Child i belongs to type i + 1, so exactly one of the five may be active.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(root->GetChild(i)->gameObject()->IsActiveSelf(), i == type - 1);
    }
    // An empty slot has no role and so no equipment skill; the whole container must go, not just
    // its children.
    button->SetExCom(0, nullptr, nullptr);
    EXPECT_FALSE(root->gameObject()->IsActiveSelf());
}

TEST_F(EquipmentDisplayTest, NumbersAndColoursFollowTheBlackboard) {
    struct Line {
        // Points at the button's own Ref, so the widget is looked up after the draw and not when
        // the table is built.
        const engine::Ref<engine::Text>* text;
        const char* shows;
        engine::Color colour;
    };
    // The rows pin rounding as well as colour: 0.256 reads 26%, and 1.5 energy at 0.1 each gives
    // +15%. Level 2.5 rounds to 2 before it is multiplied, so 0.15 per level reads +0.3 and not
    // +0.375. Reaching the maximum turns every text of that display red.
    struct Case {
        const char* name;
        int type;
        std::vector<std::pair<std::string, float>> board;
        std::vector<Line> lines;
    } cases[] = {
        {"chance below one", 3, {{"criticalPosibility", 0.256f}}, {{&button->text_State3_1, "26%", White}}},
        {"certain hit", 3, {{"criticalPosibility", 1}}, {{&button->text_State3_1, "100%", Red}}},
        {"power building up",
         4,
         {{"energyNum", 1.5f}, {"energyMax", 3}, {"curUIValue1", 0.1f}, {"curUIValue2", 2}},
         {{&button->text_State4_1, "1.50", White},
          {&button->text_State4_4, "+15%", Green},
          {&button->text_State4_6, "+3.0", Green}}},
        {"power full",
         4,
         {{"energyNum", 3}, {"energyMax", 3}, {"curUIValue1", 0.1f}, {"curUIValue2", 2}},
         {{&button->text_State4_1, "3.00", Red}, {&button->text_State4_4, "+30%", Red}, {&button->text_State4_6, "+6.0", Red}}},
        {"soldier levels",
         5,
         {{"callSoldierLevel", 2}, {"callSoldierMaxLevel", 5}, {"curUIValue1", 0.05f}, {"curUIValue2", 1.5f}},
         {{&button->text_State5_1, "2/5", White},
          {&button->text_State5_4, "+10%", Green},
          {&button->text_State5_6, "+3", Green}}},
        {"soldier levels, fractions",
         5,
         {{"callSoldierLevel", 2.5f}, {"callSoldierMaxLevel", 5}, {"curUIValue1", 0.05f}, {"curUIValue2", 0.15f}},
         {{&button->text_State5_1, "2/5", White}, {&button->text_State5_6, "+0.3", Green}}},
        {"soldiers maxed",
         5,
         {{"callSoldierLevel", 5}, {"callSoldierMaxLevel", 5}, {"curUIValue1", 0.05f}, {"curUIValue2", 1.5f}},
         {{&button->text_State5_1, "5/5", Red}, {&button->text_State5_4, "+25%", Red}, {&button->text_State5_6, "+7.5", Red}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.type, c.board);
        for (const Line& l : c.lines) {
            EXPECT_EQ(Text(*l.text), l.shows);
            // A null text has already failed the comparison above; this keeps the colour check
            // from crashing.
            if (*l.text) {
                EXPECT_EQ((*l.text)->color(), l.colour) << l.shows;
            }
        }
    }
}

// Covers both bar directions: types 3 to 5 fill up as the period runs, while the charge cover
// shrinks.
TEST_F(EquipmentDisplayTest, RefillsRunWithTheSkillsPeriodUntilFull) {
    // One second run of a period of four, so a refill share of 0.25.
    const std::pair<std::string, float> quarter[] = {{"UpdateNSeconsEquipmentS_CurTime", 1},
                                                     {"UpdateNSeconsEquipmentS_ConfigTime", 4}};
    // Takes the board by value and appends the timer entries. The row named for having no period
    // goes without them and must read 0, not divide by zero.
    auto with = [&](std::vector<std::pair<std::string, float>> board) {
        board.insert(board.end(), std::begin(quarter), std::end(quarter));
        return board;
    };
    struct Case {
        const char* name;
        int type;
        std::vector<std::pair<std::string, float>> board;
        const engine::Ref<engine::Image>* fill;
        float expected;
    } cases[] = {
        {"chance refilling", 3, with({{"criticalPosibility", 0.2f}, {"criticalPosibilityMax", 0.5f}}), &button->image_State3Icon1, 0.25f},
        {"chance at its top", 3, with({{"criticalPosibility", 0.5f}, {"criticalPosibilityMax", 0.5f}}), &button->image_State3Icon1, 1},
        {"power refilling", 4, with({{"energyNum", 1}, {"energyMax", 3}}), &button->image_State4Icon1, 0.25f},
        {"power full", 4, with({{"energyNum", 3}, {"energyMax", 3}}), &button->image_State4Icon1, 1},
        {"soldiers refilling", 5, with({{"callSoldierLevel", 1}, {"callSoldierMaxLevel", 5}}), &button->image_State5Icon1, 0.25f},
        {"no period yet", 5, {{"callSoldierLevel", 1}, {"callSoldierMaxLevel", 5}}, &button->image_State5Icon1, 0},
        {"a charge refilling", 2, with({{"energyNum", 1}, {"energyMaxNum", 3}}), &button->image_Pro, 0.75f},
        {"charges full", 2, with({{"energyNum", 3}, {"energyMaxNum", 3}}), &button->image_Pro, 0},
    };
    // Rows at their maximum carry the same quarter-run timer, so a result of 1, or 0 for charges,
    // shows that being full overrides it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.type, c.board);
        EXPECT_FLOAT_EQ((*c.fill)->fillAmount(), c.expected);
    }
}

TEST_F(EquipmentDisplayTest, ChargesShowTheirCountAndTheSelectFrame) {
    // Energy 2.5 rounds to 2 and stays below the maximum, while 3.5 rounds to 4 and is shown as
    // 4/3 without a cap. The frame needs at least one whole charge.
    struct Case {
        float energy;
        bool firstText, secondText, frame;
        const char* shows;
    } cases[] = {{3, false, true, true, "3/3"}, {0, true, false, false, "0/3"}, {2.5f, true, false, true, "2/3"},
                 {3.5f, false, true, true, "4/3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        Draw(2, {{"energyNum", c.energy}, {"energyMaxNum", 3}});
        EXPECT_EQ(Visible(button->text_State2_1), c.firstText);
        EXPECT_EQ(Visible(button->text_State2_2), c.secondText);
        EXPECT_EQ(Visible(button->image_Select), c.frame);
        // Both texts carry the same string although one of them is hidden, so switching between
        // them cannot show an old count.
        EXPECT_EQ(Text(button->text_State2_1), c.shows);
        EXPECT_EQ(Text(button->text_State2_2), c.shows);
    }
}

// Follows one hold through its phases, for a stopped and for a running skill: binding, an
// untouched frame, half the threshold, then past it.
TEST_F(EquipmentDisplayTest, AConstantSkillsHoldFillsAndThenPreviewsTheRelease) {
    auto indicators = [&] {
        return std::pair{button->image_State1Icon1->color(), button->image_State1Icon2->color()};
    };
    for (bool running : {false, true}) {
        SCOPED_TRACE(running);
        Equip(1).m_isStart = running;
        BindReady();
        // Binding draws the idle face even for a running skill; the next frame corrects it.
        EXPECT_EQ(indicators(), std::pair(DimGreen, Red)) << "set up in the idle face";
        EXPECT_EQ(button->image_State1Pro->fillAmount(), 1);
        engine::Loop::Step(0.25);  // the display's frame with no touch
        EXPECT_EQ(indicators(), running ? std::pair(Green, DimRed) : std::pair(DimGreen, Red));
        EXPECT_EQ(button->image_State1Pro->fillAmount(), running ? 1 : 0);
        // Kept to prove that a hold below the threshold moves the fill but not the indicators.
        const auto before = indicators();
        Press();
        engine::Loop::Step(1);
        // One real second of the two-second threshold.
        EXPECT_FLOAT_EQ(button->image_State1Pro->fillAmount(), 0.5f);
        EXPECT_EQ(indicators(), before) << "not yet past the threshold";
        // The hold is now 2.5 s long, so the indicators flip to the opposite of the current state.
        engine::Loop::Step(1.5);
        EXPECT_EQ(indicators(), running ? std::pair(DimGreen, Red) : std::pair(Green, DimRed))
            << "what the release will do";
        button->m_isTouchBegin = false;  // let go off the button: nothing released
    }
}

TEST_F(EquipmentDisplayTest, IconsComeFromTheSkillsSettingsOrAreCleared) {
    // Registered under the same path the config names, so the lookup needs no real asset.
    engine::Sprite* sprite = engine::AssetTestHooks::Add("LoadImage/Equip/crit", engine::Sprite::FromJson("crit", "{}"));
    EquipmentAction& equip = Equip(3);
    equip.m_curConfig["icon"] = "LoadImage/Equip/crit";
    Bind();
    button->UpdateEquipmentActionStates();
    EXPECT_EQ(button->image_State3Icon2->overrideSprite(), sprite);
    equip.m_curConfig.clear();
    button->UpdateEquipmentActionStates();
    // The getter falls back to the image's own sprite when nothing overrides it, so equality means
    // the override was cleared.
    EXPECT_EQ(button->image_State3Icon2->overrideSprite(), button->image_State3Icon2->sprite()) << "no override";

    EquipmentAction& power = Equip(5);
    // Setting just the second key shows that the two icons do not share one: the third image gets
    // the sprite and the second stays without an override.
    power.m_curConfig["icon2"] = "LoadImage/Equip/crit";
    Bind();
    button->UpdateEquipmentActionStates();
    EXPECT_EQ(button->image_State5Icon3->overrideSprite(), sprite);
    EXPECT_EQ(button->image_State5Icon2->overrideSprite(), button->image_State5Icon2->sprite());

    // The input alpha of 0.5 must not survive: the colour parts are scaled by 0.25 and alpha
    // becomes 1.
    ExComSkill::SetColorLuminance(button->image_Bg.get(), {0.8f, 0.4f, 1, 0.5f}, 0.25f);
    EXPECT_EQ(button->image_Bg->color(), (engine::Color{0.2f, 0.1f, 0.25f, 1}));
}

}  // namespace
}  // namespace skillbutton_test
