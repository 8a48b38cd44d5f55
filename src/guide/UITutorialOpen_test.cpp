/*
 * Runs the intro on the real UIManager with the menu and guide screens registered next to it. The
 * tests show the screen, step the loop, tap a button by its node path and then look at what is
 * left: which screens still show, which battle was installed and which sprites the pictures hold.
 * The other screens matter because leaving the intro also closes screens besides itself.
 */
#include "guide/UITutorialOpen.h"

#include <gtest/gtest.h>

#include "battle/SGameManager.h"

#include "config/FormulaTables.h"
#include "config/LanguageConfig.h"
#include "engine/core/Loop.h"
#include "engine/ui/UITestHooks.h"
#include "framework/InputControlManager.h"
#include "framework/TimeTools.h"
#include "engine/ui/Image.h"
#include "framework/Formula.h"
#include "guide/GuideScreenSlots.h"
#include "guide/UIGuide.h"
#include "ui/core/EngineHelper.h"
#include "ui/SpriteAtlasHelper.h"
#include "screens/menu/MenuScreenSlots.h"
#include "screens/menu/UIMainMenuBtns.h"
#include "ui/core/UIManager.h"
#include "ui/core/UiComponents.h"
#include "ui/core/UiScreenSlots.h"
#include "ui/testing/UiTestBase.h"

namespace {

class FirstScreensTest : public UiTestBase {
protected:
    void SetUp() override {
        UiTestBase::SetUp();
        UiComponents::Register();
        UiScreenSlots::Regist();
        MenuScreenSlots::Regist();
        GuideScreenSlots::Regist();
        TimeTools::Instance();
        FormulaTables::Install();
        // The table is CSV: column names, column types, a row of empty fields, then one row per
        // text id. Row 500190 feeds the skip button's label, and the first test expects its CN
        // text, since it sets no language of its own.
        LanguageConfig::SetString("ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n"
                                  "500190,跳过,跳過,Skip,Skip,Skip,Skip\n"
                                  "590001,欢迎,歡迎,Hi,Hi,Hi,Hi\n");
        UIManager& m = UIManager::Instance();
        // Prefabs are fetched by path through this hook, so it is set before Install and before
        // any Show.
        m.LoadResourceFunc = [](const std::string& path) { return RsLoadManager::Instance().Get(path); };
        m.Install();
    }
};

TEST_F(FirstScreensTest, TheIntroSkipClosesItAndStartsTheFirstBattleWhichClosesTheTabBar) {
    UIManager& m = UIManager::Instance();
    m.Show(UIMainMenuBtns::Path);
    m.Show(UITutorialOpen::Path);
    engine::Loop::Step(0.05);
    const std::string screen = engine::UITestHooks::VisibleScreen();
    EXPECT_NE(screen.find("Button_Skip"), std::string::npos) << screen;
    EXPECT_NE(screen.find("LC_500190: 跳过"), std::string::npos) << screen;

    const auto* ui = m.GetUIByName(UITutorialOpen::Path);
    // The tap goes to the node by its full path, so the listener added in OnAwake is tested along
    // with the exit it calls.
    ASSERT_NE(engine::UITestHooks::Tap(engine::UITestHooks::PathOf(ui->RootAniTrans()->gameObject()) + "/Button_Skip"), nullptr);
    engine::Loop::Step(0.05);
    EXPECT_FALSE(ui->IsShowing());
    // The intro's own close leaves a Fix screen; the main battle closes the tab bar itself.
    EXPECT_FALSE(m.GetUIByName(UIMainMenuBtns::Path)->IsShowing());
    ASSERT_TRUE(SGameManager::Instance().isInite);
    // This is UITutorialOpen::FirstStage, written out so that a change of the constant shows up
    // here.
    EXPECT_EQ(SGameManager::Instance().battleLevelData->levelId, 100001);
    EXPECT_EQ(SGameManager::Instance().CurBattleType, BattleTP::MainBattle);
}

TEST_F(FirstScreensTest, TheIntroShowsThePicturesOfTheLanguageChosenWhenItOpens) {
    UIManager& m = UIManager::Instance();
    // The screen and the image are looked up on each call, so every check reads the sprite of the
    // current show.
    const auto sprite = [&](const char* path) {
        const auto* ui = m.GetUIByName(UITutorialOpen::Path);
        auto* image = EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(ui->RootAniTrans(), path);
        return image && image->sprite() ? image->sprite() : nullptr;
    };
    for (const char* lang : {"EN", "KR"}) {
        // The language is set before Show because OnShow picks the sprites. The KR round reuses
        // the screen after the EN round, so it fails if the pictures are chosen only once.
        Formula::SetCurLang(lang);
        m.Show(UITutorialOpen::Path);
        engine::Loop::Step(0.05);
        auto* atlas = SpriteAtlasHelper::Instance().LoadAtlas(std::string("LanguageImgs_") + lang);
        ASSERT_NE(atlas, nullptr) << lang;
        const std::pair<const char*, const char*> own[] = {
            {"Page1/_1", "1"}, {"Page1/_2", "2"}, {"Page1/_3", "3"}, {"Page2/_5", "5"}, {"Page2/_6", "6"}};
        for (const auto& [path, name] : own) EXPECT_EQ(sprite(path), atlas->GetSprite(name)) << lang << " " << path;
        // The two pictures without words stay as the template gives them.
        for (const char* path : {"Page1/_4", "Page2/_7"})
            EXPECT_EQ(sprite(path)->name(), "Image_Mask") << lang << " " << path;
        // Closing ends this round, so the next language gets a show of its own.
        m.Close(UITutorialOpen::Path, false, false, false);
        engine::Loop::Step(0.05);
    }
}

TEST_F(FirstScreensTest, LeavingTheIntroLeavesTheGuideOverlayOpen) {
    UIManager& m = UIManager::Instance();
    m.Show(UIGuide::Path);
    m.Show(UITutorialOpen::Path);
    engine::Loop::Step(0.05);
    const auto* ui = m.GetUIByName(UITutorialOpen::Path);
    // This test leaves by Button_Return and the first one by Button_Skip, so both listeners are
    // covered. The overlay was opened before the intro and has to survive its CloseAll.
    engine::UITestHooks::Tap(engine::UITestHooks::PathOf(ui->RootAniTrans()->gameObject()) + "/Button_Return");
    engine::Loop::Step(0.05);
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_TRUE(m.GetUIByName(UIGuide::Path)->IsShowing());
    EXPECT_TRUE(SGameManager::Instance().isInite);
}

}  // namespace
