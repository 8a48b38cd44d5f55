/*
 * Runs the three shop screens through the real UIManager on small sample tables and checks what
 * their cells show, sell and listen to. A test sets the building level, owned levels and coins,
 * opens a screen, lets time run with Play, and then reads the bound cell's widgets or clicks its
 * button. Messages and statistics events gather in the shared `events` list, so a test clears it
 * just before the action whose events it checks. Tests that loop over shops close each screen
 * before the next case.
 */
#include "screens/community/BuildShopScreens.h"

#include <gtest/gtest.h>

#include "data/community/BuffShopTest.h"
#include "data/account/BuffManager.h"
#include "data/battledata/BuffData.h"
#include "screens/community/CommunityScreenTest.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/listview/RondixTemplateSource.h"

namespace {

using Lines = std::vector<std::string>;

// The hospital sells attribute 1 (levels 0 to 2, the step 1 -> 2 needing hospital level
// 2) and attribute 2 (levels 0 and 1); the recycling station and the wish tree their
// sample props and pre-battle buffs (levels 0 to 3, the step from level n needing building
// level n, at 500/1000/2000 coins for props, 100 or free/200/400 for buffs).
class BuildShopScreenTest : public BuffShopTestOf<CommunityScreenTest> {
protected:
    void SetUp() override {
        BuffShopTestOf::SetUp();
        SetLanguages("106,Lv{0},,,,,\n110,{0} at {1},,,,,\n111,Unlock,,,,,\n112,Upgrade,,,,,\n600604,Hospital,,,,,\n"
                     "600601,Recycling,,,,,\n600610,Wish tree,,,,,\n901,Strength,,,,,\n911,Attack {0},,,,,\n160,Short of {0},,,,,\n");
        // The ID joins attribute and level: 1002 is attribute 1 at level 2. Each row prices the
        // step that leaves its level, so 1000 costs 500 to reach level 1 and 1001 costs 1000 to
        // reach level 2. The last row of an attribute has no further step, hence its zero gate and
        // cost.
        Build_Hospital_BuffLevelConfig::SetString(
            "ID,Icon,Name,Des,UnlockLevel,Cost,BuffID,BuffFrom,BuffLevel\nint,string,int,int,int,int,int,int,int\n,,,,,,,,\n"
            "1000,Icon/HospitalBuff1,901,911,1,500,0,0,0\n1001,Icon/HospitalBuff1,901,911,2,1000,3001,3,1\n"
            "1002,Icon/HospitalBuff1,901,911,0,0,3001,3,2\n"
            "2000,Icon/HospitalBuff2,901,911,1,300,0,0,0\n2001,Icon/HospitalBuff2,901,911,0,0,3002,1,1\n");
        // Logs the message's bool as a digit: "msg 164 1" for an opening and "msg 164 0" for a
        // closing.
        MsgManager::Instance().Register(BattleMsg::OpenOrCloseBuildUI, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            events.push_back("msg 164 " + std::to_string(a->Get<bool>(0)));
        }));
    }
    template <class S>
    S* OpenShop() {
        return Open<S>(S::Path);
    }
    // Gives null when the bound script is of another type, so callers assert the result before
    // using it.
    template <class C>
    static C* Cell(RondixRect* list, int row) {
        return dynamic_cast<C*>(RondixTemplateSource::GetBindElementScript(list, row));
    }
    static std::string Toast() {
        return ExComHitMessage::poolActive.empty() ? "" : ExComHitMessage::poolActive.back()->text_Hit->text();
    }
    // The marker keeps a label that was not found apart from one that is merely empty.
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text() : "<missing>"; }
    /// The statistics events, without the currency bookkeeping every change of items sends.
    Lines Dots() const {
        Lines dots;
        for (const auto& line : Only("dot "))
            if (!line.starts_with("dot virtual_currency") && !line.starts_with("dot CurrentItem")) dots.push_back(line);
        return dots;
    }
    // The short play after the close lets the screen finish closing before the next step.
    void CloseShop(const char* path) {
        UIManager::Instance().Close(path, false, false);
        Play(0.3);
    }
};

