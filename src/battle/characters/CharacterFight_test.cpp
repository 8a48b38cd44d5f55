// A whole fight, frame by frame, through sides of the test's own: enemies come in two
// batches, a player soldier kills them, and the battle ends in victory.
#include <gtest/gtest.h>

#include "battle/FightTestKit.h"
#include "battle/ABGameMgr.h"
#include "battle/level/BattleLevelData.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "framework/TimeTools.h"

namespace {

// The row with this id in the soldier table that SetUp loads; its Action column, 7106, names the
// row of the action table.
constexpr int Raider = 1006;

/// Enemies in batches by time of the fight; the last enemy's death, with no batch left,
/// wins the battle, and the description's success follows after the victory delay.
class BatchEnemySide : public ABBattleEnemyMgr {
public:
    // `at` is in seconds of the side's clock, and each entry of `ys` makes one enemy at that
    // height. Batches must be sorted by `at`, because Tick stops at the first one that is not due.
    struct Batch {
        float at;
        std::vector<float> ys;
    };
    std::vector<Batch> batches;
    // Index of the first batch not yet created. EnemyDie also reads it to tell a pause between
    // batches from the end of the fight.
    std::size_t next = 0;
    float clock = 0;

    // The clock stands still until the game has started, so batch times count from there. The loop
    // lets one long step release several due batches.
    void Tick(float dt) {
        if (!SGameManager::Instance().GameIsStart) return;
        clock += dt;
        while (next < batches.size() && clock >= batches[next].at) {
            for (float y : batches[next].ys) CreateEnemyOne(Raider, CharacterTP::NorEnemy, {6, y, 0}, 10, 100, 1, 1);
            ++next;
        }
    }
    void EnemyDie(CharacterActionControl* c) override {
        // The base handles the death first, so the test for an empty list below sees the state it
        // leaves behind.
        ABBattleEnemyMgr::EnemyDie(c);
        // An empty list alone is no victory: if the first two enemies die before second 4, `next`
        // is 1 of 2 and the fight goes on.
        if (!EnemyList.empty() || next < batches.size() || !SGameManager::Instance().GameIsStart) return;
        SGameManager::Instance().EndBattle(true);
        const auto data = SGameManager::Instance().battleLevelData;
        const CommonData& common = CommonData::Current();
        // The callback holds its own shared pointer to the description, which keeps it alive until
        // the delay has run out even if the game has let go of it.
        TimeTools::DelayPlayFunction(common.SoldierDisplayTime + common.SusccessUIDelay, [data] {
            if (data && data->onSuccess) data->onSuccess(*data);
        });
    }
};

// Connects the battle managers to the sides of the test. The side pointers are not owned and must
// be set before Install, which hands them on.
class FightGame : public ABGameMgr {
public:
    BatchEnemySide* enemy = nullptr;
    ABBattlePlayerMgr* player = nullptr;
    ABBattleHouseMgr* house = nullptr;
    std::shared_ptr<BattleLevelData> data;

    void Install(std::shared_ptr<BattleLevelData> battleLevelData) override {
        data = std::move(battleLevelData);
        BattleEnemyManager::Instance().CurBattleEnemyMsg = enemy;
        BattlePlayerManager::Instance().CurBattlePlayerMgr = player;
        BattleHouseManager::Instance().CurBattleHouseMgr = house;
        // Comes last, so that the managers already point at these sides when the battle starts.
        SGameManager::Instance().StartBattle();
    }
    void RestartBattle() override {}
    void StartBattle() override {
        MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);
        MsgManager::Instance().Broadcast(BattleMsg::StartGame);
    }
    void EndBattle(bool aIsSuccess) override {
        // The result goes into the shared description, where Fight reads it as `won`.
        if (data) data->battleResult = aIsSuccess;
    }
    void Uninstall() override {
        enemy->Uninstall();
        player->Uninstall();
    }
    void Exit() override { Uninstall(); }
};

