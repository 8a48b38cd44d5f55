/*
 * Checks two cool-down elements on a live host: the chance to cut a starting max cool-down, and
 * the normal rate with an equipment reduction. Each test starts a buff, reads its effect on the
 * host, ends it and checks that nothing is left behind.
 */
#include <gtest/gtest.h>

#include "battle/buffs/BuffElementTestKit.h"
#include "framework/BattleMsg.h"

namespace {

class CoolDownBuffTest : public BuffElementTest {
protected:
    /// What the skill buttons take off a max-skill cool-down of `seconds` as it starts.
    static float Cut(CharacterContrBase& h, float seconds) {
        float sum = 0;
        // Each filter sees the full length, not what earlier filters left, and the cuts add up.
        for (const auto& filter : h.MaxCDDelCallBack.Snapshot()) sum += (*filter)(seconds);
        return sum;
    }
};

TEST_F(CoolDownBuffTest, AChanceCutsEachStartingMaxCoolDownWhileTheBuffRuns) {
    struct Case {
        const char* fields;
        float cut;
    };
    // Chances of 1 and -1 leave nothing to the random draw: 10 seconds at `DelPre` 0.5 must give
    // exactly 5 or 0.
    const Case cases[] = {
        {R"("Pro":1,"DelPre":0.5)", 5},
        {R"("Pro":1)", 10},  // the whole cool-down by default
        {R"("Pro":-1,"DelPre":0.5)", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        Define(731, E("RomdonDelCDPreBuffData", c.fields));
        CharacterActionControl* host = Make(Walker, {2, 0, 0});
        BuffActionContr* buff = Put(host, 731);
        EXPECT_FLOAT_EQ(Cut(*host, 10), c.cut);
        EXPECT_FLOAT_EQ(Cut(*host, 10), c.cut) << "every cool-down that starts";
        End(host, buff);
        EXPECT_TRUE(host->MaxCDDelCallBack.empty());
        host->RecoveryDestroy();
    }
}

TEST_F(CoolDownBuffTest, TheEquipmentReductionScalesTheNormalRateOnceAndIsClearedAtTheEnd) {
    auto shared = Define(732, E("NorSkillCDPercBuffData", R"("NorPrec":0.4)"));
    CharacterActionControl* host = Make(Walker, {2, 0, 0});
    // Equipment writes its reduction into the starting buff's own copy.
    MsgManager::Instance().Register(BattleMsg::WillStartBuff, MsgManager::MsgDelegate::Make([](MsgArgs* msg) {
        auto* buff = msg->Get<BuffActionContr*>(0);
        buff->BuffEditorData->ElementIniteArray[0]->equipValue = 0.5f;
    }));
    BuffActionContr* buff = Put(host, 732, 2);
    // The reduction was written before the element took effect: -(0.4 * (1 - 0.5)) = -0.2.
    EXPECT_FLOAT_EQ(host->addNorSkillCDPre, -0.2f);
    // Holding the element here keeps it readable after the buff has ended.
    const BuffElementPtr element = buff->BuffEditorData->ElementIniteArray[0];
    End(host, buff);
    EXPECT_FLOAT_EQ(host->addNorSkillCDPre, 0);
    EXPECT_EQ(element->equipValue, 0);
    // The shared definition must stay untouched, or one host's equipment would affect later buffs.
    EXPECT_EQ(shared->ElementIniteArray[0]->equipValue, 0);
}

}  // namespace
