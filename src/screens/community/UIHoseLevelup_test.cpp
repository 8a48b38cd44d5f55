/*
 * Runs the house level-up screen, its new-piece pop-up and the fitment list against the sample
 * house. A typical test puts the house at a level and experience, sets the brick count, opens a
 * screen, presses a button and lets time run with Play before it checks texts, visibility and
 * recorded event lines. House, buff, language and tutorial state live in singletons, so a test
 * sets what it depends on before opening a screen, and clears the events just before the action it
 * measures.
 */
#include "screens/community/UIHoseLevelup.h"

#include <gtest/gtest.h>

#include "config/HouseConfig.h"
#include "screens/community/CommunityScreenTest.h"
#include "screens/community/ElementHouseAttribute.h"
#include "screens/community/UIHoseLevelup2nd.h"
#include "screens/community/UIHouseParts.h"
#include "ui/listview/RondixTemplateSource.h"

namespace {

using Lines = std::vector<std::string>;

// The sample house: five levels (thresholds 100, 200, 400, 700, 1000; bricks 10, 15, 20,
// 30, 40 a press); floors at 1, 3 and 5, the door at 2 and the window at 4.
class HouseScreenTest : public CommunityScreenTest {
protected:
    void SetUp() override {
        CommunityScreenTest::SetUp();
        // Ids 105 and 106 are the patterns behind the expected "at 5" and "Lv3"; the 510xx and
        // 601xxx rows supply the attribute and piece names the tests compare with.
        SetLanguages("105,at {0},,,,,\n106,Lv{0},,,,,\n51001,atk,,,,,\n51002,hp,,,,,\n51003,def,,,,,\n51004,deco,,,,,\n"
                     "51005,roles,,,,,\n601001,Door,,,,,\n601002,Window,,,,,\n601003,Roof,,,,,\n");
        // Registered by hand under 51001 so that the pop-up test has a buff to read; the "1" it
        // expects there equals LifeTime, with nothing added by the coefficient at the first level.
        auto buff = std::make_shared<BuffData>();
        buff->IsShowLifeTime = true;
        buff->LifeTime = 1;
        buff->LifeTimeUpCoefficient = 0.5f;
        BuffManager::Instance().BuffDataDic.item[51001] = buff;
    }
    static HouseManager& House() { return HouseManager::Instance(); }
    // Level and experience are stored as given, neither derived from the other, so callers must
    // pass a matching pair: level 3 goes with 200 to 399, as in Put(3, 250). Install runs last,
    // once both values are in place.
    static void Put(int level, int exp) {
        House().Data().Level = level;
        House().Data().Exp = exp;
        House().Install();
    }
    UIHoseLevelup* OpenHouse() { return Open<UIHoseLevelup>(UIHoseLevelup::Path); }
    // Null means "not on screen": a pop-up that the manager still knows but that is closed counts
    // as absent too, so tests can use this to check that nothing was presented.
    static UIHoseLevelup2nd* NewPiece() {
        auto* pop = dynamic_cast<UIHoseLevelup2nd*>(UIManager::Instance().GetUIByName(UIHoseLevelup2nd::Path));
        return pop && pop->IsShowing() ? pop : nullptr;
    }
};

// Progress counts from the previous row's threshold. Level 3 with 250 gives 250 - 200 = 50 out of
// 400 - 200 = 200. Level 6 lies past the five rows and shows the last step, 1000 - 700 = 300, as
// full. At level 1 with 0 experience the text still says 1.
TEST_F(HouseScreenTest, TheBarNeverShowsZeroAndTheMaxedHouseHidesTheBuyingParts) {
    struct Case {
        int level, exp, bricks;
        std::string progress;
        bool maxed, red;
    };
    const Case cases[] = {
        {1, 0, 5, "1/100", false, true},      // no previous row: 0 counts as the last threshold
        {3, 250, 50, "50/200", false, false},
        {6, 1000, 0, "300/300", true, true},  // past the last row: the bar is full
    };
    UIHoseLevelup* house = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Put(c.level, c.exp);
        Hold(HouseManager::BrickItem, c.bricks);
        // The house is refreshed through a new showing, so the one from the previous case is
        // closed first; in the first case there is none yet.
        if (house) UIManager::Instance().Close(UIHoseLevelup::Path, false, false);
        house = OpenHouse();
        ASSERT_NE(house, nullptr);
        EXPECT_EQ(house->text_Progress->text(), c.progress);
        EXPECT_FLOAT_EQ(house->image_Progress->fillAmount(), c.maxed ? 1.f : house->barValue / house->barMax);
        EXPECT_EQ(Active(house->recTrans_MaxLabel.get()), c.maxed);
        EXPECT_EQ(Active(house->exObj_MoneyBtn->recTrans.get()), !c.maxed);
        EXPECT_EQ(Active(house->recTrans_WoodNumPoster.get()), !c.maxed);
        // A colour tag inside the rich text marks a shortage: 5 bricks against a price of 10 is
        // tagged, 50 against 20 is not.
        EXPECT_EQ(house->text_WoodNum->text().find("color") != std::string::npos, c.red) << house->text_WoodNum->text();
        EXPECT_EQ(house->text_Level->text(), "Lv" + std::to_string(c.level));
    }
    EXPECT_TRUE(Logged("HouseConfig 没有ID:0")) << "the missing previous row of level 1 is the lookup's own line";
}

