/*
 * Checks that traps are placed on the right scene points with the right stats, get their buffs
 * once when the scene is ready, and leave nothing behind after a teardown. The fixture builds a
 * small battle scene and the config rows by hand, then drives the real manager through Install, a
 * broadcast of SceneReadyEnd and Uninstall. Buffs are observed by swapping a recording container
 * into each placed trap, which has to happen between the install and the broadcast.
 */
#include "battle/sides/BattleTrapManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleTestBase.h"
#include "battle/buffs/BuffActionContr.h"
#include "battle/buffs/BuffRootContr.h"
#include "battle/modes/main/MainGameMgr.h"
#include "config/TrapConfig.h"
#include "config/Trap_LevelConfig.h"
#include "data/community/TrapManager.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"

namespace {

/// A buff container that takes every buff and lists it.
struct ListedBuffs : BuffRootContr {
    BuffActionContr* AddBuffAction(int aBuffID, int aLevel, engine::Transform*, int) override {
        given.emplace_back(aBuffID, aLevel);
        // One shared non-null result, so the giver sees the buff as accepted although no real buff
        // runs.
        return &taken;
    }
    std::vector<std::pair<int, int>> given;
    BuffActionContr taken;
};

using Given = std::vector<std::pair<int, int>>;

/// Two traps on the sample action row: 1 (attack 20, star 2 at its level) and 2 (attack
/// 35, star 3); 3's template is missing. The battle scene has four trap points,
/// TrapBird<i> at (2i, -1).
class BattleTrapManagerTest : public BattleTestBase {
protected:
    void SetUp() override {
        BattleTestBase::SetUp();
        // Names, types and an empty row come before the data. Traps 1 and 2 share a template, and
        // trap 3 points at a path that is not registered below.
        TrapConfig::SetString(
            "ID,Name,Icon,Prefab,Des,Color,Quality,GradeDesc,BridsPos,PowerCoefficient,ActiveID,MaxLevel\n"
            "int,int,string,string,int,string,int,int,int,float,int,int\n,,,,,,,,,,,\n"
            "1,0,i,Battle/Trap,0,fff,1,0,0,1,7101,3\n"
            "2,0,i,Battle/Trap,0,fff,1,0,1,1,7101,3\n"
            "3,0,i,Battle/NoTrap,0,fff,1,0,2,1,7101,3\n");
        // Row 100 gives trap 1 its attack 20 and star 2, and row 200 gives trap 2 its 35 and 3.
        Trap_LevelConfig::SetString(
            "ID,Icon,Name,Des,UnlockLevel,Cost,Attack,TrapStar\nint,string,int,int,int,int,int,int\n,,,,,,,\n"
            "100,i,0,0,0,0,20,2\n200,i,0,0,0,0,35,3\n300,i,0,0,0,0,1,1\n");
        engine::AssetTestHooks::Add("Battle/Trap", engine::Template::FromJson("Trap", R"({"name": "Trap",
            "children": [{"name": "Ani"}], "components": [{"type": "CharacterActionControl"}]})"));
        engine::SceneObject* scene = engine::SceneObject::Create("GameMain");
        engine::SceneObject* trapRoot = Child(scene->transform(), "@Trap");
        engine::SceneObject* points = Child(trapRoot->transform(), "BirdPos");
        for (int i = 0; i < 4; ++i)
            Child(points->transform(), "TrapBird" + std::to_string(i))->transform()->SetPosition({2.0f * i, -1, 0});
        // The install finds "@Trap" through the game's scene root, so the hand-built scene has to
        // be hung in here first.
        MainGameMgr::Instance().SceneRoot = scene->transform();
        Game().CurGameMsg = &MainGameMgr::Instance();
    }
    static engine::SceneObject* Child(engine::Transform* parent, const std::string& name) {
        engine::SceneObject* o = engine::SceneObject::Create(name);
        o->transform()->SetParent(parent, false);
        return o;
    }
    static BattleTrapManager& Traps() { return BattleTrapManager::Instance(); }
    /// Places the traps as the trap screen does: point by point.
    static void Place(const std::map<int, int>& placement) {
        // The trap data belongs to a singleton, so an earlier placement has to be emptied or its
        // traps would be placed as well.
        TrapManager::Instance().Data().TrapConfigDic.clear();
        for (const auto& [point, trap] : placement) TrapManager::Instance().SetTrapPointData(point, trap);
    }
    /// Swaps each placed trap's buff container for one that lists what it is given.
    std::vector<std::shared_ptr<ListedBuffs>> WatchBuffs() {
        std::vector<std::shared_ptr<ListedBuffs>> all;
        for (const auto& trap : Traps().TrapList) {
            all.push_back(std::make_shared<ListedBuffs>());
            // The list and the trap share the recorder, so it can still be read after the trap is
            // destroyed.
            trap->buffManager = all.back();
        }
        return all;
    }
};

TEST_F(BattleTrapManagerTest, OwnedTrapsStandOnTheirPointsInPlacementOrderAtLevelOneWithTheirStarAndAttack) {
    // Point 2 is empty, point 5 is beyond the scene's points and trap 3 has no template:
    // none of them is placed.
    Place({{3, 2}, {5, 1}, {0, 1}, {1, 3}, {2, 0}});
    Traps().Install();

    // Of the five entries only point 0 with trap 1 and point 3 with trap 2 are left.
    ASSERT_EQ(Traps().TrapList.size(), 2u);
    // The order is by point, not as written above: trap 1 on point 0 comes before trap 2 on point
    // 3.
    EXPECT_EQ(Traps().TrapIDList, (std::vector<int>{1, 2}));
    // Point 3 lies at x = 2 * 3 = 6, hence the second position.
    const struct {
        engine::Vector3 at;
        std::int64_t attack;
        int star;
    } expected[] = {{{0, -1, 0}, 20, 2}, {{6, -1, 0}, 35, 3}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        CharacterActionControl* trap = Traps().TrapList[i].get();
        ASSERT_TRUE(trap);
        EXPECT_EQ(trap->transform()->position(), expected[i].at);
        EXPECT_EQ(trap->transform()->parent(), Traps().m_trapRoot.get());
        EXPECT_TRUE(trap->gameObject()->IsActiveInTree());
        EXPECT_EQ(trap->Level(), 1);
        EXPECT_EQ(trap->Star(), expected[i].star);
        EXPECT_EQ(trap->Attack(), expected[i].attack);
        EXPECT_EQ(trap->HP(), 0);
        EXPECT_EQ(trap->MaxHp(), 0);
        EXPECT_EQ(trap->CharacterType, CharacterTP::Trap);
        EXPECT_EQ(trap->CampType, CampTP::Player);
        EXPECT_TRUE(trap->exComSceneHP.expired()) << "a trap has no HP bar";
    }
    // The log text speaks of a maximum HP of 0: a trap has just that, and it must not be reported.
    EXPECT_FALSE(Logged("最大血量为0"));
    EXPECT_FALSE(Logged("策划")) << "an empty point is no missing trap";
    // The missing template, unlike an empty point, has to be logged with its path.
    EXPECT_TRUE(Logged("Battle/NoTrap"));
}

TEST_F(BattleTrapManagerTest, TrapsTakeTheSharedBuffsAndTheirOwnIdsBuffsOnceWhenTheSceneIsReady) {
    Place({{0, 1}, {1, 2}});
    Traps().Install();
    Traps().Install();  // a second install still hears the scene once
    auto buffs = WatchBuffs();
    Traps().TrapBridsBuffDic = {{501, 1}};
    // Trap 9 is not placed, so buff 503 must reach nobody.
    Traps().TrapOfIDBridsBuffDic = {{1, {{502, 2}}}, {9, {{503, 3}}}};

    MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);

