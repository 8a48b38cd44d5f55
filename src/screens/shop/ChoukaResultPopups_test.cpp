/*
 * Tests the two result pop-ups and their cell against sample items, with the screens installed by
 * the award fixture. Most checks open a pop-up by path with a list of blocks and read the cells'
 * texts and flags. A handler registered in SetUp counts the blessing bag broadcasts, which tells
 * the single-result pop-up apart from the five-cell one.
 */
#include "screens/shop/ChoukaResultPopups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/shop/ShopScreenSlots.h"
#include "ui/testing/AwardScreenTestBase.h"
#include "ui/widgets/ExComParts.h"

namespace {

// Sample data: fragment 2001 is role 1001's (quality 1), 2002 role 1002's (quality 2),
// 101 the diamonds.
class ChoukaResultPopupsTest : public AwardScreenTestBase {
protected:
    void SetUp() override {
        AwardScreenTestBase::SetUp();
        SetLanguages(Everywhere("700101", "Fu") + Everywhere("700102", "Mei") + Everywhere("610101", "Diamond"));
        ShopScreenSlots::Regist();
        InstallAwardScreens();
        // Registered before a test opens its pop-up, so bagRedraws counts from zero for each test.
        MsgManager::Instance().Register(BattleMsg::UpdataShopBlesingBagPro,
                                        MsgManager::MsgDelegate::Make([this](MsgArgs*) { ++bagRedraws; }));
    }
    /// A language row with `text` in every language.
    static std::string Everywhere(const std::string& id, const std::string& text) {
        // Everywhere("700101", "Fu") gives the id followed by six copies of the text, so the
        // expected names do not depend on the language in use.
        std::string row = id;
        for (int i = 0; i < 6; ++i) row += "," + text;
        return row + "\n";
    }
    static bool LoggedWarning(const std::string& text) {
        // Searches the whole console for the text as a substring, and counts a line only if it was
        // logged as a warning.
        for (const auto& line : engine::Console::Lines())
            if (line.type == engine::LogType::Warning && line.text.find(text) != std::string::npos) return true;
        return false;
    }
    // Reads the cell's own active flag, which is what OnShow switches, and not whether its parents
    // are active.
    static bool Shown(const ExComChoukaFrag& cell) { return cell.recTrans->gameObject()->IsActiveSelf(); }
    int bagRedraws = 0;
};

TEST_F(ChoukaResultPopupsTest, EachBlockFillsItsCellAndOnlyAFragmentNeverHeldIsNew) {
    // The entry stays in the store with a count of 0, which is why the first case below expects no
    // new mark.
    ItemManager::Instance().Item().SetItem(2001, 0);  // held once, spent since
    auto* popup = Show<UIChoukaPopup>(UIChoukaPopup::Path,
                                      {ChoukaResultPopup::Blocks{{2001, 5, 0}, {2002, 3, 1}, {101, 1200, 2}}});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->cells.size(), 5u);
    struct Case {
        std::string name, num;
        bool isNew, light;
    };
    // The diamonds row covers two further rules: 1200 is shown shortened as "1.2K", and an item
    // that is not a fragment has its light off.
    const std::vector<Case> cases{
        {"Fu", "5", false, true}, {"Mei", "3", true, true}, {"Diamond", "1.2K", false, false}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ExComChoukaFrag& cell = *popup->cells[i];
        EXPECT_TRUE(Shown(cell)) << i;
        EXPECT_EQ(cell.text_Name->text(), cases[i].name) << i;
        EXPECT_EQ(cell.text_Num->text(), cases[i].num) << i;
        EXPECT_EQ(cell.image_New->enabled(), cases[i].isNew) << i;
        EXPECT_EQ(cell.image_QuideLight->enabled(), cases[i].light) << i;
    }
    EXPECT_FALSE(Shown(*popup->cells[3]));
    EXPECT_FALSE(Shown(*popup->cells[4]));