// Walks attribute 1 through the three exclusive looks of a cell: the price button, the unlock text
// and the top label. Exactly one of them is expected in each case.
TEST_F(BuildShopScreenTest, AHospitalCellShowsItsStepByTheGateTheTopAndTheCoins) {
    struct Case {
        const char* what;
        int building;
        int attrib1;
        std::int64_t coins;
        bool button, gated, top;
        bool enabled;
        std::string title;
        int price;
    };
    // 499 and 500 coins sit on both sides of the first price, so the comparison must accept an
    // exact match. In the gated case the owned level 1 needs hospital level 2 while the building
    // is at 1, and 5000 coins do not help.
    const Case cases[] = {
        {"buyable, short of coins", 1, 0, 499, true, false, false, false, "Unlock", 500},
        {"buyable, exactly the cost", 1, 0, 500, true, false, false, true, "Unlock", 500},
        {"gated by the hospital level", 1, 1, 5000, false, true, false, false, "", 0},
        {"at the top", 3, 2, 5000, false, false, true, false, "", 0},
        {"a raise", 2, 1, 5000, true, false, false, true, "Upgrade", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.building);
        HospitalManager::Instance().Data().BuffIDDic.clear();
        // Level 0 is left as a missing entry, the state of an attribute that was never bought.
        if (c.attrib1 > 0) HospitalManager::Instance().Data().BuffIDDic[1] = c.attrib1;
        Coins(c.coins);
        auto* screen = OpenShop<UIBuild_Hospital>();
        ASSERT_NE(screen, nullptr);
        auto* cell = Cell<ElementBuildHospital_Item>(screen->loop_List.get(), 0);
        ASSERT_NE(cell, nullptr);
        const ExObjCoinBtn& btn = *cell->exObj_CoinBtn;
        EXPECT_EQ(Active(btn.recTrans.get()), c.button);
        EXPECT_EQ(Active(cell->text_UnlockDes.get()), c.gated);
        EXPECT_EQ(Active(cell->recTrans_MaxLabel.get()), c.top);
        // The button is hidden in the gated and top cases, so its texts and enabled state are
        // checked only when it shows.
        if (c.button) {
            EXPECT_EQ(btn.button_self->interactable(), c.enabled);
            EXPECT_EQ(Active(btn.recTrans_red.get()), c.enabled) << "the red mark follows the same coins";
            EXPECT_EQ(TextOf(btn.text_Title), c.title);
            EXPECT_EQ(TextOf(btn.text_Desc), Formula::FormatNumber(c.price));
        }
        if (c.gated) {
            // Text 110, "{0} at {1}", filled with the building's name and the unlock level 2 from
            // row 1001.
            EXPECT_EQ(TextOf(cell->text_UnlockDes), "Hospital at 2");
        }
        EXPECT_EQ(Active(cell->text_Level.get()), c.attrib1 > 0);
        if (c.attrib1 > 0) {
            EXPECT_EQ(TextOf(cell->text_Level), "Lv" + std::to_string(c.attrib1));
        }
        EXPECT_EQ(TextOf(cell->text_Name), "Strength");
        EXPECT_FALSE(Active(cell->recTrans_LevelUpgrad.get()));
        // Passes true where CloseShop passes false. Cells kept from the case before would show a
        // stale level: the third case keeps the building level and changes only the attribute's
        // level and the coins.
        UIManager::Instance().Close(UIBuild_Hospital::Path, true, false);
        Play(0.3);
    }
}