// With floors at levels 1, 3 and 5, level 3 has reached Floor_1 and Floor_2, and the door of level
// 2, but not the window of level 4. The lock arrays count from zero, so index 1 belongs to Floor_2
// and index 2 to Floor_3.
TEST_F(HouseScreenTest, TheHouseShowsTheReachedPiecesAndLocksTheFloorsAbove) {
    Put(3, 250);
    UIHoseLevelup* house = OpenHouse();
    ASSERT_NE(house, nullptr);
    for (const char* shown : {"Floor_1", "Floor_2"}) EXPECT_TRUE(Active(house->unlockFloorDic.at(shown).get())) << shown;
    EXPECT_FALSE(Active(house->unlockFloorDic.at("Floor_3").get()));
    EXPECT_TRUE(Active(house->unlockAtrbObjDic.at("Fitment_1_Door").get()));
    EXPECT_FALSE(Active(house->unlockAtrbObjDic.at("Fitment_2_Window").get()));
    EXPECT_FALSE(Active(house->recTrans_LockFloors[1].get()));
    EXPECT_TRUE(Active(house->recTrans_LockFloors[2].get()));
    EXPECT_EQ(house->text_Conditions[2]->text(), "at 5");
    EXPECT_TRUE(Active(house->exCom_ArrayRoleInfos[0]->button_AddRole.get())) << "no role on the site: the empty state";
}

// A press at level 1 costs 10 bricks and only 4 are held, so the shop pop-up is opened for item
// 103 with the missing 10 - 4 = 6. The closed case has to run first, because the entry pushed into
// the unlock list stays there for the rest of the test.
TEST_F(HouseScreenTest, TooFewBricksSendToTheShopWhenItIsOpenElseOnlyTellTheShortage) {
    Put(1, 0);
    Hold(HouseManager::BrickItem, 4);
    for (bool shopOpen : {false, true}) {
        SCOPED_TRACE(shopOpen);
        events.clear();
        std::vector<std::string> shown;
        if (shopOpen) OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(122);
        UIHoseLevelup* house = OpenHouse();
        ASSERT_NE(house, nullptr);
        house->OnClickBuyExp();
        Play(0.5);
        EXPECT_EQ(House().GetHouseExp(), 0) << "nothing bought";
        EXPECT_EQ(Only("opened"), shopOpen ? Lines{"opened Canvas_BuyPopupToShop 103 6 500123"} : Lines{});
        EXPECT_TRUE(Only("dot").empty());
    }
}

TEST_F(HouseScreenTest, APurchasePlaysTheUnlockSoundRollsTheBarAndReportsTheBricks) {
    Put(1, 0);
    Hold(HouseManager::BrickItem, 100);
    UIHoseLevelup* house = OpenHouse();
    ASSERT_NE(house, nullptr);
    // Opening the screen may record lines of its own; from here on only those of the purchase
    // count.
    events.clear();
    house->OnClickBuyExp();
    auto* solo = AudioManager::Instance()->SoloChannel();
    ASSERT_TRUE(solo->clip());
    EXPECT_EQ(solo->clip()->name(), "Unlock");
    EXPECT_FALSE(house->exObj_MoneyBtn->button_self->interactable()) << "locked while the bar rolls";
    Play(0.5);
    EXPECT_TRUE(house->exObj_MoneyBtn->button_self->interactable());
    EXPECT_EQ(house->text_Progress->text(), "20/100");
    EXPECT_EQ(ItemManager::Instance().Brick(), 90);
    // The order matters as well as the content: first the bricks left (100 - 10 = 90), then the 10
    // removed with their reason, then the level-up line with level 1 and 20 experience.
    EXPECT_EQ(Only("dot "), (Lines{R"(dot CurrentItem {"velmora_arg0":103,"velmora_arg1":90})", R"(dot DelItem {"velmora_arg0":103,"velmora_arg1":10,"velmora_arg2":"HouseUp"})",
                                  Dot("HouseUp", {1, 20})}));
}

