/*
 * Checks the grow pack manager's unlock rules, expiry watch, list order and triggers against small
 * tables written as strings, a clock set by hand and the real purchase, item, stage and role
 * managers. The rule test calls the unlock predicate directly and never installs the manager. The
 * other tests write a table first, then install and step one frame, because the pack list is built
 * from the table in that frame. From there they move the clock, the stage or the purchase records
 * and read two results: the map of offer ends and the count of raised events.
 */
#include "data/offers/GrowPackManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/GrowPacksConfig.h"
#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/roles/RoleGrowthTest.h"
#include "data/progression/MainLevelManager.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/ZarnetConfig.h"

namespace {

// The game clock's start in each test. Expected ends are offsets from it, so a life time of 3600
// unlocked at the start must end at T + 3600.
constexpr std::int64_t T = 1'700'000'000;

/// One table row: id, role, life time, product, rules, extra rules, type, exclusion group, active.
std::string Row(int id, int role, int life, int product, const char* rule, const char* extra, int type, int group = 0,
                int active = 1) {
    // Commas split the columns, so a rule list uses ; between its entries and | inside a pair. The
    // last four columns are the same for all rows: priority 1, discount 0.5, description 0 and an
    // empty image.
    return std::to_string(id) + "," + std::to_string(role) + "," + std::to_string(life) + "," + std::to_string(product) +
           "," + rule + "," + extra + "," + std::to_string(type) + "," + std::to_string(group) + "," +
           std::to_string(active) + ",1,0.5,0,\n";
}

// Products 2001 to 2006 sell grow packs, each once.
class GrowPackManagerTest : public engine::testing::EngineTest {
protected:
    // Four entries, so the rule counts, and a stage far above the ones used here, so the unlock
    // pass never starts such a row. Its offer exists only if a test writes the end itself.
    static constexpr const char* Never = "999999;0;0;0";

    void SetUp() override {
        EngineTest::SetUp();
        PrepareRoleData();
        TimeTools::SetDateTimeStart(T);
        std::string products;
        for (int id = 2001; id <= 2006; ++id)
            products += std::to_string(id) + ",pack." + std::to_string(id) + ",,ios." + std::to_string(id) +
                        ",3,1,0,101|10,,,x,1,0.99,0,0\n";
        IapConfig::SetString(IapConfigTable(products));
        // The managers need their records before anything below runs: Stage and the tests write
        // straight through LocalData.
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{
                 &IapManager::Instance(), &ItemManager::Instance(), &MainLevelManager::Instance(),
                 &CharacterManager::Instance(), &Packs()})
            m->SwitchToCloudData();
        IapManager::Instance().Install();
        Stage(100010);
    }
    // The manager lets go of its listeners and frame update before the base fixture takes the
    // engine down.
    void TearDown() override {
        Packs().Uninstall();
        EngineTest::TearDown();
    }
    static GrowPackManager& Packs() { return GrowPackManager::Instance(); }
    static void Table(const std::string& rows) {
        // The column names, types and third header line must keep the order in which Row writes
        // its values.
        GrowPacksConfig::SetString(
            "ID,RoleId,LifeTime,PackId,UnlockRule,UnlockRuleExtra,Type,MiniType,IsActive,Priority,Discount,Des,BgImage\n"
            "int,int,int,int,int list,string list,int,int,int,int,float,int list,string list\n"
            "a,b,c,d,e,f,g,h,i,j,k,l,m\n" +
            rows);
        GrowPacksConfig::SetValue();
    }
    static void Stage(int stage) { MainLevelManager::Instance().LocalData()->currentStage = stage; }
    static void At(std::int64_t t) { TimeTools::SetDateTimeStart(t); }
    // One loop step drives both the delayed start-up step and the per-frame expiry watch, so
    // nothing of either happens until a test calls this.
    static void Frame() { engine::Loop::Step(0.02); }
    // Writes the purchase record without a store. This also sends the purchase message, so an
    // installed manager runs its unlock pass inside this call.
    static void Buy(int product) { IapManager::Instance().CreatePurchaseRecord(IapManager::Instance().ProductsDic().at(product)); }
    // The number travels as the first message argument, where the function-open handler finds the
    // function's id.
    static void Send(int msg, int arg = 0) {
        MsgArgs args(MsgArgs::Array{arg});
        MsgManager::Instance().Broadcast(msg, &args);
    }
    // Replaces the global section, so passing an empty object takes an earlier switch away again.
    static void Remote(const nlohmann::json& global) { ZarnetConfig::Instance().TakeConfigDocument({{"GlobalConfig", global}}); }
    static void Legend(bool on) {
        nlohmann::json global;
        global["IsUnlockLegendCharPack"] = on;
        Remote(global);
    }
    // A reference into the live record: tests seed ends through it as well as read them.
    static std::map<int, std::int64_t>& Ends() { return Packs().LocalData()->unLockTimeDic; }
    static std::vector<int> Ids(const GrowPackManager::PackList& list) {
        std::vector<int> ids;
        for (const auto& pack : list) ids.push_back(pack->id);
        return ids;
    }
    /// Installs, runs the start-up step and counts the events from there.
    void Start() {
        // The counter is added after Install but before the frame, so the event of the start-up
        // pass is counted too and a fresh start leaves `changed` at 1.
        Packs().Install();
        Packs().OnGrowPackDataChanged.Add([this] { ++changed; });
        Frame();
    }
    int changed = 0;
};