    // The shared buff 501 comes first, then trap 1's own 502; trap 2 has no table of its own and
    // gets just the shared one.
    EXPECT_EQ(buffs[0]->given, (Given{{501, 1}, {502, 2}}));
    EXPECT_EQ(buffs[1]->given, (Given{{501, 1}}));

    // A reference that turns false once the object is destroyed, used to watch the removal in two
    // steps.
    engine::Ref<CharacterActionControl> first = Traps().TrapList[0];
    Traps().Uninstall();
    EXPECT_FALSE(first && first->gameObject()->IsActiveSelf()) << "taken out at once";
    // The destruction itself is finished by the loop; until then the trap is merely switched off.
    engine::Loop::Step(0.02);
    EXPECT_FALSE(first);
    EXPECT_TRUE(Traps().TrapList.empty());
    EXPECT_TRUE(Traps().TrapIDList.empty());
    EXPECT_FALSE(Traps().m_trapRoot);
    EXPECT_TRUE(Traps().TrapBridsBuffDic.empty());
    EXPECT_TRUE(Traps().TrapOfIDBridsBuffDic.empty());

    // The next battle, with trap 2 moved to point 0, gives trap 2's own buffs there.
    Place({{0, 2}});
    Traps().Install();
    buffs = WatchBuffs();
    // Trap 2 now has index 0 and point 0, so a lookup by position in place of trap id would hand
    // out the wrong table.
    Traps().TrapOfIDBridsBuffDic = {{1, {{502, 2}}}, {2, {{504, 4}}}};
    MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);
    // Buff 501 is absent because the teardown emptied the shared table.
    EXPECT_EQ(buffs[0]->given, (Given{{504, 4}}));

    Traps().Uninstall();
    MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);
    EXPECT_EQ(buffs[0]->given.size(), 1u) << "torn down, it no longer listens";
}

TEST_F(BattleTrapManagerTest, EveryModesTeardownEmptiesTheTrapBuffTables) {
    // Both ways out of a battle are tried with three modes, six rounds in all.
    for (const bool quit : {false, true}) {
        for (const BattleTP mode : {BattleTP::DebuffInstance, BattleTP::Miner, BattleTP::ExpeditionInstance}) {
            SCOPED_TRACE(std::string(quit ? "exit " : "uninstall ") + std::to_string(static_cast<int>(mode)));
            // The tables are written after the install, so what empties them has to be the way out
            // of the battle.
            Game().Install(std::make_shared<BattleLevelData>(), mode);
            // What a pre-battle step of the mode writes.
            Traps().TrapBridsBuffDic = {{501, 1}};
            Traps().TrapOfIDBridsBuffDic = {{1, {{502, 2}}}};
            quit ? Game().Exit() : Game().Uninstall();
            EXPECT_TRUE(Traps().TrapBridsBuffDic.empty());
            EXPECT_TRUE(Traps().TrapOfIDBridsBuffDic.empty());
            // Lets the loop finish pending destruction before the next mode is installed.
            engine::Loop::Step(0.1);
        }
    }
}

}  // namespace
