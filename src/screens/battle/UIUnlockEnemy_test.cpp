// The new-enemy pop-up over its sample template, opened by enemies entering the view.
#include "screens/battle/UIUnlockEnemy.h"

#include <gtest/gtest.h>

#include "battle/FightTestKit.h"
#include "config/FormulaTables.h"
#include "config/LanguageConfig.h"
#include "config/SoldierConfig.h"
#include "data/roles/CharacterManager.h"
#include "engine/core/Time.h"
#include "framework/TimeTools.h"
#include "screens/battle/BattleScreenSlots.h"
#include "ui/core/UiComponents.h"
#include "ui/core/UiScreenSlots.h"

namespace {

/// Two enemy kinds: soldier 1004 (kind 14) has a pop-up figure of its own, soldier 1005
/// (kind 15) only its plain one.
class UnlockEnemyTest : public FightTest {
protected:
    // The tables, the screen registrations and the figure templates are all in place before the UI
    // manager is installed at the end.
    void SetUp() override {
        FightTest::SetUp();
        TimeTools::Instance();
        FormulaTables::Install();
        UiComponents::Register();
        UiScreenSlots::Regist();
        BattleScreenSlots::Regist();
        CharacterManager::Instance().SwitchToCloudData();
        // Empties the list of met kinds, so both kinds count as new at the start of each test.
        CharacterManager::Instance().LocalData()->UnlockEnemyList.clear();
        // Three heading lines, for names, types and a blank one, come before the rows. Name, Des
        // and AttrDes hold language ids: soldier 1004 has 911501, which the table below turns into
        // "Herald".
        SoldierConfig::SetString(
            "ID,Name,SoldierType,Type,Icon,Prefab,Des,AttrDes,Attack,Hp,Action,SoldierLv,HpTime\n"
            "int,int,int,int,string,string,int,int,int,int,int,int,float\n,,,,,,,,,,,,\n"
            "1004,911501,14,1,i,Battle/Fighter,911502,911503,10,100,7104,1,1\n"
            "1005,911504,15,1,i,Battle/Other,911505,911506,10,100,7101,1,1\n");
        LanguageConfig::SetString(
            "ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n"
            "911501,Herald,,,,,\n911502,Walks first,,,,,\n911503,HP 100,,,,,\n"
            "911504,Other,,,,,\n911505,Walks next,,,,,\n911506,HP 50,,,,,\n");
        engine::AssetTestHooks::Add("Battle/Other", engine::Template::FromJson("Other", CharacterTemplate(true)));
        // "Battle/Otherui_change" is left out on purpose, so soldier 1005 has to fall back to its
        // plain figure.
        for (const char* figure : {"Battle/Fighterui_change", "Battle/Fighterui", "Battle/Otherui"})
        {
            const std::string name = RsLoadManager::CheckAlternaltiveName(figure);
            engine::AssetTestHooks::Add(figure, engine::Template::FromJson(name, R"({"name": ")" + name + R"("})"));
        }
        UIManager& screens = UIManager::Instance();
        // Screens load through the same manager as the figures, and so from the same test assets.
        screens.LoadResourceFunc = [](const std::string& path) { return RsLoadManager::Instance().Get(path); };
        screens.Install();
    }
    // The pop-up stays loaded after closing, so being found is not enough; it must also be
    // showing.
    static UIUnlockEnemy* PopUp() {
        auto* ui = dynamic_cast<UIUnlockEnemy*>(UIManager::Instance().GetUIByName(UIUnlockEnemy::Path));
        return ui && ui->IsShowing() ? ui : nullptr;
    }
    static std::string FigureName(const UIUnlockEnemy& ui) {
        return ui.figure ? ui.figure->name() : std::string();
    }
};

TEST_F(UnlockEnemyTest, AKindEnteringTheViewIsIntroducedOverThePausedBattleOnlyTheFirstTime) {
    // Starts just outside the view: after one step of 0.02 nothing has been introduced, and within
    // three more the enemy has come in.
    Make(Herald, {5.1f, 0, 0});
    Run(1, 0.02f);
    EXPECT_EQ(PopUp(), nullptr) << "not yet in view";
    Run(3, 0.02f);
    UIUnlockEnemy* ui = PopUp();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(ui->text_Name->text(), "Herald");
    EXPECT_EQ(ui->text_Des->text(), "Walks first");
    EXPECT_EQ(ui->text_AttrDes->text(), "HP 100");
    ASSERT_TRUE(ui->figure);
    EXPECT_EQ(ui->figure->transform()->parent(), ui->recTrans_Model.get());
    EXPECT_EQ(ui->figure->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(ui->figure->transform()->localScale(), (engine::Vector3{1, 1, 1}));

    Game().SetIdleGameTimeScale(2);  // the chosen speed, held while the pop-up shows
    // Pauses again after the speed change, so the click is known to start from a stopped clock.
    Game().PuseGame(true);
    ui->button_Return->onClick().Invoke();
    // Lets the close run to its end, since the figure is released only in OnClose.
    Run(20);
    EXPECT_EQ(PopUp(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 2) << "back at the chosen speed";
    EXPECT_FALSE(ui->figure);

    // Another of the same kind, this time placed in view from the start.
    Make(Herald, {0, 0, 0});
    Run(3);
    EXPECT_EQ(PopUp(), nullptr) << "a kind met once is not introduced again";
    // The list holds the kind, 14, and not the soldier id 1004, and holds it once although two
    // such enemies appeared.
    EXPECT_EQ(CharacterManager::Instance().LocalData()->UnlockEnemyList, (std::vector<int>{14}));
}

TEST_F(UnlockEnemyTest, ASecondKindReplacesTheFirstsFigureAndAnyCloseResumesTheBattle) {
    UIManager& screens = UIManager::Instance();
    // The cast is needed because OnShow accepts only an int in its argument.
    screens.Show(UIUnlockEnemy::Path, {static_cast<int>(Herald)});
    UIUnlockEnemy* ui = PopUp();
    ASSERT_NE(ui, nullptr);
    // Kept to watch the first figure: the reference turns false once its object is destroyed.
    const engine::Ref<engine::SceneObject> first = ui->figure;
    EXPECT_EQ(FigureName(*ui), "Fighterui_change(Clone)") << "the pop-up's own figure first";

    // Shown again without a close between, so only the release at the start of OnShow can remove
    // the first figure.
    screens.Show(UIUnlockEnemy::Path, {static_cast<int>(Quiet)});
    // One frame passes before the check, so that the destruction can take effect.
    engine::Loop::Step(0.02f);
    EXPECT_FALSE(first) << "the first figure is released";
    EXPECT_EQ(FigureName(*ui), "Otherui(Clone)") << "a kind without one shows its plain figure";
    EXPECT_EQ(ui->text_Name->text(), "Other");
    // One child means the new figure took the old one's place and did not join it.
    EXPECT_EQ(ui->recTrans_Model->childCount(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 0);

    // Goes past the return button, so the resume seen below does not depend on OnClickReturn.
    screens.CloseAll(false, false, false);
    EXPECT_EQ(PopUp(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1);

    // A soldier the table lacks: an empty pop-up that still closes back into the battle.
    screens.Show(UIUnlockEnemy::Path, {9999});
    // The same object is reused, and it last showed "Other", so the empty name below proves that
    // OnShow blanks old texts when there is no row.
    ASSERT_EQ(PopUp(), ui);
    EXPECT_FALSE(ui->figure);
    EXPECT_EQ(ui->text_Name->text(), "");
    EXPECT_TRUE(Logged("9999"));
    ui->OnClickReturn();
    // Checked with no frame run since the click: the clock does not wait for a close animation.
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
