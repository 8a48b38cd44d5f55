/*
 * Checks the rank-up pop-ups of the three shops built on the shared group template: which items
 * their level tables hold, which icons and labels a show produces, and what remains after closing.
 * Sprite requests are recorded by name in the fixture, so painting is judged by the order of
 * names. The level tables are built at the first show of a pop-up type and kept, so the building
 * level has to be set before that.
 */
#include "screens/community/UIBuildGroupRankUp.h"

#include <gtest/gtest.h>

#include "data/community/BuffShopTest.h"
#include "screens/community/CommunityScreenTest.h"
#include "screens/community/UIBuild_HospitalRankUp.h"
#include "screens/community/UIBuild_RecyclingRankUp.h"
#include "screens/community/UIBuild_WishTreeRankUp.h"
#include "ui/listview/RondixTemplateSource.h"

namespace {

using namespace NuvoFramework::UI::Base;

class GroupRankUpTest : public BuffShopTestOf<CommunityScreenTest> {
protected:
    void SetUp() override {
        BuffShopTestOf::SetUp();
        IconSprites::SetLangSource([this](engine::Image*, const std::string& name) { titles.push_back(name); });
        IconSprites::SetSource([this](const std::string& name) {
            icons.push_back(name);
            // No sprite is handed out; the recorded name is all the tests need.
            return nullptr;
        });
    }
    template <class P>
    P* OpenPop() {
        return Open<P>(P::Path);
    }
    template <class P>
    void ClosePop(P* pop) {
        pop->button_Return->onClick().Invoke();
        Play(0.5);
    }
    std::vector<std::string> titles;
    std::vector<std::string> icons;
};

TEST_F(GroupRankUpTest, TheTablesListEachItemOncePerLevelFromTheRowsAtOrAboveTheLevelOfTheFirstShow) {
    // Attribute 1 is first sold at level 2 and raised at levels 2 (twice) and 3;
    // attribute 2 was sold below the building's level; attribute 3 only from level 3.
    Build_Hospital_BuffLevelConfig::SetString(
        "ID,Icon,Name,Des,UnlockLevel,Cost,BuffID,BuffFrom,BuffLevel\nint,string,int,int,int,int,int,int,int\n,,,,,,,,\n"
        "1000,Icon/A,0,0,2,1,0,0,0\n1001,Icon/A,0,0,2,1,0,0,0\n1002,Icon/A,0,0,2,1,0,0,0\n1003,Icon/A,0,0,3,1,0,0,0\n"
        "2000,Icon/B,0,0,1,1,0,0,0\n2001,Icon/B,0,0,2,1,0,0,0\n3000,Icon/C,0,0,3,1,0,0,0\n");
    // Has to precede the opening, because this level decides which rows enter the tables for good.
    Build(2);
    auto* pop = OpenPop<UIBuild_HospitalRankUp>();
    ASSERT_NE(pop, nullptr);
    using Table = UIBuild_HospitalRankUp::LevelTable;
    EXPECT_EQ(UIBuild_HospitalRankUp::LevelToUnlockIDS(), (Table{{2, {1}}, {3, {3}}})) << "2000 lies below level 2";
    // Rows 1001 and 1002 both raise item 1 at level 2 but enter it once; 2001 adds item 2 beside
    // it. 1003 gives item 1 again at level 3, since repeats are dropped per level only.
    EXPECT_EQ(UIBuild_HospitalRankUp::LevelToUpIDS(), (Table{{2, {1, 2}}, {3, {1}}}));
    EXPECT_EQ(pop->unlockList, (std::vector<int>{1}));
    EXPECT_EQ(pop->upList, (std::vector<int>{1, 2}));
    EXPECT_FALSE(Active(pop->recTrans_NoUnlock.get()));
    EXPECT_FALSE(Active(pop->recTrans_NoLevelUp.get()));
    // The list of new items is filled first and asks for A, then the list of raises asks for A and
    // B.
    EXPECT_EQ(icons, (std::vector<std::string>{"Icon/A", "Icon/A", "Icon/B"})) << "each from the item's level-0 row";
    ClosePop(pop);
    EXPECT_TRUE(pop->unlockList.empty());
    EXPECT_TRUE(pop->upList.empty());

    // Row 2000 unlocks at level 1, so tables rebuilt now would contain that level. The kept ones
    // do not, which leaves both lists empty and both labels visible.
    Build(1);
    pop = OpenPop<UIBuild_HospitalRankUp>();
    EXPECT_FALSE(UIBuild_HospitalRankUp::LevelToUnlockIDS().contains(1)) << "kept from the first show";
    EXPECT_TRUE(Active(pop->recTrans_NoUnlock.get()));
    EXPECT_FALSE(Active(pop->loop_New.get()));
    EXPECT_TRUE(Active(pop->recTrans_NoLevelUp.get()));
}

TEST_F(GroupRankUpTest, EveryShopsPopUpIsTheTitledFrameAndShowsItsLabelsForEmptyLevels) {
    // Level 3 of the samples lists no new item in any shop.
    Build(3);
    // A generic lambda, because each shop's pop-up is a type of its own.
    auto check = [this](auto* pop, const char* newLabel, const char* upLabel) {
        ASSERT_NE(pop, nullptr);
        const UIType& type = pop->CurrentUIType();
        EXPECT_EQ(type.uiNodeType, UINodeTypeEnum::PopUp);
        EXPECT_EQ(type.uiShowMode, UIShowModeEnum::Parallel);
        EXPECT_EQ(type.uiTransparent, UITransparentEnum::NoPenetratingMiddle);
        EXPECT_EQ(pop->Flag(), UIFlag::Fix);
        EXPECT_EQ(titles.back(), "jingjiechengg");
        EXPECT_EQ(pop->recTrans_NoUnlock->gameObject()->name(), newLabel);
        EXPECT_TRUE(Active(pop->recTrans_NoUnlock.get()));
        EXPECT_EQ(pop->recTrans_NoLevelUp->gameObject()->name(), upLabel);
        EXPECT_FALSE(Active(pop->recTrans_NoLevelUp.get())) << "the samples raise every item at level 3";
        EXPECT_FALSE(pop->upList.empty());
        ClosePop(pop);
        EXPECT_FALSE(pop->IsShowing());
        // Closing hides the pop-up but the manager keeps the same object, which is why the pointer
        // can still be used here.
        EXPECT_EQ(UIManager::Instance().GetUIByName(pop->AssetsName()), pop) << "kept for the next rise";
    };
    check(OpenPop<UIBuild_HospitalRankUp>(), "LC_500027", "LC_500028");
    check(OpenPop<UIBuild_RecyclingRankUp>(), "LC_500209", "LC_500210");
    // Emptied so that the first name recorded afterwards belongs to the wish tree's pop-up.
    icons.clear();
    check(OpenPop<UIBuild_WishTreeRankUp>(), "LC_500044", "LC_500045");
    EXPECT_EQ(icons.front(), "PreWar1") << "a buff's icon is the last part of its path";
}

}  // namespace
