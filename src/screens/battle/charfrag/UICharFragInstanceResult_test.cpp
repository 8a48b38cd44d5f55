// The victory and defeat screens of the character-fragment instance over their sample templates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/level/BattleLevelDataDefaults.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/CharFragInstanceManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/core/Loop.h"
#include "engine/testing/SampleData.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "resources/SpawnManager.h"
#include "screens/battle/BattleScreenSlots.h"
#include "screens/battle/ElementResultSuccessReward.h"
#include "screens/battle/ResultScreenTestKit.h"
#include "screens/battle/charfrag/UICharFragInstanceFail.h"
#include "screens/battle/charfrag/UICharFragInstanceSuccess.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/core/UIManager.h"

namespace {

/// Level 1 of the instance pays 5 of fragment 2001 (role 1001, owned) and charges no
/// challenge on its first clear; level 2 charges one.
class CharFragResultTest : public ScreenTestBase {
protected:
    // The order matters: the managers are reset before the role is unlocked, the level table is
    // loaded before the mode is installed, and the screen classes are registered before the
    // screens are installed.
    void SetUp() override {
        ScreenTestBase::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        CommonData::Instance->ChallengeThreshold = 2;
        // Lambdas without captures convert to plain function pointers, so one loop can run the
        // four resets in the order listed.
        for (auto* m : std::initializer_list<void (*)()>{[] { MainLevelManager::Instance().SwitchToCloudData(); },
                                                        [] { OpenFuncManager::Instance().SwitchToCloudData(); },
                                                        [] { ItemManager::Instance().SwitchToCloudData(); },
                                                        [] { CharacterManager::Instance().SwitchToCloudData(); }})
            m();
        SetLanguages("");
        CharacterManager::Instance().UnlockRole(1001, false);
        // The quality is read from the role's own config rather than written as a number, so the
        // level rows agree with the sample role table.
        const std::string q = std::to_string(CharacterManager::Instance().GetRoleConfig(1001, -1)->Quality);
        // Twenty-five commas leave the remaining columns of a row empty while keeping its column
        // count.
        const std::string waves(25, ',');
        CharFragInstanceLevelConfig::SetString(Header() + "1,602101,,,100001,-1,0," + q + ",2001,5,1;0;2,99|1" + waves +
                                               "\n2,602102,,,100001,-1,1," + q + ",2001,5,1,99|1" + waves + "\n");
        // Works on the text handed to `SetString`, so it has to follow it.
        CharFragInstanceLevelConfig::SetValue();
        SpawnManager& pools = SpawnManager::Instance();
        pools.Install();
        pools.CreatePool(ElementResultSuccessReward::AssetsName, "UI", 0);
        BattleScreenSlots::Regist();
        InstallScreens();
        OpenFuncManager::Instance().UnlockFuncID(CharFragInstanceManager::FuncID);
        Mode().Install();
        engine::Loop::Step(0.02);
        // Listening starts last, which keeps the messages of the setup itself out of `messages`.
        recorded.Listen();
    }
    // The game manager is a singleton that outlives the fixture, so its battle is dropped here and
    // cannot reach the next test.
    void TearDown() override {
        Game().battleLevelData.reset();
        Mode().Uninstall();
        ScreenTestBase::TearDown();
    }
    // Copies the first three lines of the sample table, putting back the line ends that `getline`
    // strips. If the file cannot be opened the loop stops at once and the result is empty.
    static std::string Header() {
        std::ifstream in(engine::testing::SampleDataDir() + "/csv/CharFragInstanceLevelConfig.csv");
        std::string table, line;
        for (int i = 0; i < 3 && std::getline(in, line); ++i) table += line + "\n";
        return table;
    }
    static CharFragInstanceManager& Mode() { return CharFragInstanceManager::Instance(); }
    static SGameManager& Game() { return SGameManager::Instance(); }
    static std::int64_t Frags() { return ItemManager::Instance().Item().Item(2001); }
    static bool Showing(const std::string& path) { return ResultMessages::Showing(path); }
    /// Level `id`'s battle ends won through the battle's own success step.
    UICharFragInstanceSuccess* Win(int id) {
        Game().battleLevelData = BattleLevelData::CreateCharFragInstanceBattleLevelData(id, false);
        // Cleared before the success step, so the first line afterwards belongs to this win.
        messages.clear();
        BattleLevelDataDefaults::CharFragInstanceOnSuccess(*Game().battleLevelData);
        // The cast gives null when the path holds a screen of another class. The expectation below
        // only records that failure, so a caller that uses the pointer has to assert it first.
        auto* screen = dynamic_cast<UICharFragInstanceSuccess*>(UIManager::Instance().GetUIByName(UICharFragInstanceSuccess::Path));
        EXPECT_TRUE(screen && screen->IsShowing());
        return screen;
    }

