#include "screens/community/UICommInfo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/CommonData.h"
#include "data/community/CommunityTest.h"
#include "engine/core/Console.h"
#include "framework/Formula.h"
#include "screens/community/CommunityScreenSlots.h"
#include "screens/community/CommunityScreenTest.h"
#include "screens/community/ExComCommLevelupRank.h"
#include "screens/community/UICommLevelup.h"
#include "ui/testing/AwardScreenTestBase.h"
#include "ui/popups/UICongratObtaining.h"
#include "ui/testing/BareTemplates.h"

namespace {

using Lines = std::vector<std::string>;

/// Area 0 (the bank, the woodshed, the trap building) and area 1 from community level 2
/// (the hospital and the temple fair, 100 diamonds); the woodshed opens a stand-in screen.
class UICommInfoTest : public CommunityTestOf<AwardScreenTestBase> {
protected:
    static constexpr const char* ShedScreen = "Prefabs/UI/Test/Canvas_Shed";
    void SetUp() override {
        CommunityTestOf::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        // BuildMaxLevel pairs a building id with its cap, so 11000|3 caps the bank at 3. Area 1
        // raises the three old caps to 5, 4 and 3 and adds two buildings with caps of 2 and 1.
        CommunityAreaConfig::SetString(
            "ID,Name,Icon,UnlockLevel,PerfabPath,BuildIDList,UnlockRole,BuildMaxLevel,ShopBlessingBag,AwardID,AwardNum\n"
            "int,int,string,int,string,int list,int list,int-int map,int,int,int\n,,,,,,,,,,\n"
            "0,910800,,0,,11000;16000;12000,,11000|3;16000|3;12000|2,0,0,0\n"
            "1,910801,,2,,13000;14000,,11000|5;16000|4;12000|3;13000|2;14000|1,0,101,100\n");
        // Only 16000 has a UIPath, so it is the one building whose shortcut can open a screen.
        // Only 13000 has a description text.
        CommunityBuildConfig::SetString(
            "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
            "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
            "11000,910802,0,,,0,0,,,0\n16000,910803,0,,,0,0," + std::string(ShedScreen) + ",,0\n"
            "12000,910804,0,,,0,0,,,0\n13000,910805,910807,,,1,0,,,0\n14000,910806,0,,,1,0,,,0\n");
        SetLanguages("104,未拥有,,,,,\n106,等级{0},,,,,\n910800,小镇,,,,,\n910801,集市,,,,,\n910802,银行,,,,,\n"
                     "910803,柴房,,,,,\n910804,陷阱,,,,,\n910805,医院,,,,,\n910806,庙会,,,,,\n910807,治疗,,,,,\n");
        CommunityAreaConfig::SetValue();
        CommunityBuildConfig::SetValue();
        LanguageConfig::SetValue();
        SpawnManager& pools = SpawnManager::Instance();
        // The lists take their cells from these pools, so the pools have to exist before a screen
        // opens.
        for (const char* cell : {ElementCommInfoBuild::AssetsName, ElementCommInfoBuildNew::AssetsName,
                                 ElementCommInfoLevelup::AssetsName, ElementCommLevelupRank::AssetsName})
            pools.CreatePool(cell, "UI", 0);
        // Starting from 0 diamonds, the count later equals the award itself.
        ItemManager::Instance().Item().SetItem(101, 0);
        CommunityScreenSlots::Regist();
        UIClassRegistry::Add<OpenedScreen>("", "OpenedScreen");
        OpenedScreen::lines = &events;
        InstallAwardScreens();
        StandInTemplate(ShedScreen);
        UIManager::Instance().RegistFunctionCallFun(ShedScreen, "OpenedScreen");
        // One building for each kind of row: the bank at its cap of 3, the woodshed at 1 below its
        // cap of 3, and the trap building at 0, not owned.
        Record().BuildLevelDic = {{11000, 3}, {16000, 1}, {12000, 0}};
        Record().UnlockArea = {0};
        Community().Install();
    }
    void TearDown() override {
        // The pointer leads to this fixture's event list, so it is cleared before the fixture goes
        // away.
        OpenedScreen::lines = nullptr;
        CommunityTestOf::TearDown();
    }
    template <class S>
    static S* Open(const char* path) {
        // The screen is looked at only after 0.3 seconds of play, when its opening has had time to
        // run. A wrong type gives null, which the tests assert.
        auto* screen = dynamic_cast<S*>(UIManager::Instance().Show(path));
        Play(0.3);
        return screen;
    }
    static bool On(engine::Transform* t) { return t && t->gameObject()->IsActiveSelf(); }
    // Takes Refs and pointers to components; a plain Transform pointer goes to the overload above.
    static bool On(const auto& part) { return part && part->gameObject()->IsActiveSelf(); }
    static std::string TextAt(engine::Transform* root, const std::string& path) {
        engine::Transform* t = root ? root->Find(path) : nullptr;
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        // A missing node gives a text of its own, so a wrong path cannot pass for an empty label.
        return text ? text->text() : "<missing>";
    }
    /// The rows of a list's content, in order.
    static std::vector<engine::Transform*> Rows(RondixVerticalRect* list) {
        std::vector<engine::Transform*> rows;
        engine::Transform* content = list ? list->m_Content.get() : nullptr;
        // Inactive children are left out, since a cell that is hidden but still in the content is
        // not a row.
        for (int i = 0; content && i < content->childCount(); ++i)
            if (content->GetChild(i)->gameObject()->IsActiveSelf()) rows.push_back(content->GetChild(i));
        return rows;
    }
    static int StarsShown(const ExComCommunityInfoBtn& badge, int rank) {
        int n = 0;
        // Each star adds 0 or 1, as the bool converts to int.
        for (const auto& star : badge.rankStars[rank]) n += On(star);
        return n;
    }
};

TEST_F(UICommInfoTest, TheBadgeShowsTheLastAreasGraphicWithAStarPerCappedBuilding) {
    auto* info = Open<UICommInfo>(UICommInfo::Path);
    ASSERT_TRUE(info && info->exCom_CommunityInfoBtn);
    const ExComCommunityInfoBtn& badge = *info->exCom_CommunityInfoBtn;
    ASSERT_EQ(badge.rankStars[1].size(), 8u);
    EXPECT_TRUE(On(badge.recTrans_Img_RankArray[0]));
    // Of the three buildings only the bank, 3 of 3, is at its cap.
    EXPECT_EQ(StarsShown(badge, 0), 1);

    // Against area 1's caps of 5, 4, 3, 2 and 1, the first three buildings are at their caps and
    // the last two are below, which makes three stars.
    Record().BuildLevelDic = {{11000, 5}, {16000, 4}, {12000, 3}, {13000, 1}, {14000, 0}};
    Community().UnlockArea(1);
    // The badge was drawn when the screen opened, so it has to be set again to show the new area.
    info->exCom_CommunityInfoBtn->SetExCom();
    // Exactly one rank graphic may be active, the one whose index is the last area's id.
    for (int i = 0; i < ExComCommunityInfoBtn::RankCount; ++i) EXPECT_EQ(On(badge.recTrans_Img_RankArray[i]), i == 1) << i;
    EXPECT_EQ(StarsShown(badge, 1), 3) << "three of five at their caps";
}

TEST_F(UICommInfoTest, TheInfoScreenShowsTheRankTheCapsAndTheNextArea) {
    auto* info = Open<UICommInfo>(UICommInfo::Path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->text_RankNum->text(), "等级1");
    EXPECT_EQ(info->text_RanTitle->text(), "小镇");
    // The community is at level 1, and area 1 opens at level 2, so it is the area to preview.
    EXPECT_EQ(info->nextCommunityArea->ID, 1);
    EXPECT_TRUE(On(info->recTrans_Buildings));
    const auto built = Rows(info->loop_NewBuildList.get());
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(TextAt(built[0], "Img_BG/Text_Name"), "医院");
    EXPECT_EQ(TextAt(built[0], "Img_BG/Text_Des"), "治疗");
    EXPECT_EQ(TextAt(built[1], "Img_BG/Text_Name"), "庙会");
    EXPECT_EQ(info->area.text_Num->text(), "x100");

    const auto rows = Rows(info->loop_NewLevelupList.get());
    ASSERT_EQ(rows.size(), 3u);
    struct Row {
        std::string name, level;
        bool off, on, button, clickable;
    };
    // At its cap a row is lit and has no button. Below it the button shows, but it can be clicked
    // only for the woodshed: the trap building is not owned yet. The level that falls short is
    // coloured red, hence StrRed around the 1.
    const Row expected[] = {
        {"11000", "3/3", false, true, false, false},
        {"16000", Formula::StrRed("1", true) + "/3", true, false, true, true},
        {"12000", "未拥有", true, false, true, false},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Row& e = expected[i];
        EXPECT_EQ(rows[i]->gameObject()->name(), e.name);
        EXPECT_EQ(TextAt(rows[i], "Text_BuildName/Text_BuildLevel"), e.level);
        EXPECT_EQ(On(rows[i]->Find("_BGOff")), e.off);
        EXPECT_EQ(On(rows[i]->Find("_BGOn")), e.on);
        auto* button = rows[i]->Find("Button_Return")->gameObject()->GetComponent<engine::Button>();
        EXPECT_EQ(On(button), e.button);
        // Checked for the hidden button too, so a capped row is not clickable either.
        EXPECT_EQ(button->interactable(), e.clickable);
    }
    // The shortcut leaves the info screen for the building's own.
    rows[1]->Find("Button_Return")->gameObject()->GetComponent<engine::Button>()->onClick().Invoke();
    Play(0.3);
    EXPECT_FALSE(Showing<UICommInfo>(UICommInfo::Path));
    EXPECT_EQ(Only("opened"), (Lines{"opened Canvas_Shed"}));
}

TEST_F(UICommInfoTest, WithEveryAreaUnlockedTheInfoScreenPreviewsNothingAndLogsNoError) {
    // At level 2 with area 1 unlocked, no area is left for level 3, so OnShow gets no next area.
    Record().CommunityLevel = 2;
    Community().UnlockArea(1);
    auto* info = Open<UICommInfo>(UICommInfo::Path);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->text_RanTitle->text(), "集市");
    EXPECT_EQ(info->nextCommunityArea, nullptr);
    EXPECT_FALSE(On(info->recTrans_Buildings));
    EXPECT_TRUE(Rows(info->loop_NewBuildList.get()).empty());
    // Goes through the whole console, so an error logged while no next area exists fails the test
    // even if the screen looks right.
    for (const auto& line : engine::Console::Lines())
        EXPECT_NE(line.type, engine::LogType::Error) << line.text;
}

