/*
 * Covers the item icon and the info panel it opens, using small config tables in which the rows
 * refer to one another. The first test checks which look each kind of id gets, the second what the
 * panel says about it, and the third how a tap is allowed and where the panel is then placed. The
 * panel is a static singleton, so Info may be used only after something has been shown.
 */
#include "ui/widgets/ExComItemIcon.h"

#include <gtest/gtest.h>

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "config/PlayerQualityConfig.h"
#include "config/RuneConfig.h"
#include "ui/widgets/ExComItemInfo.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

class ItemIconTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        SetLanguages("1,金币,,,,,\n2,金币说明,,,,,\n3,碎片,,,,,\n4,角色,,,,,\n5,符文,,,,,\n6,攻击,,,,,\n"
                     "7,宝箱,,,,,\n8,内含:,,,,,\n9,小箱,,,,,\n");
        // One item for each type the icon draws here: 100 is type 0, 2001 type 1, 9001 type 5 and
        // 4001 type 2. Arg1 of 4001 leads to rune 401 below.
        ItemConfig::SetString("ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
                              "int,int,int,string,int,int,int,int,int\n,,,,,,,,\n"
                              "100,1,2,a,0,1,0,0,1\n2001,3,0,a,1,2,1001,0,1\n9001,4,0,a,5,3,1001,0,1\n"
                              "4001,5,0,a,2,1,401,0,1\n");
        // Each quality has its own colour, so a tint shows which row was used: 2 is red for item
        // 2001 and 3 is blue for item 9001.
        PlayerQualityConfig::SetString("ID,Name,Color1,Color2,FrameBG,GemPrice\nint,int,string,string,string,int\n"
                                       ",,,,,\n1,0,FFFFFF,,,0\n2,0,FF0000,,,0\n3,0,0000FF,,,0\n");
        // Rune 401 has Type 3, so its bonus is the third ratio, 0.25. The four ratios differ, so
        // reading the wrong position would change the text.
        RuneConfig::SetString("ID,Name,Type,TypeName,ItemID,Quality,AddLevel,AddAttrRatio,EvolutionRuneNeed\n"
                              "int,int,int,int,int,int,int,float list,int\n,,,,,,,,\n"
                              "401,5,3,6,4001,2,1,0.1;0.2;0.25;0.3,0\n");
        // Group 50001 holds item 100, group 50002 and item 4001, in that order; 50002 holds 2001
        // and 9001. The nested group sits in the middle to show that its items are listed in its
        // place.
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            ",,,,,,,,,,,,\n"
            "50001,7,8,d,100;50002;4001,1;1;1,,0,4,,,,0\n50002,9,0,d,2001;9001,1;1,,0,4,,,,0\n");
        InstallScreens();
        icon = ExComItemIcon::CreateInstance();
        ASSERT_TRUE(icon);
    }
    static bool On(const auto& part) { return part && part->gameObject()->IsActiveSelf(); }
    // Joins the names of all visible looks with "+", so a look left over from the previous item
    // gives text such as "frag+role" and fails the comparison.
    std::string Looks() const {
        std::string s;
        for (auto [name, on] : {std::pair{"frag", On(icon->recTrans_Frag)}, {"role", On(icon->recTrans_Role)},
                                {"drop", On(icon->image_Drop)}, {"plain", On(icon->image_MoneyIcon)}})
            if (on) s += std::string(s.empty() ? "" : "+") + name;
        return s;
    }
    static ExComItemInfo& Info() { return *ExComItemInfo::s_instance; }
    // Invokes the click event directly, without going through the button's own press handling.
    void Tap() { icon->button_Hitzone->onClick().Invoke(); }

    std::unique_ptr<ExComItemIcon> icon;
};

