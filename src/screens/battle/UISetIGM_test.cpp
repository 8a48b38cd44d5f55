// The battle pause menu over its sample template, opened from a running battle's HUD.
#include "screens/battle/UISetIGM.h"

#include <gtest/gtest.h>

#include "battle/modes/charfrag/CharFragInstanceGameMgr.h"
#include "battle/modes/main/MainBattleTestBase.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/platform/StoredSettings.h"
#include "platform/SdkOtherManager.h"
#include "screens/battle/BattleHudCore.h"
#include "screens/battle/BattleScreenSlots.h"
#include "ui/core/UIManager.h"

namespace {

/// A character-fragment battle on the sample data, whose game manager opens its real HUD.
class UISetIGMTest : public MainBattleTestBase {
protected:
    // Install comes last because the game manager opens the HUD, which needs its screen registered
    // by then.
    void SetUp() override {
        MainBattleTestBase::SetUp();
        BattleScreenSlots::Regist();
        InstallScreensWithProbes(MainBattleScreens);
        SGameManager::Instance().Install(BattleLevelData::CreateCharFragInstanceBattleLevelData(1, true),
                                         BattleTP::CharFragInstance);
    }
    void TearDown() override {
        // The battle's own data logs what this library does not register; the menu logs nothing.
        for (const auto& line : engine::Console::Lines())
            if (line.type == engine::LogType::Error) {
                // Fails only on errors that name this menu. Its missing-node message starts with
                // the prefab path, which contains "SetIGM", so a template without a required
                // button fails every test that loads the menu.
                EXPECT_EQ(line.text.find("SetIGM"), std::string::npos) << line.text;
            }
        MainBattleTestBase::TearDown();
    }
    static SGameManager& Game() { return SGameManager::Instance(); }
    // Null when the HUD is not loaded or is of another type.
    static BattleHudCore* Hud() {
        return dynamic_cast<BattleHudCore*>(UIManager::Instance().GetUIByName(CharFragInstanceGameMgr::BattleHudPath));
    }
    static UISetIGM* Menu() { return dynamic_cast<UISetIGM*>(UIManager::Instance().GetUIByName(UISetIGM::Path)); }
    /// Taps the HUD's settings button and answers the menu it opened.
    static UISetIGM* OpenFromHud() {
        // EXPECT records a failure but lets the function run on, so the explicit return is what
        // keeps a null HUD from being used. ASSERT is no option in a function that returns a
        // value.
        BattleHudCore* hud = Hud();
        EXPECT_TRUE(hud && hud->button_Setting);
        if (!hud || !hud->button_Setting) return nullptr;
        hud->button_Setting->onClick().Invoke();
        UISetIGM* menu = Menu();
        EXPECT_TRUE(menu && menu->IsShowing());
        return menu && menu->IsShowing() ? menu : nullptr;
    }
    // Takes any kind of part reference. It reads the object's own active flag, not its parents',
    // and a part that was not found counts as not shown.
    static bool Shown(const auto& part) { return part && part->gameObject()->IsActiveSelf(); }
    static engine::Color Tint(const engine::Ref<engine::Button>& b) { return b->targetGraphic()->color(); }
};

TEST_F(UISetIGMTest, TheHudsSettingsButtonPausesTheBattleAndReturnResumesItsRaisedSpeed) {
    // A speed of 2 tells a true resume from a plain reset to 1.
    Game().SetIdleGameTimeScale(2);
    UISetIGM* menu = OpenFromHud();
    ASSERT_TRUE(menu);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Pausing does not end the battle: it is still installed.
    EXPECT_TRUE(Game().isInite);

    ASSERT_TRUE(menu->button_Return);
    menu->button_Return->onClick().Invoke();
    EXPECT_EQ(engine::Time::timeScale(), 0) << "still paused while the close animation plays";
    // Gives the close animation time to finish; the clock is back at 2 only after that.
    Play(0.5);
    EXPECT_FALSE(menu->IsShowing()) << "the close animation runs on unscaled time";
    EXPECT_EQ(engine::Time::timeScale(), 2);

    // Kept loaded: the same menu opens again.
    EXPECT_EQ(OpenFromHud(), menu);
    // The second show stops the clock again, as the pause is made in OnShow and not once in
    // OnAwake.
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

// Checks the two halves of leaving: the battle ends with the click, and the clock recovers when
// the menu closes.
TEST_F(UISetIGMTest, ExitEndsTheBattleAtOnceUnwonAndTheLaterCloseResumesAtNormalSpeed) {
    Game().SetIdleGameTimeScale(2);
    UISetIGM* menu = OpenFromHud();
    ASSERT_TRUE(menu && menu->button_Exit);
    menu->button_Exit->onClick().Invoke();
    EXPECT_FALSE(Game().isInite) << "no confirmation first";
    EXPECT_FALSE(Game().IsSuccess);
    // Holds whether or not ending the battle has already closed the menu.
    if (menu->IsShowing()) UIManager::Instance().Close(UISetIGM::Path, false, true);
    Play(0.5);
    EXPECT_FALSE(menu->IsShowing());
    // Back at 1 and not 2: the raised speed does not outlast the battle it was chosen for.
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(UISetIGMTest, TheSwitchesStoreZeroOrOneAndReadAnyOtherVolumeAsOn) {
    // Each case presses a switch twice. For "half", 0.5 reads as on, the first press stores 0 and
    // the second stores 1, so the old 0.5 is not restored.
    struct Case {
        const char* name;
        float stored;
        bool onAtShow;
        float afterFirst, afterSecond;
    } cases[] = {
        {"on", 1, true, 0, 1},
        {"off", 0, false, 1, 0},
        {"half", 0.5f, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the menu opens, since the switches are drawn from the stored volumes at show.
        AudioManager::Instance()->SetVolumeSE(c.stored);
        AudioManager::Instance()->SetVolumeBGM(c.stored);
        UISetIGM* menu = OpenFromHud();
        ASSERT_TRUE(menu);
        SoundSwitches& s = menu->switches;
        ASSERT_TRUE(s.button_Sound && s.button_Music && s.image_OffSound && s.image_OffMusic);
        // The tint expected at show: white for on, gray for off. The off mark is the opposite,
        // visible only when the switch is off.
        const engine::Color lit = c.onAtShow ? engine::Color{1, 1, 1, 1} : SoundSwitches::grayColor;
        EXPECT_EQ(Tint(s.button_Sound), lit);
        EXPECT_EQ(Tint(s.button_Music), lit);
        EXPECT_EQ(Shown(s.image_OffSound), !c.onAtShow);
        EXPECT_EQ(Shown(s.image_OffMusic), !c.onAtShow);

        s.button_Sound->onClick().Invoke();
        // The default of -1 is no volume used here, so a key that was never written fails the
        // check and cannot pass for 0.
        EXPECT_EQ(engine::StoredSettings::GetFloat("Setting_SE", -1), c.afterFirst);
        EXPECT_EQ(Shown(s.image_OffSound), c.afterFirst == 0);
        EXPECT_EQ(engine::StoredSettings::GetFloat("Setting_BGM", -1), c.stored) << "music untouched";
        s.button_Sound->onClick().Invoke();
        EXPECT_EQ(engine::StoredSettings::GetFloat("Setting_SE", -1), c.afterSecond);

        // The music switch starts from the stored volume, as the two presses on sound did not
        // touch it, and so runs through the same pair of values.
        s.button_Music->onClick().Invoke();
        EXPECT_EQ(engine::StoredSettings::GetFloat("Setting_BGM", -1), c.afterFirst);
        EXPECT_EQ(Tint(s.button_Music), (c.afterFirst == 0 ? SoundSwitches::grayColor : engine::Color{1, 1, 1, 1}));
        s.button_Music->onClick().Invoke();
        EXPECT_EQ(engine::StoredSettings::GetFloat("Setting_BGM", -1), c.afterSecond);
        // Closes the menu and lets the animation end, so the next case gets a fresh show that
        // draws its own volumes.
        menu->OnClickExit();
        Play(0.5);
    }
}

// Follows each page button to its platform event, then checks that the menu leaves the unused
// parts alone.
TEST_F(UISetIGMTest, ThePageButtonsOpenThePlatformsPagesAndTheSettingsPartsStayAsTheTemplateHasThem) {
    std::vector<std::string> pages;
    SdkOtherManager& sdk = SdkOtherManager::Instance();
    // Each handler only notes its name, so comparing the whole list below catches a wrong page, a
    // wrong order and a page opened twice.
    sdk.OpenPrivateWindowHandler.Add([&] { pages.push_back("privacy"); });
    sdk.OpenUserProtocolWindowHandler.Add([&] { pages.push_back("terms"); });
    sdk.OpenFollowUsWindowHandler.Add([&] { pages.push_back("follow"); });
    UISetIGM* menu = OpenFromHud();
    ASSERT_TRUE(menu && menu->button_Private && menu->button_Contract && menu->button_FollowUs);
    menu->button_Private->onClick().Invoke();
    menu->button_Contract->onClick().Invoke();
    menu->button_FollowUs->onClick().Invoke();
    EXPECT_EQ(pages, (std::vector<std::string>{"privacy", "terms", "follow"}));
    EXPECT_TRUE(menu->IsShowing()) << "a page leaves the menu open";
    EXPECT_TRUE(Shown(menu->button_Exit));
    // The menu never shows or hides these parts, so what is seen here is the template's own state.
    for (bool shown : {Shown(menu->button_SwitchAccount), Shown(menu->recTrans_Language),
                       Shown(menu->button_RedemptionCode), Shown(menu->button_CompleteOrder),
                       Shown(menu->button_QQ), Shown(menu->button_Reward)})
        EXPECT_FALSE(shown);
    // Shown answers false for a missing part too, so the hidden state alone would not prove that
    // the lookups found anything.
    EXPECT_TRUE(menu->button_SwitchAccount && menu->recTrans_Language && menu->text_AccountStatus)
        << "bound although unused";
}

}  // namespace