    // Declared before `messages`, which is bound to its `lines`; members are initialised in
    // declaration order.
    ResultMessages recorded;
    std::vector<std::string>& messages = recorded.lines;
};

TEST_F(CharFragResultTest, AWinRecordsTheClearAndCreditsTheChosenFragmentWithItsExtras) {
    Mode().GetLevelById(1)->ChoosedFrag = 2001;
    // Read before the win, because recording the clear may rebuild the level records.
    const int extras = Mode().GetLevelById(1)->RewardNumExtraTotal();
    UICharFragInstanceSuccess* screen = Win(1);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Mode().GetLevelById(1)->IsComplete());
    ASSERT_EQ(screen->rewardDict.size(), 1u);
    // The configured 5 and the level's extras are summed into a single entry for the fragment, and
    // the item count below must grow by the same sum.
    EXPECT_EQ(screen->rewardDict.begin()->second, 5 + extras);
    EXPECT_EQ(Frags(), 5 + extras);
    // The recorded line lists the alignment, the flag and then the ids of coins, bricks, diamonds
    // and wood.
    EXPECT_EQ(messages.front(), "HUDState 4 false 100 103 101 106");
    EXPECT_EQ(Mode().Data().CurChallengeCount, 0) << "the level's first clear is free";
    auto* row = screen->loop_RewardList->transform()->Find("Content/2001");
    ASSERT_TRUE(row) << "the row is named after the fragment";
    auto* mark = row->Find("_New");
    EXPECT_TRUE(mark && mark->gameObject()->IsActiveSelf()) << "a fragment never held before shows the mark";

    screen->OnClickSure();
    EXPECT_EQ(screen->FlyNum, 1) << "fragments do not fly: the exit comes at once";
    // Checked without playing any time, so the tab message must be sent within the click itself.
    EXPECT_EQ(messages.back(), "MainMenuBtnsSwith 5");
    // Gives the closing time to finish. The screen pointer is still read afterwards, so closing
    // must not destroy the screen.
    Play(0.3);
    EXPECT_EQ(screen->recTrans_PlayerPrefab->childCount(), 0) << "no role model outlives the screen";
    EXPECT_FALSE(Showing(UICharFragInstanceSuccess::Path));

    Mode().GetLevelById(2)->ChoosedFrag = 2001;
    Win(2);
    // The count was still 0 after level 1, so the 1 comes from this win alone.
    EXPECT_EQ(Mode().Data().CurChallengeCount, 1) << "a level that charges spends one";
}

TEST_F(CharFragResultTest, AWinOnALevelWithoutAPickOrGoneFromTheListCreditsNothing) {
    // No fragment was picked, so `OnShow` takes its error branch: the screen still appears, but
    // `FinishLevel` is not called.
    Win(1);
    EXPECT_EQ(Frags(), 0);
    EXPECT_FALSE(Mode().GetLevelById(1)->IsComplete());
    Game().battleLevelData = BattleLevelData::CreateCharFragInstanceBattleLevelData(1, false);
    // The table has only levels 1 and 2, so looking up 77 finds nothing.
    Game().battleLevelData->levelId = 77;
    // Closed first so that the next `Show` runs `OnShow` again, now with the changed level id.
    UIManager::Instance().Close(UICharFragInstanceSuccess::Path, false, false, true);
    UIManager::Instance().Show(UICharFragInstanceSuccess::Path);
    EXPECT_EQ(Frags(), 0);
    // The number comes from the battle data, since there is no level record to take it from.
    EXPECT_TRUE(Logged("UICharFragInstanceSuccess: no chosen fragment for level 77; nothing credited"));
}

TEST_F(CharFragResultTest, ADefeatRecordsNothingAndEachButtonLeadsToItsTab) {
    // Pointers to member functions let one loop press each button and compare the tab it leads to.
    struct Case {
        void (UICharFragInstanceFail::*click)();
        int tab;
    } cases[] = {{&UICharFragInstanceFail::OnClickSure, 5},
                 {&UICharFragInstanceFail::OnClickBuild, 1},
                 {&UICharFragInstanceFail::OnClickChar, 3},
                 {&UICharFragInstanceFail::OnClickShop, 4}};
    // With a pick in place, a clear recorded by mistake would show up in the two checks after the
    // loop.
    Mode().GetLevelById(1)->ChoosedFrag = 2001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // The shop case has to stay last: the unlock lasts for the rest of the loop, while the
        // earlier cases expect the shop button to be hidden.
        if (c.tab == 4) OpenFuncManager::Instance().UnlockFuncID(UICharFragInstanceFail::shopFuncID);
        Game().battleLevelData = BattleLevelData::CreateCharFragInstanceBattleLevelData(1, false);
        BattleLevelDataDefaults::CharFragInstanceOnFail(*Game().battleLevelData);
        auto* screen = dynamic_cast<UICharFragInstanceFail*>(UIManager::Instance().GetUIByName(UICharFragInstanceFail::Path));
        ASSERT_TRUE(screen && screen->IsShowing());
        EXPECT_EQ(screen->exitButton_Shop->gameObject()->IsActiveSelf(), c.tab == 4);
        // Drops what the battle's end and the show have sent, so the comparison below covers the
        // click alone, including the order of bar first and tab second.
        messages.clear();
        (screen->*c.click)();
        EXPECT_FALSE(Showing(UICharFragInstanceFail::Path));
        EXPECT_EQ(messages, (std::vector<std::string>{"HUDState 4 false 100 103 101 106",
                                                      "MainMenuBtnsSwith " + std::to_string(c.tab)}));
    }
    // Checked after all four defeats, so none of them may have left a clear or a fragment behind.
    EXPECT_FALSE(Mode().GetLevelById(1)->IsComplete());
    EXPECT_EQ(Frags(), 0);
}

}  // namespace