TEST_F(UICommInfoTest, TheLevelUpPaysTheAwardOnceAtTheConfirmationAndUnlocksTheAreaWhenItsPopUpEnds) {
    // Area 1 opens at level 2 and is still locked in the record, so the level-up screen has an
    // area to unlock.
    Record().CommunityLevel = 2;
    auto* up = Open<UICommLevelup>(UICommLevelup::Path);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->unlockAreaID, 1);
    EXPECT_EQ(up->area.text_Num->text(), "x100");
    EXPECT_EQ(up->UpLevelBuild, (std::vector<int>{11000, 16000, 12000, 13000})) << "never the temple fair";
    const auto gained = Rows(up->loop_NewLevelupList.get());
    ASSERT_EQ(gained.size(), 4u);
    Lines texts;
    for (auto* row : gained)
        texts.push_back(TextAt(row, "Img_UpArrow/Text_BuildName") + " " + TextAt(row, "Img_UpArrow/Text_BuildLevel"));
    EXPECT_EQ(texts, (Lines{"银行 2", "柴房 3", "陷阱 3", "医院 2"}));
    EXPECT_EQ(Rows(up->loop_NewBuildList.get()).size(), 2u);
    // Showing alone pays nothing, so leaving or restarting here cannot pay twice.
    EXPECT_EQ(Count(101), 0);

    up->OnClickUp();
    up->OnClickUp();  // a second tap during the close
    Play(0.3);
    EXPECT_FALSE(Showing<UICommLevelup>(UICommLevelup::Path));
    auto* popup = Showing<UICongratObtaining>(UICongratObtaining::Path);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Count(101), 100);
    const Lines got = Only("dot GetItem");
    // The two taps must leave a single report of the 100 diamonds; the count above could not show
    // a report sent twice.
    EXPECT_EQ(std::count(got.begin(), got.end(), Dot("GetItem", {101, 100, 54})), 1);
    EXPECT_EQ(Record().UnlockArea, (std::vector<int>{0})) << "unlocked only when the pop-up ends";
    // Closing the award pop-up is what unlocks area 1. The diamonds are counted again afterwards,
    // as the unlock itself must not pay.
    popup->OnClickExit();
    Play(0.3);
    EXPECT_EQ(Record().UnlockArea, (std::vector<int>{0, 1}));
    EXPECT_EQ(Count(101), 100);
}