TEST_F(GrowPackManagerTest, TheUnlockTestAppliesEachRuleOnlyWhenTheRowIsLongEnough) {
    // Quality is read from the role's config, so the two evolution cases sit exactly at and one
    // above it whatever the table says.
    const int quality = CharacterManager::Instance().GetRoleConfig(1002, -1)->Quality;
    const std::string atQuality = std::to_string(quality) + "|1";
    const std::string aboveQuality = std::to_string(quality + 1) + "|1";
    // `rule` and `extra` fill row 1, and `state` prepares the world just before the test of that
    // row.
    struct Case {
        std::string what;
        std::string rule, extra;
        int type;
        std::function<void()> state;
        bool unlocks;
    };
    const auto nothing = [] {};
    // Role 1002 is the role of row 1. The level feeds the third rule entry, the evolution level
    // the fifth extra entry.
    const auto owned = [](int level, int evolution) {
        return [level, evolution] {
            RoleInfo info(1002);
            info.roleLevel = level;
            info.SkillEvolutionLevel = evolution;
            CharacterManager::Instance().LocalData()->RoleInfoDic.insert_or_assign(1002, info);
        };
    };
    // The manager is not started in this test, so the list is filled by hand with pack 7 alone.
    // Its end before or after T decides whether it has run out.
    const auto predecessor = [](std::int64_t end) {
        return [end] {
            Packs().growPackList = {std::make_shared<GrowPack>(7)};
            Ends()[7] = end;
        };
    };
    // Most cases come in pairs around a limit. The stage is 100010: the rule 100010 fails because
    // the stage must be higher, while 100009 passes. The extra ceiling 100010 still passes because
    // it blocks only above itself. Ten of item 102 block the pair 102|10 and nine do not. A list
    // that is one entry short is ignored as a whole, which is why 999999;0;0 unlocks.
    const std::vector<Case> cases = {
        {"three rule entries are no rule", "999999;0;0", "", 1, nothing, true},
        {"stage not yet passed", "100010;0;0;0", "", 1, nothing, false},
        {"stage passed", "100009;0;0;0", "", 1, nothing, true},
        {"entries of 0 or less are off", "-1;0;0;0", "", 1, nothing, true},
        {"product not bought", "0;2006;0;0", "", 1, nothing, false},
        {"product bought", "0;2006;0;0", "", 1, [] { Buy(2006); }, true},
        {"role not owned", "0;0;5;0", "", 1, nothing, false},
        {"role below the level", "0;0;5;0", "", 1, owned(4, 1), false},
        {"role at the level", "0;0;5;0", "", 1, owned(5, 1), true},
        {"unknown predecessor passes", "0;0;0;77", "", 1, nothing, true},
        {"predecessor still on offer", "0;0;0;7", "", 1, predecessor(T + 10), false},
        {"predecessor ran out", "0;0;0;7", "", 1, predecessor(T - 10), true},
        {"four extra entries are no extra rule", "", "100001;0;0;0", 1, nothing, true},
        {"extra stage ceiling passed", "", "100001;0;0;0;0", 1, nothing, false},
        {"extra stage ceiling ahead", "", "100010;0;0;0;0", 1, nothing, true},
        {"extra item held", "", "0;0;0;102|10;0", 1, [] { ItemManager::Instance().Item().SetItem(102, 10); }, false},
        {"extra item short", "", "0;0;0;102|10;0", 1, [] { ItemManager::Instance().Item().SetItem(102, 9); }, true},
        {"extra entry not a pair", "", "0;0;0;102;0", 1, [] { ItemManager::Instance().Item().SetItem(102, 10); }, true},
        {"no evolution past the first", "", "0;0;0;0;" + atQuality, 1, owned(1, 1), false},
        {"an evolution at the quality", "", "0;0;0;0;" + atQuality, 1, owned(1, 2), true},
        {"an evolution below the quality", "", "0;0;0;0;" + aboveQuality, 1, owned(1, 2), false},
        {"legend pack without the remote key", "", "", 4, nothing, false},
        {"legend pack switched off", "", "", 4, [] { Legend(false); }, false},
        {"legend pack switched on", "", "", 4, [] { Legend(true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Row 7 gives the predecessor cases a config to stand on; its own rule is never asked.
        Table(Row(1, 1002, 3600, 2001, c.rule.c_str(), c.extra.c_str(), c.type) + Row(7, 0, 3600, 2002, Never, "", 1));
        // The managers are singletons, so whatever one case leaves behind would reach the next.
        // All of it is reset first and `state` runs last, or the reset would wipe it.
        IapManager::Instance().LocalData()->records.clear();
        CharacterManager::Instance().LocalData()->RoleInfoDic.clear();
        ItemManager::Instance().Item().SetItem(102, 0);
        Remote(nlohmann::json::object());
        Packs().growPackList.clear();
        Ends().clear();
        c.state();
        EXPECT_EQ(Packs().IsUnlockPackConfig(*GrowPacksConfig::GetConfigByID(1)), c.unlocks);
    }
}

// Covers the end of an offer to the second, the pace of the reports and what a restart keeps.
TEST_F(GrowPackManagerTest, AnOfferLastsItsLifeTimeAndRunsOutOnePackPerFrame) {
    Table(Row(1, 0, 3600, 2001, "", "", 1) + Row(2, 0, 3600, 2002, "", "", 1) + Row(3, 0, 3600, 2003, "", "", 2));
    Start();
    EXPECT_EQ(changed, 1) << "the start-up pass";
    EXPECT_EQ(Ends(), (std::map<int, std::int64_t>{{1, T + 3600}, {2, T + 3600}, {3, T + 3600}}));
    // The purchase runs an unlock pass, but all three offers have already started, so no event
    // follows and the count stays at 1.
    Buy(2003);

    At(T + 3600);
    Frame();
    EXPECT_EQ(Ids(Packs().ActivePackList()), (std::vector<int>{1, 2})) << "still on offer at its end";
    EXPECT_EQ(changed, 1);

    // The end itself still belongs to the offer: at T + 3600 the packs are listed, one second
    // later they are gone. The lists drop them at once, without waiting for the frame that reports
    // them.
    At(T + 3601);
    EXPECT_TRUE(Packs().ActivePackList().empty()) << "run out";
    EXPECT_FALSE(Packs().growPackList[2]->Expire()) << "a sold-out pack never runs out";
    Frame();
    EXPECT_EQ(changed, 2) << "one pack per frame";
    EXPECT_TRUE(Packs().growPackList[0]->Expired);
    EXPECT_FALSE(Packs().growPackList[1]->Expired);
    // The second frame reports pack 2. The third finds nothing, since pack 3 was bought, so the
    // count stops at 3.
    Frame();
    Frame();
    EXPECT_EQ(changed, 3);
    EXPECT_FALSE(Packs().growPackList[2]->Expired);

    // A restart reports what ran out once more.
    Packs().Uninstall();
    changed = 0;
    // Start adds its counter again. The expected 3 holds only if Uninstall dropped the first one;
    // otherwise each event would count twice.
    Start();
    // More frames than the two reports need, so a repeated report would show in the count.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(changed, 3) << "the start-up pass and the two packs that ran out";
    EXPECT_EQ(Ends().at(1), T + 3600) << "an offer is never restarted";
}

// Offers are seeded by hand here, so the order of the lists depends on the chosen ends alone.
TEST_F(GrowPackManagerTest, ListsPutLegendPacksFirstSortByEndAndKeepOnePackPerGroup) {
    Table(Row(1, 0, 0, 2001, Never, "", 1, 1) + Row(2, 0, 0, 2002, Never, "", 4, 2) +
          Row(3, 0, 0, 2003, Never, "", 1, 0) + Row(4, 0, 0, 2004, Never, "", 1, 1) +
          Row(5, 0, 0, 2005, Never, "", 2, 3) + Row(6, 0, 0, 2006, Never, "", 2, 3, 0));
    Packs().SwitchToCloudData();
    // The ends run against the table order. Legend pack 2 ends last but leads its list; among the
    // role packs 4 (50) comes before 3 (100), and 1 (500) is left out because 4 already stands for
    // group 1.
    Ends() = {{1, T + 500}, {2, T + 900}, {3, T + 100}, {4, T + 50}, {5, T + 70}, {6, T + 60}};
    Start();
    EXPECT_EQ(Ids(Packs().ActivePackList()), (std::vector<int>{2, 4, 3})) << "4 ends before 1 of its group";
    EXPECT_EQ(Packs().ExpireFirst()->id, 4) << "a role pack that ends first wins over the legend pack";
    // Pack 6 ends before pack 5 and shares group 3 with it, yet it must not take the group's place
    // while inactive.
    EXPECT_EQ(Ids(Packs().ActiveResoucePackList()), (std::vector<int>{5})) << "an inactive pack is never listed";
    EXPECT_TRUE(Packs().ActiveChapterPackList().empty());
    // Pack 4 is sold out now, so pack 1 moves up for group 1 and sorts after pack 3 by its later
    // end.
    Buy(2004);
    EXPECT_EQ(Ids(Packs().ActivePackList()), (std::vector<int>{2, 3, 1})) << "the next of the group once bought";
}

TEST_F(GrowPackManagerTest, AnOfferCountLimitHoldsWithinOnePassAndTheNextPackFollowsThePurchase) {
    // The pair 2|1 blocks a row while one or more packs of type 2 are on offer. Row 1 starts with
    // a count of 0, and row 2 then sees 1.
    Table(Row(1, 0, 3600, 2001, "", "0;2|1;0;0;0", 2) + Row(2, 0, 3600, 2002, "", "0;2|1;0;0;0", 2));
    Start();
    EXPECT_EQ(Ends().size(), 1u) << "not even later in the same pass";
    EXPECT_TRUE(Ends().contains(1));
    // Buying pack 1 brings the count back to 0, so row 2 starts within this call, with no frame
    // between.
    Buy(2001);
    EXPECT_TRUE(Ends().contains(2)) << "the purchase message's pass";
    EXPECT_EQ(changed, 2);
}

TEST_F(GrowPackManagerTest, EachTriggerRunsThePassOrRaisesTheEventAsItsOwn) {
    // Each row asks for one stage more than the row before, so each Stage call below opens exactly
    // one new row and shows which trigger ran the pass.
    Table(Row(1, 0, 3600, 2001, "100010;0;0;0", "", 1) + Row(2, 0, 3600, 2002, "100011;0;0;0", "", 1) +
          Row(3, 0, 3600, 2003, "100012;0;0;0", "", 1) + Row(4, 0, 3600, 2004, "100013;0;0;0", "", 1));
    // Before the start-up step the item trigger already runs the pass.
    Packs().Install();
    Packs().OnGrowPackDataChanged.Add([this] { ++changed; });
    Send(BattleMsg::FinishMainLevel);
    // Stage 100011 is above the 100010 of row 1 but not above the 100011 of row 2.
    Stage(100011);
    ItemManager::Instance().AddItem(ItemManager::COIN, 5);
    EXPECT_TRUE(Ends().contains(1));
    EXPECT_EQ(changed, 0);
    Frame();
    EXPECT_EQ(changed, 1) << "the start-up pass raises it even with nothing new";

    for (int msg : {BattleMsg::FinishMainLevel, BattleMsg::IAPPurchased, BattleMsg::UI_RoleUpgrade,
                    BattleMsg::UI_NewRoleUnlocked})
        Send(msg);
    EXPECT_EQ(changed, 1) << "nothing unlocked";
    Stage(100012);
    Send(BattleMsg::UI_RoleUpgrade);
    EXPECT_EQ(changed, 2);
    EXPECT_TRUE(Ends().contains(2));

    Stage(100013);
    CharacterManager::Instance().OnSkillEvolution();
    EXPECT_TRUE(Ends().contains(3));
    EXPECT_EQ(changed, 2) << "the evolution pass raises nothing";

    // Row 4 could start from here on, so its missing end proves that the messages below raise the
    // event without running the pass.
    Stage(100014);
    // Function 134 is not the grow packs' own, so it must not raise the event.
    Send(BattleMsg::UnlockFunc, 134);
    EXPECT_EQ(changed, 2);
    Send(BattleMsg::UnlockFunc, GrowPackManager::FUNC_ID);
    Send(BattleMsg::IAPProductsReady);
    EXPECT_EQ(changed, 4);
    EXPECT_FALSE(Ends().contains(4)) << "neither runs the pass";

    // Row 4 is still ready to start, so a listener that outlived Uninstall would give it an end.
    Packs().Uninstall();
    Send(BattleMsg::UI_RoleUpgrade);
    ItemManager::Instance().AddItem(ItemManager::COIN, 5);
    CharacterManager::Instance().OnSkillEvolution();
    EXPECT_FALSE(Ends().contains(4)) << "uninstalled: nothing listens";
    EXPECT_EQ(changed, 4);
    EXPECT_TRUE(Packs().growPackList.empty());
}

}  // namespace