// Clicks the same button twice in each shop, first one coin short and then with the exact price,
// so both the refusal and the sale are seen from the same starting level.
TEST_F(BuildShopScreenTest, APurchaseNeedsTheCostInCoinsAndPaysItForTheNextLevelInEveryShop) {
    struct Case {
        const char* what;
        const char* path;
        int item;
        int cost;
        std::string dot;
        int building;
    };
    const Case cases[] = {
        {"hospital", UIBuild_Hospital::Path, 1, 500, "dot ClinicUpgrade", HospitalManager::ID},
        {"recycling", UIBuild_Recycling::Path, 1, 500, "dot Build_RecuclingPropUp", RecyclingManager::ID},
        {"wish tree", UIBuild_WishTree::Path, 2, 100, "dot Build_WarPreBuffUp", WishTreeManager::ID},
    };
    // The parameter is a std::string, so these comparisons go by text and not by address.
    auto levelOf = [](const std::string& path, int item) {
        if (path == UIBuild_Hospital::Path) return HospitalManager::Instance().AttribLevel(item);
        if (path == UIBuild_Recycling::Path) return RecyclingManager::Instance().PropLevel(item);
        return WishTreeManager::Instance().BuffLevel(item);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(1);
        auto* screen = dynamic_cast<NuvoFramework::HotFix::BaseUI*>(UIManager::Instance().Show(c.path));
        Play(0.3);
        ASSERT_NE(screen, nullptr);
        // Here two pointers are compared. They match because the case took its path from this same
        // constant; an equal text stored elsewhere need not match.
        RondixRect* list = ExComParts::Child<RondixRect>(screen->RootAniTrans(),
                                                         std::string(c.path == UIBuild_WishTree::Path ? "BG/Img_BG" : "BG/BG") + "/List");
        // The wish tree's first buff is free and owned; its second is the one on sale.
        auto* cell = Cell<ElementBuildShopItem>(list, c.path == UIBuild_WishTree::Path ? 1 : 0);
        ASSERT_NE(cell, nullptr);
        const int before = levelOf(c.path, c.item);

        Coins(c.cost - 1);
        // Cleared after the coins are set, so that only events caused by the click are left to
        // check.
        events.clear();
        cell->exObj_CoinBtn->button_self->onClick().Invoke();
        EXPECT_EQ(levelOf(c.path, c.item), before);
        // Item 100 is the coin item that Coins sets.
        EXPECT_EQ(ItemManager::Instance().Item().Item(100), c.cost - 1) << "nothing paid";
        EXPECT_TRUE(Dots().empty());
        EXPECT_FALSE(Toast().empty()) << "the not-enough toast";

        Coins(c.cost);
        events.clear();
        cell->exObj_CoinBtn->button_self->onClick().Invoke();
        EXPECT_EQ(levelOf(c.path, c.item), before + 1);
        EXPECT_EQ(ItemManager::Instance().Item().Item(100), 0);
        const Lines dots = Dots();
        ASSERT_FALSE(dots.empty());
        // The purchase event is expected last among the events left once Dots has dropped the
        // currency lines.
        EXPECT_TRUE(dots.back().starts_with(c.dot)) << dots.back();
        EXPECT_NE(dots.back().find(std::to_string(c.item)), std::string::npos) << dots.back();
        // Comparing the whole list proves that the message was sent exactly once and names this
        // shop's building.
        EXPECT_EQ(Only("msg 162"), (Lines{"msg 162 " + std::to_string(c.building)}));
        // Nothing in the test redraws the cell, so the purchase itself must have refreshed its
        // view.
        EXPECT_EQ(cell->View().level, before + 1) << "the cell shows the new level";
        CloseShop(c.path);
    }
}