TEST_F(UICommInfoTest, TheScreensTakeTheirLayersAndMasks) {
    using namespace NuvoFramework::UI::Base;
    auto* info = Open<UICommInfo>(UICommInfo::Path);
    // Raised only after the info screen is open, so that one opens with area 1 still ahead and the
    // level-up screen has it to unlock.
    Record().CommunityLevel = 2;
    auto* up = Open<UICommLevelup>(UICommLevelup::Path);
    ASSERT_TRUE(info && up);
    EXPECT_EQ(info->CurrentUIType().uiNodeType, UINodeTypeEnum::PopUp);
    EXPECT_EQ(info->CurrentUIType().uiShowMode, UIShowModeEnum::Parallel);
    EXPECT_EQ(info->CurrentUIType().uiTransparent, UITransparentEnum::NoPenetratingMiddle);
    EXPECT_EQ(info->Flag(), UIFlag::Normal);
    EXPECT_EQ(up->CurrentUIType().uiNodeType, UINodeTypeEnum::Global);
    EXPECT_EQ(up->CurrentUIType().uiShowMode, UIShowModeEnum::Parallel);
    EXPECT_EQ(up->CurrentUIType().uiTransparent, UITransparentEnum::NoPenetratingBlank);
    EXPECT_EQ(up->Flag(), UIFlag::Fix);
}