TEST_F(HouseScreenTest, ANewFloorDropsInShakesTheTowerAndIsPresentedWithItsBuff) {
    Put(2, 190);  // the next press reaches level 3, the second floor
    Hold(HouseManager::BrickItem, 100);
    UIHoseLevelup* house = OpenHouse();
    ASSERT_NE(house, nullptr);
    engine::SceneObject* floor = house->unlockFloorDic.at("Floor_2").get();
    // Taken before the press, because the drop moves the floor away from this position and has to
    // bring it back exactly.
    const engine::Vector3 rest = floor->transform()->localPosition();
    house->OnClickBuyExp();
    Play(0.3);  // the roll ends, the floor starts falling
    EXPECT_TRUE(Active(floor));
    EXPECT_GT(floor->transform()->localPosition().y, rest.y);
    EXPECT_EQ(NewPiece(), nullptr) << "presented once it lands";
    // By now 0.8 seconds have passed since the press: the floor has landed, and the effect and the
    // pop-up belong to the landing rather than to the purchase.
    Play(0.5);
    EXPECT_EQ(floor->transform()->localPosition(), rest);
    EXPECT_TRUE(house->vfx_Unlock->isPlaying());
    UIHoseLevelup2nd* pop = NewPiece();
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->text_AttName->text(), "roles") << "a floor row without a buff adds a role";
    EXPECT_EQ(pop->text_AttNum->text(), "+1");
    EXPECT_EQ(pop->text_Name->text(), "Roof");
    EXPECT_FALSE(Active(house->recTrans_LockFloors[1].get()));
    const engine::Vector3 tower = house->recTrans_RoomTower->localPosition();
    Play(0.3);
    EXPECT_EQ(house->recTrans_RoomTower->localPosition(), tower) << "the shake ends where it began";
}

// The BuffID of row 2 decides the line: a real buff shows its own name and value, 0 shows the
// added role, and -1 hides the line. The table is rebuilt for each case with only that column
// changed, so the piece name stays "Door" throughout.
TEST_F(HouseScreenTest, TheNewPiecePopUpShowsTheBuffLineByTheRowsBuff) {
    struct Case {
        int buffId;
        bool line;
        std::string name, value;
    };
    // A buff's value is its battle data's first text at its first level.
    const Case cases[] = {{51001, true, "atk", "1"}, {0, true, "roles", "+1"}, {-1, false, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffId);
        HouseConfig::SetString("ID,Unlock,FitmentUnlock,Exp,HpAdd,Cost,ExpAdd,UnlockAttrbID,BuffID,BuffFrom\n"
                               "int,int,string,int,int,int,int,int,int,int\n,,,,,,,,,\n"
                               "1,1,Floor_1,100,0,10,20,0,0,0\n2,0,Fitment_1_Door,200,0,10,20,1," +
                               std::to_string(c.buffId) + ",1\n");
        HouseConfig::SetValue();
        auto* pop = Open<UIHoseLevelup2nd>(UIHoseLevelup2nd::Path, {2});
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(Active(pop->text_AttName.get()), c.line);
        if (c.line) {
            EXPECT_EQ(pop->text_AttName->text(), c.name);
            EXPECT_EQ(pop->text_AttNum->text(), c.value);
            EXPECT_FALSE(Active(pop->recTrans_NoBuff.get()));
        }
        EXPECT_EQ(pop->text_Name->text(), "Door");
        pop->button_Return->onClick().Invoke();
        // Lets the closing finish before the next case opens the same pop-up with another table.
        Play(0.3);
    }
}

// One press adds 100 experience, which is exactly the threshold of level 1, so reaching the
// threshold is enough to level up. Row 2 unlocks no floor and names no fitment, which leaves
// nothing to present.
TEST_F(HouseScreenTest, AnEmptyFitmentRowOnlyPlaysTheEffect) {
    HouseConfig::SetString("ID,Unlock,FitmentUnlock,Exp,HpAdd,Cost,ExpAdd,UnlockAttrbID,BuffID,BuffFrom\n"
                           "int,int,string,int,int,int,int,int,int,int\n,,,,,,,,,\n"
                           "1,1,Floor_1,100,0,10,100,0,0,0\n2,0,,200,0,10,20,0,0,0\n");
    Put(1, 0);
    Hold(HouseManager::BrickItem, 100);
    UIHoseLevelup* house = OpenHouse();
    ASSERT_NE(house, nullptr);
    house->OnClickBuyExp();
    Play(1);
    EXPECT_EQ(House().GetHouseLevel(), 2);
    EXPECT_TRUE(house->vfx_Unlock->isPlaying());
    EXPECT_EQ(NewPiece(), nullptr);
}