class FightTestRun : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        // Each table is a line of column names, a line of types and an empty line, followed by the
        // data. The Action column links the tables: soldier 1006 uses action row 7106, and 2001
        // uses 7201.
        SoldierConfig::SetString(
            "ID,Name,SoldierType,Type,Icon,Prefab,Des,AttrDes,Attack,Hp,Action,SoldierLv,HpTime\n"
            "int,int,int,int,string,string,int,int,int,int,int,int,float\n,,,,,,,,,,,,\n"
            "1006,0,16,1,i,Battle/Fighter,0,0,10,100,7106,1,1\n"
            "2001,0,21,1,i,Battle/Fighter,0,0,10,100,7201,1,1\n");
        CharacterActionConfig::SetString(
            "ID,Type,SkillID,NorSkillID,MoveSpeedMin,MoveSpeedMax,PatrolY,PatrolX,BridsPos,MoveBackSpeed,Height,"
            "AniBaseSpeed,MaxAttackRange,MinAttackRange,AutoHouseNorAttackDis,ActionID\n"
            "int,int,int,int,float,float,float,float,int,float,float,float,float,float,float,int\n"
            ",,,,,,,,,,,,,,,\n"
            "7106,1,0,2101,1.5,2.5,0,0,0,1,1.2,0.5,1.5,0.5,1,0\n"
            "7201,3,0,2101,3,3,4,10,0,1,1.2,1,1.5,1,0,0\n");
        TimeTools::Instance();  // the clock of delayed calls
        ticker = engine::SceneObject::Create("Ticker")->AddComponent<Ticker>();
        ticker->side = &side;
        game.enemy = &side;
        game.player = &playerSide;
        game.house = &houseSide;
        // Enemies get the cast handler at birth because batches appear during the fight. With
        // `hits` false their casts end without striking.
        MsgManager::Instance().Register(BattleMsg::EnemyBorn, MsgManager::MsgDelegate::Make([](MsgArgs* m) {
                                            EndCastsOf(m->Get<engine::Ref<CharacterContrBase>>(0).get(), false);
                                        }));
        MsgManager::Instance().Register(BattleMsg::EndGame, MsgManager::MsgDelegate::Make([this](MsgArgs*) {
                                            endedAt = engine::Time::unscaledTime();
                                        }));
    }

    // The frame count takes part in the comparison, so a replay must match in length as well as in
    // result.
    struct Outcome {
        bool won = false;
        int kills = 0;
        int frames = 0;
        bool operator==(const Outcome&) const = default;
    };

    /// Casts end as they start; a soldier's cast first hits its target.
    static void EndCastsOf(CharacterContrBase* c, bool hits) {
        if (!c) return;
        // The handler may keep the raw pointer because it is stored in that character's own event.
        c->AllActionEvent.Add([c, hits](int e, const CharacterContrBase::EventArgs& a) {
            if (e != static_cast<int>(CharacterEventTP::NorSkill)) return;
            // The hit comes before the cast is recovered, and only when there is a target.
            if (hits && c->TargetCharacter()) c->AttackCharacter(40, c->TargetCharacter(), 2101, false, false);
            // The first argument of a NorSkill event must hold exactly this Ref type; any_cast
            // throws on another one, while an empty Ref is skipped.
            if (auto cast = std::any_cast<engine::Ref<BattleSkillControl>>(a[0])) cast->RecoveryDestroy();
        });
    }

    /// One fight from install to the description's success, or 6000 frames.
    Outcome Fight(std::uint32_t seed) {
        // The generator, the batches and the side's clock are all set anew, so a second call with
        // the same seed starts from the same state.
        engine::Random::InitState(seed);
        side.batches = {{0, {0, 0.4f}}, {4, {-0.3f, 0.2f}}};
        side.next = 0;
        side.clock = 0;
        side.TargertNum = 2;
        // Negative means not reached yet; the loop below ends once `successAt` is 0 or more.
        endedAt = successAt = -1;
        auto data = std::make_shared<BattleLevelData>();
        data->onSuccess = [this](BattleLevelData&) { successAt = engine::Time::unscaledTime(); };
        Game().battleLevelData = data;
        Game().isInite = true;
        Game().CurGameMsg = &game;
        game.Install(data);
        EndCastsOf(playerSide.CreatePlayerSoldier(Guard, {-2, 0, 0}, 40, 300, 1, 1), true);
        Outcome out;
        // The limit is 6000 * 0.02 = 120 seconds of game time; a fight that reaches it counts as
        // not won.
        for (; out.frames < 6000 && successAt < 0; ++out.frames) engine::Loop::Step(0.02);
        out.won = data->battleResult && successAt >= 0;
        out.kills = data->totalKilledEnemy;
        // Tears the battle down before returning, so that nothing is carried into the next fight
        // of the same test.
        Game().Uninstall();
        return out;
    }

    // Drives the side from the engine's own update, since the side is no component. It keeps
    // running between fights, when Tick returns at once.
    class Ticker : public engine::Behaviour {
    public:
        BatchEnemySide* side = nullptr;

    protected:
        void Update() override { side->Tick(engine::Time::deltaTime()); }
    };

    BatchEnemySide side;
    FightGame game;
    Ticker* ticker = nullptr;
    float endedAt = -1, successAt = -1;
};

TEST_F(FightTestRun, TheFirstFightIsWonTheSameWayEveryTime) {
    const Outcome first = Fight(7);
    EXPECT_TRUE(first.won);
    EXPECT_EQ(first.kills, 4);
    // The upper bound leaves 0.15 seconds, about seven frames of 0.02, for the frame granularity
    // of the delayed call.
    EXPECT_GE(successAt - endedAt, 2.5f) << "SoldierDisplayTime and SusccessUIDelay of unscaled time";
    EXPECT_LT(successAt - endedAt, 2.65f);
    // `enemySide` belongs to the base fixture, while `side` is the one that created the raiders;
    // both must end empty.
    EXPECT_TRUE(enemySide.EnemyList.empty());
    EXPECT_TRUE(side.EnemyList.empty());
    EXPECT_TRUE(playerSide.PlayerSoldierList.empty()) << "the teardown took the soldier";
    EXPECT_TRUE(Game().DieNoDestroyActionList.empty());

    // Repeats the fight in the same process, so state left over from the first run would show up
    // as a different outcome.
    const Outcome again = Fight(7);
    EXPECT_EQ(again, first);
}

}  // namespace