TEST_F(UICommInfoTest, TheCellsNoScreenFillsBindTheControlsOfTheirTemplates) {
    SpawnManager& pools = SpawnManager::Instance();
    // SetUp makes pools only for the cells the screens fill, so these three need their own before
    // CreateInstance.
    for (const char* cell : {ElementCommInfoRole::AssetsName, ElementCommInfoRoleNew::AssetsName,
                             ElementCommLevelUpBuild::AssetsName})
        pools.CreatePool(cell, "UI", 0);
    auto role = ElementCommInfoRole::CreateInstance();
    ASSERT_TRUE(role);
    EXPECT_TRUE(role->image_RankBG && role->image_IconRole);
    auto roleNew = ElementCommInfoRoleNew::CreateInstance();
    ASSERT_TRUE(roleNew);
    EXPECT_TRUE(roleNew->image_Rare_Bottom && roleNew->text_Name && roleNew->recTrans_Prefab &&
                roleNew->image_Rare_Left);
    auto build = ElementCommLevelUpBuild::CreateInstance();
    ASSERT_TRUE(build);
    EXPECT_TRUE(build->image_IconRole && build->text_Name);

    // Wraps the rect of the cell just made, since the checks below concern only the id and the
    // callback.
    ExComCommLevelupRank rank(dynamic_cast<engine::UiRect*>(build->linkedTrans()));
    int runs = 0;
    rank.SetExCom(7, [&runs] { ++runs; });
    EXPECT_EQ(rank.id, 7);
    EXPECT_TRUE(rank.callBack);
    // Closing sets the id back to -1 and drops the callback without calling it, so runs stays 0.
    rank.CloseExCom();
    EXPECT_EQ(rank.id, -1);
    EXPECT_FALSE(rank.callBack);
    EXPECT_EQ(runs, 0) << "it keeps the callback and never runs it";
}

}  // namespace
