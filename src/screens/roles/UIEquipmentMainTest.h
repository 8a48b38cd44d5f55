/*
 * Sets up what the equipment screen's tests run on: text, rune and item tables built in code, one
 * equipment row rewritten in place, and an owned role. SetUp has to finish before a screen opens,
 * because the screen's texts, locks and counts come from this data. The static helpers then work
 * from both ends: some reach the role and the rune store directly, others press buttons or turn
 * what is visible into values that a test can compare.
 */
#pragma once
#include <cmath>
#include <string>

#include "config/CharacterEquipmentConfig.h"
#include "config/ItemConfig.h"
#include "config/RuneConfig.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "resources/SpawnManager.h"
#include "screens/roles/ElementRune_Rank.h"
#include "screens/roles/RolesScreenTest.h"
#include "screens/roles/UIEquipmentMain.h"
#include "ui/ColorText.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/popups/UIMessageBox.h"

/// Role 1004 at level 15 wears equipment 501 with slots opening at 1, 1, 20, 30, 40 and 50.
/// Runes lie in four chains of five ranks, type t at ids 5t - 4 to 5t (the face is 5t);
/// rank r needs 3 of the rank below (the first none), and rune n stands for item 4000 + n.
class UIEquipmentMainTest : public RolesScreenTest {
protected:
    void SetUp() override {
        RolesScreenTest::SetUp();
        // Row ids match the text constants of UIEquipmentMain, and {0} and {1} mark where
        // arguments go.
        SetLanguages("105,{0}级,,,,,\n106,等级{0},,,,,\n511002,符文,,,,,\n511015,{0}个{1}品质,,,,,\n"
                     "511030,不足,,,,,\n511031,最高,,,,,\n511039,{0}品,,,,,\n511088,通关{0},,,,,\n"
                     "511090,{0}级开启,,,,,\n514001,攻击,,,,,\n514002,攻速,,,,,\n514003,暴击,,,,,\n514004,暴伤,,,,,\n"
                     "700,名,,,,,\n701,型,,,,,\n");
        std::string runes = "h\nh\nh\n";
        std::string items =
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\nint,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n100,700,700,coin,0,1,0,0,1\n";
        for (int t = 1; t <= 4; ++t)
            for (int r = 1; r <= 5; ++r) {
                // Type 3, rank 2 gives 5 * 2 + 2 = 12, which stands for item 4012.
                const int id = 5 * (t - 1) + r;
                // Rank r adds r % of its own type.
                std::string ratio;
                // One share per type, split by semicolons: t = 3, r = 2 gives 0;0;0.02;0. The 0.0
                // prefix leaves room for one digit, so r has to stay below 10.
                for (int k = 1; k <= 4; ++k) ratio += (k > 1 ? ";" : "") + std::string(k == t ? "0.0" + std::to_string(r) : "0");
                runes += std::to_string(id) + ",700," + std::to_string(t) + ",701," + std::to_string(4000 + id) + "," +
                         std::to_string(r) + "," + std::to_string(r) + "," + ratio + "," + (r == 1 ? "0" : "3") + "\n";
                items += std::to_string(4000 + id) + ",700,700,rune,2,1," + std::to_string(id) + ",0,1\n";
            }
        RuneConfig::SetString(runes);
        RuneConfig::SetValue();
        ItemConfig::SetString(items);
        ItemConfig::SetValue();
        // The row is changed in place, and a test may change it again; assigning the fields here
        // starts the next test from known values.
        CharacterEquipmentConfig& equip = *CharacterEquipmentConfig::GetConfigByID(501);
        equip.UnlockRoleLevel = 1;
        // Level 15 leaves slots 0 and 1 open and slots 2 to 5 locked.
        equip.UnlockSlotRoleLevel = {1, 1, 20, 30, 40, 50};
        equip.UnlockEntryRoleLevel = {1, 10, 20, 30};
        // Pairs of quality|count: 3|2 asks for two runes of quality 3, and 0|0 asks for none.
        equip.UnlockEntryRuneNeed = {"0|0", "2|1", "3|2", "5|4"};
        equip.EntryDesc = {700, 700, 700, 700};
        equip.Name = 700;
        equip.TypeName = 701;
        ItemManager::Instance().SwitchToCloudData();
        SpawnManager::Instance().Install();
        SpawnManager::Instance().CreatePool(ElementRune_Rank::AssetsName, "UI", 0);
        Own(1004).roleLevel = 15;
    }
    static RoleInfo& Role() { return *CharacterManager::Instance().GetRoleInfo(1004); }
    static void Hold(int rune, std::int64_t count) { ItemManager::Instance().Item().SetItem(4000 + rune, count); }
    static std::int64_t Held(int rune) { return ItemManager::Instance().Item().Item(4000 + rune); }
    UIEquipmentMain* OpenScreen() { return Open<UIEquipmentMain>(UIEquipmentMain::Path, {1004}); }
    // type must be 1 to 4; 0 would wrap round in the cast and index far outside the array.
    static UIEquipmentMain::Section& Sec(UIEquipmentMain* ui, int type) { return ui->sections[static_cast<std::size_t>(type - 1)]; }
    // A null button or a refused press fails the test, but ASSERT_TRUE returns from this helper
    // alone, so the caller's next lines still run.
    static void Click(engine::Button* b) { ASSERT_TRUE(b && b->Press()); }
    /// The open view: "entries" or "bag", with the sections open as their types.
    static std::string View(UIEquipmentMain* ui) {
        // Both views visible at once would read entriesbag, so a match with one name also proves
        // the other view hidden.
        std::string v = Shown(ui->recTrans_Entries.get()) ? "entries" : "";
        if (Shown(ui->recTrans_RuneBag.get())) {
            v += "bag";
            // An open section is known by its arrow, flipped to a negative y scale; types 1 and 3
            // open give "bag 1 3".
            for (int t = 1; t <= 4; ++t)
                if (Sec(ui, t).arrow->localScale().y < 0) v += " " + std::to_string(t);
        }
        return v;
    }
    // row counts from 0 in the order of runeByTypes. A null or differently typed script comes back
    // as null.
    static ElementRune_Rank* Cell(UIEquipmentMain* ui, int type, int row) {
        return dynamic_cast<ElementRune_Rank*>(RondixTemplateSource::GetBindElementScript(Sec(ui, type).list.get(), row));
    }
    // Alpha is not compared.
    static bool Coloured(const engine::Text* text, engine::Color c) {
        const engine::Color t = text->color();
        return std::abs(t.r - c.r) < 0.01f && std::abs(t.g - c.g) < 0.01f && std::abs(t.b - c.b) < 0.01f;
    }
    // The parse result is dereferenced unchecked, so the constant must stay a colour that
    // ParseHtml accepts.
    static engine::Color MergeColor() { return *ColorText::ParseHtml(UIEquipmentMain::MergeColor); }
};