TEST_F(ItemIconTest, EachKindShowsItsOwnLook) {
    struct Case {
        int id;
        const char* looks;
    };
    // One icon is reused for all the kinds, so each step also checks that the look before it was
    // hidden.
    for (Case c : {Case{100, "plain"}, Case{9001, "role"}, Case{2001, "frag"}, Case{4001, "plain"}, Case{50001, "drop"}}) {
        SCOPED_TRACE(c.id);
        icon->SetExCom(c.id);
        EXPECT_EQ(Looks(), c.looks);
        EXPECT_EQ(icon->_id, c.id);
        EXPECT_FALSE(On(icon->button_Hitzone)) << "no tap area unless asked";
    }
    // The fragment came after the role: its background has the fragment's quality colour.
    icon->SetExCom(9001);
    EXPECT_EQ(icon->image_RoleQuality->color(), (engine::Color{0, 0, 1, 1}));
    icon->SetExCom(2001);
    EXPECT_EQ(icon->image_Bg->color(), (engine::Color{1, 0, 0, 1}));
    icon->CloseExCom();
    EXPECT_EQ(icon->_id, -1);
}

TEST_F(ItemIconTest, InfoTellsNameAndDescriptionByKind) {
    struct Case {
        int id;
        const char* name;
        const char* desc;
    };
    // The rune's name is 符文 plus its quality 2, and 0.25 * 100 prints as 25.00. The drop text
    // lists the contents of 50002 but not its own name, 小箱.
    for (Case c : {Case{100, "金币", "金币说明"}, Case{4001, "符文2", "攻击+25.00%"},
                   Case{50001, "宝箱", "内含:金币,碎片,角色,符文2"}}) {
        SCOPED_TRACE(c.id);
        ExComItemInfo::ShowItemInfo(c.id, {});
        EXPECT_EQ(Info().text_Name->text(), c.name);
        EXPECT_EQ(Info().text_Desc->text(), c.desc);
        EXPECT_EQ(engine::UiRect::Ensure(Info().image_Icon->gameObject())->sizeOffset().x, 120.0f)
            << "the authored width";
    }
    EXPECT_EQ(Info().recTrans->parent(), UIManager::Instance().TransGlobal.get());
    // Closing hides the panel and keeps the instance; DestroyItemInfo is what removes it.
    Info().button_Close->onClick().Invoke();
    EXPECT_FALSE(Info().recTrans->gameObject()->IsActiveSelf());
    ExComItemInfo::DestroyItemInfo();
    EXPECT_FALSE(ExComItemInfo::s_instance);
}

TEST_F(ItemIconTest, ATapOpensTheInfoAwayFromTheCentre) {
    bool allow = false;
    icon->recTrans->SetParent(UIManager::Instance().TransGlobal.get(), false);
    // The callback holds allow by reference, so changing the variable later changes the answer
    // without another SetExCom.
    icon->SetExCom(100, [&] { return allow; }, true);
    ASSERT_TRUE(On(icon->button_Hitzone));
    Tap();
    EXPECT_FALSE(ExComItemInfo::s_instance) << "the host said no";

    allow = true;
    engine::Vector3 centre = UIManager::Instance().TransGlobal->position();
    struct Case {
        float dx, dy;
        engine::Vector2 pivot;
        float arrowY;
    };
    // An icon right of and below the centre takes corner {1, 0}: the panel's bottom right corner
    // sits on the icon and the panel extends left and up. The second case is the mirror image,
    // with corner {0, 1} and the arrow's y scale at 1.
    for (Case c : {Case{200, -200, {1, 0}, -1}, Case{-200, 200, {0, 1}, 1}}) {
        icon->recTrans->SetPosition({centre.x + c.dx, centre.y + c.dy, centre.z});
        Tap();
        EXPECT_EQ(Info().recTrans->pivot(), c.pivot);
        EXPECT_EQ(Info().recTrans->anchorMin(), c.pivot);
        EXPECT_EQ(Info().recTrans_Icon_Arrow->anchorMax(), c.pivot);
        EXPECT_EQ(Info().recTrans_Icon_Arrow->localScale().y, c.arrowY);
        EXPECT_TRUE(Info().recTrans->gameObject()->IsActiveSelf());
    }
}

}  // namespace
