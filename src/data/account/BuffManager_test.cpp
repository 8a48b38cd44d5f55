/*
 * Checks the buff manager against a four-row config table and a clock set by hand, and the
 * equality, text and hashing of `BuffToObj`. The fixture records each add and remove message as a
 * pair of message and buff id, so tests can check what was broadcast as well as what is held.
 * Moving the clock forward is what makes buffs expire.
 */
#include "data/account/BuffManager.h"

#include <unordered_set>

#include <gtest/gtest.h>

#include "config/CommonBuffConfig.h"
#include "data/BuffToObj.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"

namespace {

class BuffManagerTest : public engine::testing::EngineTest {
protected:
    static constexpr std::int64_t Now = 1'700'000'000;

    void SetUp() override {
        EngineTest::SetUp();
        // Rows 2 and 4 strengthen ids 1 and 9 through `Arg0`; row 3 is permanent, with `Time` -1.
        CommonBuffConfig::SetString(
            "ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
            "int,string,int,long,long,float,float,int,int\n"
            "ID,图标,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
            "1,a,1,3600,7200,0.5,0,1,0\n"
            "2,b,15,3600,7200,0.25,1,1,0\n"
            "3,c,9,-1,-1,1,0,0,0\n"
            "4,d,15,3600,7200,0.125,9,1,0\n");
        TimeTools::SetDateTimeStart(Now);
        for (int msg : {BattleMsg::AddComBuff, BattleMsg::RemoveComBuff}) {
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* args) {
                sent.push_back({msg, args->Get<int>(0)});
            }));
        }
    }
    BuffManager& Buffs() { return BuffManager::Instance(); }
    // Reads the record directly, so nothing is purged; `at()` throws if the id is not held.
    std::int64_t Expiry(int id) { return Buffs().LocalData()->ComBuffIDDic.at(id); }

    std::vector<std::pair<int, int>> sent;
};

}  // namespace

TEST_F(BuffManagerTest, GrantsExtendUpToTheMaxTimeAndOnlyTheFirstBroadcasts) {
    // The third grant would reach Now + 10800 but is cut to now plus `MaxTime`.
    const std::int64_t expected[] = {Now + 3600, Now + 7200, Now + 7200};
    for (std::int64_t e : expected) {
        Buffs().AddComBuff(1);
        EXPECT_EQ(Expiry(1), e);
    }
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{BattleMsg::AddComBuff, 1}}));

    Buffs().AddComBuff(3);
    Buffs().AddComBuff(3);
    EXPECT_EQ(Expiry(3), -1);
    EXPECT_EQ(sent.size(), 2u);

    // No config row has id 99, so the grant is ignored.
    Buffs().AddComBuff(99);
    EXPECT_FALSE(Buffs().HasComBuff(99));
}

TEST_F(BuffManagerTest, AnExpiryOfNowIsExpiredAndPermanentBuffsStay) {
    Buffs().AddComBuff(1);
    Buffs().AddComBuff(3);
    sent.clear();
    // Exactly the expiry of buff 1, the edge where it stops being live.
    TimeTools::SetDateTimeStart(Now + 3600);
    EXPECT_TRUE(Buffs().HasComBuff(1));  // not purged yet
    // This read purges, hence the 0 here and the broadcast checked below.
    EXPECT_EQ(Buffs().GetComBuffTime(1), 0);
    EXPECT_FALSE(Buffs().HasComBuff(1));
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{BattleMsg::RemoveComBuff, 1}}));
    TimeTools::SetDateTimeStart(Now + 100 * 86400);
    EXPECT_EQ(Buffs().GetComBuffTime(3), -1);

    Buffs().RemoveComBuff(3);
    EXPECT_FALSE(Buffs().HasComBuff(3));
    EXPECT_EQ(sent.back(), (std::pair<int, int>{BattleMsg::RemoveComBuff, 3}));
}

TEST_F(BuffManagerTest, SumsATypeWithTheBuffsThatStrengthenIt) {
    Buffs().AddComBuff(1);
    Buffs().AddComBuff(2);
    Buffs().AddComBuff(4);  // strengthens another buff
    // 0.5 from buff 1 plus 0.25 from buff 2; buff 4 aims at id 9 and adds nothing.
    EXPECT_FLOAT_EQ(Buffs().GetComBuff(static_cast<int>(ComBuffTP::DOUBLE_ATK)), 0.75f);
    // The float argument selects the overload that takes a buff id.
    EXPECT_FLOAT_EQ(Buffs().GetComBuff(1.0f), 0.25f);
    EXPECT_FLOAT_EQ(Buffs().GetComBuff(static_cast<int>(ComBuffTP::BANK_UP)), 0.0f);
}

TEST(BuffToObj, ComparesAllThreeFieldsAndNamesTheTarget) {
    const BuffToObj a{5, 2, BuffObjType::Enemy};
    EXPECT_EQ(a, (BuffToObj{5, 2, BuffObjType::Enemy}));
    EXPECT_NE(a, (BuffToObj{5, 2, BuffObjType::Trap}));
    EXPECT_EQ(a.ToString(), "(5,2,Enemy)");
    // Equal values must hash alike for the set to merge them.
    std::unordered_set<BuffToObj> set{a, BuffToObj{5, 2, BuffObjType::Enemy}};
    EXPECT_EQ(set.size(), 1u);
}
