/*
 * Checks one trap manager through a whole cycle: install, buffs on the scene-ready message,
 * teardown, and a repeated install. Recording buff containers show which buffs reached which trap.
 */
#include "battle/BattleTrapManager.h"

#include <gtest/gtest.h>

#include "battle/BattleTestBase.h"
#include "battle/buffs/BuffActionContr.h"
#include "battle/buffs/BuffRootContr.h"
#include "engine/core/SceneObject.h"

namespace {

/// A buff container that takes every buff and lists it.
struct ListedBuffs : BuffRootContr {
    // Returns the same member for each buff, so the pointer lives as long as the container.
    BuffActionContr* AddBuffAction(int aBuffID, int aLevel, engine::Transform*, int) override {
        given.emplace_back(aBuffID, aLevel);
        return &taken;
    }
    std::vector<std::pair<int, int>> given;
    BuffActionContr taken;
};

class BattleTrapManagerTest : public BattleTestBase {
protected:
    // The test shares ownership of the container through `buffs`, so it can still be read after
    // the trap is destroyed.
    CharacterContrBase* Trap(int id, std::shared_ptr<ListedBuffs>& buffs) {
        auto* trap = engine::SceneObject::Create("Trap")->AddComponent<CharacterActionControl>();
        trap->ID = id;
        buffs = std::make_shared<ListedBuffs>();
        trap->buffManager = buffs;
        BattleTrapManager::Instance().AddTrap(trap);
        return trap;
    }
};

TEST_F(BattleTrapManagerTest, TrapsTakeTheSharedTableAndTheirOwnWhenTheSceneIsReadyAndGoAtTheTeardown) {
    BattleTrapManager& traps = BattleTrapManager::Instance();
    traps.Install();
    std::shared_ptr<ListedBuffs> first, second;
    // Held as a Ref so that it reads as null once the trap is gone.
    engine::Ref<CharacterContrBase> seven = Trap(7, first);
    Trap(8, second);
    traps.TrapBridsBuffDic = {{501, 1}};
    // No trap has id 9, so 503 must reach nobody, and trap 8 gets just the shared 501.
    traps.TrapOfIDBridsBuffDic = {{7, {{502, 2}}}, {9, {{503, 3}}}};

    MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);

    EXPECT_EQ(first->given, (std::vector<std::pair<int, int>>{{501, 1}, {502, 2}}));
    EXPECT_EQ(second->given, (std::vector<std::pair<int, int>>{{501, 1}}));

    traps.Uninstall();
    EXPECT_TRUE(traps.TrapList.empty());
    EXPECT_TRUE(traps.TrapBridsBuffDic.empty());
    EXPECT_TRUE(traps.TrapOfIDBridsBuffDic.empty());
    engine::Loop::Step(0.02);
    EXPECT_FALSE(seven);
    // Torn down, it no longer waits for the scene.
    std::shared_ptr<ListedBuffs> late;
    // Listed on purpose: with an empty list the check below would pass even if the handler were
    // still registered.
    Trap(4, late);
    traps.TrapBridsBuffDic = {{501, 1}};
    MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);
    EXPECT_TRUE(late->given.empty());

    // A second install waits once: one announcement gives one round of buffs.
    traps.Install();
    traps.Install();
    std::shared_ptr<ListedBuffs> third;
    Trap(3, third);
    traps.TrapBridsBuffDic = {{501, 1}};
    MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);
    // A doubled registration would have recorded 501 twice.
    EXPECT_EQ(third->given.size(), 1u);
}

}  // namespace