// Two independent chains are checked, one begun by saved step 1524 and one by 2350; with both
// saved, both guides start, in that order. Within a chain the later saved steps move the guide on,
// as 1532 replaces guide 1531 with 1401 after the pop-up. Step 4525 silences only the pop-up's
// side: the purchase still starts 4204 while 4205 is not saved.
TEST_F(HouseScreenTest, TheFloorTutorialsFollowTheSavedSteps) {
    struct Case {
        std::vector<int> saved;
        Lines afterPurchase, afterPopUp;
    };
    const Case cases[] = {
        {{}, {}, {}},
        {{1524}, {"guide 1531"}, {"guide 1531"}},
        {{1524, 1532}, {}, {"guide 1401"}},
        {{1524, 1532, 1401}, {}, {}},
        {{2350}, {"guide 4204"}, {"guide 4204"}},
        {{2350, 4205}, {}, {"guide 4301"}},
        {{2350, 4205, 4304}, {}, {"guide 4521"}},
        {{2350, 4525}, {"guide 4204"}, {}},
        {{1524, 2350}, {"guide 1531", "guide 4204"}, {"guide 1531", "guide 4204"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.saved));
        // Replaces the whole list, so steps saved by an earlier case can't influence this one.
        GuideManager::Instance().LocalData()->SaveTutorialID = c.saved;
        Put(1, 0);
        Hold(HouseManager::BrickItem, 100);
        UIHoseLevelup* house = OpenHouse();
        ASSERT_NE(house, nullptr);
        events.clear();
        house->OnClickBuyExp();
        Play(0.5);
        EXPECT_EQ(Only("guide"), c.afterPurchase);
        events.clear();
        // The purchase brings 20 of the 100 experience needed, so no new piece appears by itself
        // and the pop-up is opened directly for level 2. Clearing the events first keeps its
        // guides apart from those of the purchase.
        auto* pop = Open<UIHoseLevelup2nd>(UIHoseLevelup2nd::Path, {2});
        ASSERT_NE(pop, nullptr);
        pop->button_Return->onClick().Invoke();
        Play(0.5);
        EXPECT_EQ(Only("guide"), c.afterPopUp);
        UIManager::Instance().Close(UIHoseLevelup::Path, false, false);
    }
}

// The list begins with the piece of level 2, so the five-level house has four entries: index 0 is
// the door of level 2 and index 2 the window of level 4.
TEST_F(HouseScreenTest, TheFitmentListGreysTheLockedPiecesAndIsFilledOnce) {
    Put(3, 250);
    auto* parts = Open<UIHouseParts>(UIHouseParts::Path);
    ASSERT_NE(parts, nullptr);
    ASSERT_EQ(parts->loop_List->totalCount, 4);
    auto* door = dynamic_cast<ElementHouseAttribute*>(RondixTemplateSource::GetBindElementScript(parts->loop_List.get(), 0));
    auto* window = dynamic_cast<ElementHouseAttribute*>(RondixTemplateSource::GetBindElementScript(parts->loop_List.get(), 2));
    ASSERT_TRUE(door && window);
    EXPECT_FALSE(Active(door->text_UnlockDes.get()));
    EXPECT_EQ(door->image_Icon->color().a, 1);
    EXPECT_EQ(door->text_LevelDetail->text(), "atk");
    EXPECT_EQ(door->text_ItemName->text(), "Door");
    EXPECT_TRUE(Active(window->recTrans_LockIcon.get()));
    EXPECT_FALSE(Active(window->text_ItemName.get()));
    EXPECT_EQ(window->text_UnlockDes->text(), "at 4");
    EXPECT_EQ(window->image_Icon->color().a, 0.5f);
    parts->button_Return->onClick().Invoke();
    Play(0.3);
    // Only the level changes, and the next showing takes the refresh path instead of filling the
    // list again; the window must still come out unlocked, which proves that a repaint reads the
    // current level.
    House().Data().Level = 4;
    parts = Open<UIHouseParts>(UIHouseParts::Path);
    window = dynamic_cast<ElementHouseAttribute*>(RondixTemplateSource::GetBindElementScript(parts->loop_List.get(), 2));
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(Active(window->recTrans_LockIcon.get())) << "the visible cells repaint";
}

}  // namespace
