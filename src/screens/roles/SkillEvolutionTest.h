#pragma once
#include <functional>
#include <string>
#include <vector>

#include "config/CharacterSkillEvolutionConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/SkillBaseConfig.h"
#include "data/account/GuideManager.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Template.h"
#include "framework/Formula.h"
#include "screens/roles/RolesScreenTest.h"
#include "screens/roles/UISkillEvolution.h"
#include "screens/roles/UISkillEvolutionInfo.h"
#include "ui/core/UIClassRegistry.h"

/// Writes down what the shop pop-up was asked to show.
class ShopPopupProbe : public NuvoFramework::HotFix::BaseUI {
public:
    // Static, so it outlives the screen and the test; without the clearing in SetUp, requests of
    // an earlier test would be counted again.
    static inline std::vector<NuvoFramework::UI::Base::ShowArgs> shown;
    static int RegistSystem(const std::string& className) {
        // Binds the shop's path to this class, so that a screen opening the shop lands in OnShow
        // below.
        UIManager::Instance().RegistFunctionCallFun(UISkillEvolution::ShopPopupPath, className);
        return 1;
    }
    void FindMember() override {}
    void OnAwake() override {}
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override { shown.push_back(args); }
};

/// Role 1006 evolves through nine levels: level k opens at role level 10 (k - 1) (level 1
/// at 1) and costs 5k of item 105; levels 5 and 9 bring new skills (2007, then 2005; the
/// others keep 2006); the attack ratio is 5 at level 1 and 10 (k - 1) after.
class SkillEvolutionTest : public RolesScreenTest {
protected:
    static constexpr int Material = 105;

    void SetUp() override {
        RolesScreenTest::SetUp();
        std::string rows = "h\nh\nh\n";
        for (int k = 1; k <= 9; ++k) {
            // Levels 1 to 4 carry 2006, levels 5 to 8 carry 2007 and level 9 carries 2005.
            const int skill = k < 5 ? 2006 : k < 9 ? 2007 : 2005;
            // Level 5 gives "605,1006,5,2,2007,40,1,40,0,105,25": id, role, level, kind, skill,
            // role level, new-skill mark, attack ratio, a fixed 0, material and cost.
            rows += std::to_string(600 + k) + ",1006," + std::to_string(k) + "," + std::to_string(k % 3) + "," +
                    std::to_string(skill) + "," + std::to_string(k == 1 ? 1 : 10 * (k - 1)) + "," +
                    (k == 5 || k == 9 ? "1" : "0") + "," + std::to_string(k == 1 ? 5 : 10 * (k - 1)) + ",0," +
                    std::to_string(Material) + "," + std::to_string(5 * k) + "\n";
        }
        CharacterSkillEvolutionConfig::SetString(rows);
        CharacterSkillEvolutionConfig::SetValue();
        ItemManager::Instance().SwitchToCloudData();
        ShopPopupProbe::shown.clear();
        // The probe needs something to be shown on, so a bare canvas with one child is placed
        // under the shop's path.
        engine::AssetTestHooks::Add(UISkillEvolution::ShopPopupPath,
                                    engine::Template::FromJson("Canvas_BuyPopupToShop", R"({"name": "Canvas_BuyPopupToShop",
                                        "components": [{"type": "Canvas"}], "children": [{"name": "Container_Anim"}]})"));
        UIClassRegistry::Add<ShopPopupProbe>("Test", "ShopPopupProbe");
        ShopPopupProbe::RegistSystem("Test.ShopPopupProbe");
    }
    // Sets the live role entry directly, without cost or notification, so a screen that is already
    // open does not learn of it from here.
    static RoleInfo& At(int level, int evolution) {
        RoleInfo& role = Own(1006);
        role.roleLevel = level;
        role.SkillEvolutionLevel = evolution;
        return role;
    }
    // Replaces the amount rather than adding to it.
    static void Hold(std::int64_t n) { ItemManager::Instance().Item().SetItem(Material, n); }
    static std::int64_t Held() { return ItemManager::Instance().Item().Item(Material); }
    UISkillEvolution* OpenTree() { return Open<UISkillEvolution>(UISkillEvolution::Path, {1006}); }
    static bool Grey(const UISkillEvolution::Node& node) { return ScreenTestBase::Grey(node.icon.get()); }
    template <class P>
    P* OpenInfo(int level, std::vector<int>* results) {
        // The callback is wrapped in std::function because the arguments keep their exact type,
        // and a bare lambda would be stored as its own. It holds a plain pointer, so the vector
        // must outlive any call of it.
        return Open<P>(P::Path, {1006, level, std::function<void(int)>([results](int r) { results->push_back(r); })});
    }
};