// Takes one cell per shop from plenty of coins to too few and back, then disposes it. The red mark
// follows the coins in all three shops, while the button's enabled state follows them only in the
// hospital and the wish tree.
TEST_F(BuildShopScreenTest, EachShopsCellFollowsTheCoinsInItsOwnWayWhileBound) {
    struct Case {
        const char* what;
        const char* path;
        const char* content;
        int row;
        bool coinsSetEnabled;
        bool redPrice;
    };
    const Case cases[] = {
        {"hospital: enabled and red mark", UIBuild_Hospital::Path, "BG/BG", 0, true, false},
        {"recycling: the red mark only, the price red while short", UIBuild_Recycling::Path, "BG/BG", 0, false, true},
        {"wish tree: enabled and red mark, the price red while short", UIBuild_WishTree::Path, "BG/Img_BG", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(1);
        Coins(10000);
        auto* screen = dynamic_cast<NuvoFramework::HotFix::BaseUI*>(UIManager::Instance().Show(c.path));
        Play(0.3);
        ASSERT_NE(screen, nullptr);
        RondixRect* list = ExComParts::Child<RondixRect>(screen->RootAniTrans(), std::string(c.content) + "/List");
        auto* cell = Cell<ElementBuildShopItem>(list, c.row);
        ASSERT_NE(cell, nullptr);
        const ExObjCoinBtn& btn = *cell->exObj_CoinBtn;
        EXPECT_TRUE(Active(btn.recTrans_red.get()));
        EXPECT_TRUE(btn.button_self->interactable());

        Coins(0);
        // Leaves a single coin, below the prices of 500 and 100 on sale here, through the change
        // that the cell listens to.
        ItemManager::Instance().ChangeItem(100, 1, true);
        EXPECT_FALSE(Active(btn.recTrans_red.get()));
        // The recycling button stays enabled while short; a click there is answered by the toast
        // instead.
        EXPECT_EQ(btn.button_self->interactable(), !c.coinsSetEnabled);
        ItemManager::Instance().ChangeItem(100, 20000, true);
        EXPECT_TRUE(Active(btn.recTrans_red.get()));
        EXPECT_TRUE(btn.button_self->interactable());

        Coins(1);
        // Redraws the cell by hand so that its price text is made for one coin.
        cell->UpdateInfo(nullptr);
        // The prices are 500 or 100, so the text equals the bare number unless it is marked red.
        EXPECT_EQ(TextOf(btn.text_Desc) != std::to_string(cell->View().cost), c.redPrice) << TextOf(btn.text_Desc);

        // The mark is already off with one coin, so a cell still listening would switch it on
        // again at the next change.
        cell->Dispose();
        ItemManager::Instance().ChangeItem(100, 20000, true);
        EXPECT_FALSE(Active(btn.recTrans_red.get())) << "no longer listening";
        CloseShop(c.path);
    }
}

// Gives all three shops the same negative effect value, so the minus sign alone tells whether a
// shop strips signs.
TEST_F(BuildShopScreenTest, OnlyTheHospitalAndTheWishTreeTakeThePlusAndMinusOutOfTheEffectText) {
    // Every sold buff's first level text is its life time, made negative here: "-1.5" at level 1.
    for (int buff : {3001, 3003, 3004, 3005})
        BuffManager::Instance().BuffDataDic.item[buff] = BuffData::FromJson(
            data::JsonValue::parse(R"({"BuffID": )" + std::to_string(buff) +
                                   R"(, "IsShowLifeTime": true, "LifeTime": -2, "LifeTimeUpCoefficient": 0.5})"),
            "buff");
    SetLanguages("911,Attack {0},,,,,\n640311,Damage {0},,,,,\n600811,Blessing {0},,,,,\n");
    Build(2);
    // Levels are written straight into the managers' data before any screen opens, so the first
    // build of the cells reads them.
    HospitalManager::Instance().Data().BuffIDDic[1] = 2;  // buff level 2, read at 1
    RecyclingManager::Instance().Data().PropLevelDic[1] = 1;
    WishTreeManager::Instance().Data().PreWarBuffLevelDic[1] = 2;  // buff level 1
    struct Case {
        const char* path;
        const char* content;
        std::string shown;
    };
    const Case cases[] = {
        {UIBuild_Hospital::Path, "BG/BG", "Attack 1.5"},
        {UIBuild_Recycling::Path, "BG/BG", "Damage -1.5"},
        {UIBuild_WishTree::Path, "BG/Img_BG", "Blessing 1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto* screen = dynamic_cast<NuvoFramework::HotFix::BaseUI*>(UIManager::Instance().Show(c.path));
        Play(0.3);
        ASSERT_NE(screen, nullptr);
        RondixRect* list = ExComParts::Child<RondixRect>(screen->RootAniTrans(), std::string(c.content) + "/List");
        auto* cell = Cell<ElementBuildShopItem>(list, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(TextOf(cell->text_LevelDetail), c.shown);
        CloseShop(c.path);
    }
}

// Changes owned levels while a screen is closed, then reopens it to see whether its cells were
// rebuilt. The hospital, with RebuildEveryShow false, must still show the old level, while the
// other two must show the new one.
TEST_F(BuildShopScreenTest, TheHospitalKeepsItsCellsUntilTheBuildingRisesWhileTheOtherShopsRebuildOnEveryShow) {
    Build(1);
    Coins(10000);
    auto* hospital = OpenShop<UIBuild_Hospital>();
    ASSERT_NE(hospital, nullptr);
    // Returns -1 when no cell is bound, so a missing cell cannot pass for level 0.
    auto levelShown = [](RondixRect* list) {
        auto* cell = Cell<ElementBuildShopItem>(list, 0);
        return cell ? cell->View().level : -1;
    };
    EXPECT_EQ(levelShown(hospital->loop_List.get()), 0);
    CloseShop(UIBuild_Hospital::Path);
    HospitalManager::Instance().Data().BuffIDDic[1] = 1;  // behind the cells' back
    hospital = OpenShop<UIBuild_Hospital>();
    EXPECT_EQ(levelShown(hospital->loop_List.get()), 0) << "kept from the first show";

    ItemManager::Instance().Item().SetItem(ItemIds::Wood, 1000);
    // Presses until the building reaches level 2, three times at most, with time after each press
    // for it to take effect. The bound keeps a level-up that never comes from looping forever.
    for (int press = 0; press < 3 && HospitalManager::Instance().Level() == 1; ++press) {
        hospital->levelupSection->moneyBtn->button_self->onClick().Invoke();
        Play(2);
    }
    // Without the rise the next check would say nothing about rebuilding, so the test stops here.
    ASSERT_EQ(HospitalManager::Instance().Level(), 2);
    // The screen stayed open throughout, so the rise itself rebuilt the cells and brought in the
    // level written earlier.
    EXPECT_EQ(levelShown(hospital->loop_List.get()), 1) << "rebuilt after the rise";
    CloseShop(UIBuild_Hospital::Path);

    auto* station = OpenShop<UIBuild_Recycling>();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(levelShown(station->loop_List.get()), 0);
    EXPECT_EQ(station->loop_List->totalCount, 2) << "one cell per prop";
    CloseShop(UIBuild_Recycling::Path);
    RecyclingManager::Instance().Data().PropLevelDic[1] = 2;
    station = OpenShop<UIBuild_Recycling>();
    EXPECT_EQ(levelShown(station->loop_List.get()), 2);
    CloseShop(UIBuild_Recycling::Path);

    auto* tree = OpenShop<UIBuild_WishTree>();
    ASSERT_NE(tree, nullptr);
    // The first buff costs nothing and is owned at level 1 without a purchase.
    EXPECT_EQ(levelShown(tree->loop_List.get()), 1) << "the free buff";
    CloseShop(UIBuild_WishTree::Path);
    // Level 3 is the top of the sample buffs, so the reopened cell must also change to its top
    // label.
    WishTreeManager::Instance().Data().PreWarBuffLevelDic[1] = 3;
    tree = OpenShop<UIBuild_WishTree>();
    EXPECT_EQ(levelShown(tree->loop_List.get()), 3);
    auto* top = Cell<ElementBuildShopItem>(tree->loop_List.get(), 0);
    EXPECT_TRUE(Active(top->recTrans_MaxLabel.get())) << "at MaxLevel";
}

// Opens each screen and leaves it by its own return button, not by UIManager, since the pair of
// closing messages belongs to that route.
TEST_F(BuildShopScreenTest, AShopScreenTellsTheSceneWhenItOpensAndTheReturnTellsItTwiceWhenItCloses) {
    Build(1);
    for (const char* path : {UIBuild_Hospital::Path, UIBuild_Recycling::Path, UIBuild_WishTree::Path}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(UIManager::Instance().IsRegisteredScreen(path));
        events.clear();
        auto* screen = dynamic_cast<NuvoFramework::HotFix::BaseUI*>(UIManager::Instance().Show(path));
        Play(0.3);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(Only("msg 164"), (Lines{"msg 164 1"}));
        // One side is made a std::string so that the texts are compared.
        const std::string content = path == std::string(UIBuild_WishTree::Path) ? "BG/Img_BG" : "BG/BG";
        auto* back = ExComParts::Child<engine::Button>(screen->RootAniTrans(), content + "/Button_Return");
        ASSERT_NE(back, nullptr);
        back->onClick().Invoke();
        Play(0.5);
        EXPECT_FALSE(screen->IsShowing());
        // The return hides the screen but keeps the same object registered, ready for the next
        // show.
        EXPECT_EQ(UIManager::Instance().GetUIByName(path), screen) << "kept";
        // The list still holds the opening message, as it was not cleared between the two steps.
        EXPECT_EQ(Only("msg 164"), (Lines{"msg 164 1", "msg 164 0", "msg 164 0"}));
    }
}

}  // namespace