    // Shown again with fewer, the cells left over hide.
    UIManager::Instance().Close(UIChoukaPopup::Path, false, false);
    // One block now: cell 0 is refilled, and cell 1, which showed "Mei" a moment ago, must be
    // hidden.
    popup = Show<UIChoukaPopup>(UIChoukaPopup::Path, {ChoukaResultPopup::Blocks{{2002, 1, 0}}});
    EXPECT_TRUE(Shown(*popup->cells[0]));
    EXPECT_FALSE(Shown(*popup->cells[1]));
    popup->button_Return->Press();
    Play(0.5);
    EXPECT_EQ(Showing<UIChoukaPopup>(UIChoukaPopup::Path), nullptr);
    EXPECT_EQ(bagRedraws, 0);
}

TEST_F(ChoukaResultPopupsTest, TheSingleResultShowsTheFirstBlockAndRedrawsTheBlessingBagWhenItCloses) {
    // Two blocks go to a pop-up with one cell. The first, "Mei", must win, and the second is
    // dropped.
    auto* popup = Show<UIDanchouPopup>(UIDanchouPopup::Path, {ChoukaResultPopup::Blocks{{2002, 3, 0}, {2001, 5, 1}}});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->cells.size(), 1u);
    EXPECT_EQ(popup->cells[0]->text_Name->text(), "Mei");
    popup->button_Return->Press();
    Play(0.5);
    EXPECT_EQ(Showing<UIDanchouPopup>(UIDanchouPopup::Path), nullptr);
    EXPECT_EQ(bagRedraws, 1);

    // Opened with no arguments at all, the block list comes out empty and the lone cell hides.
    popup = Show<UIDanchouPopup>(UIDanchouPopup::Path);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(Shown(*popup->cells[0])) << "nothing to show without results";
}

TEST_F(ChoukaResultPopupsTest, ARareRolesFragmentWearsTheTemplatesIconMaterialAndTheRestNone) {
    engine::SceneObject* instance = RsLoadManager::Instance().Get(ExComChoukaFrag::AssetsName);
    ASSERT_NE(instance, nullptr);
    engine::Material* rare = engine::Material::Create(nullptr);
    engine::Image* icon = ExComParts::Child<engine::Image>(instance->transform(), "Content/Open/Image_FragIcon");
    ASSERT_NE(icon, nullptr);
    // The material has to be on the icon before the cell is built on this instance, because the
    // cell takes its rare material from the template.
    icon->SetMaterial(rare);
    ExComChoukaFrag cell(engine::UiRect::Ensure(instance));
    struct Case {
        int id;
        bool rare;
    };
    // The rare fragment comes again at the end, after two blocks that cleared the material, to
    // prove that the cell kept it and can put it back.
    for (const Case& c : {Case{2002, true}, Case{2001, false}, Case{101, false}, Case{2002, true}}) {
        cell.SetExCom({c.id, 1, 0}, false, nullptr);
        EXPECT_EQ(cell.image_FragIcon->material(), c.rare ? rare : nullptr) << c.id;
        EXPECT_EQ(cell.image_Quide->material(), c.rare ? rare : nullptr) << c.id;
    }
}

TEST_F(ChoukaResultPopupsTest, MoreResultsThanCellsShowTheFirstFiveAndAreLogged) {
    ChoukaResultPopup::Blocks six(6, DropBlock(2001, 1, 0));
    // The sixth block differs from the others, so if it took the place of one of the first five, a
    // cell would read "Mei" instead of "Fu".
    six[5] = DropBlock(2002, 9, 5);
    auto* popup = Show<UIChoukaPopup>(UIChoukaPopup::Path, {six});
    ASSERT_NE(popup, nullptr);
    for (const auto& cell : popup->cells) EXPECT_EQ(cell->text_Name->text(), "Fu");
    EXPECT_TRUE(LoggedWarning("Prefabs/UI/Shop/Canvas_ChoukaPopup: 6 results, only 5 shown"));
}

}  // namespace
