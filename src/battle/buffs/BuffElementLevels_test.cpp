/*
 * Checks how the values of buff elements grow with the buff's level and which description text
 * goes with the result. Each case defines a buff with one element, asks `BuffManager` for a copy
 * at a level, and compares one member and the text list. A second test reuses a returned copy to
 * show that levels do not pile up.
 */
#include <functional>

#include <gtest/gtest.h>

#include "battle/buffs/BuffElementTestKit.h"
#include "battle/buffs/CooldownBuffElements.h"
#include "battle/buffs/ReboundBuffElements.h"
#include "battle/buffs/ResistanceBuffElements.h"
#include "battle/buffs/StateBuffElements.h"

namespace {

class BuffElementLevelTest : public BuffElementTest {};

/// Reads member `m` of the element, which must be a `T`.
template <class T, class M>
std::function<double(const BuffElementDataBase&)> Read(M T::*m) {
    // The cast is to a reference, so an element of another class throws `std::bad_cast` instead of
    // giving a wrong number.
    return [m](const BuffElementDataBase& e) { return static_cast<double>(dynamic_cast<const T&>(e).*m); };
}

TEST_F(BuffElementLevelTest, EachKindGrowsByItsOwnRuleAndWritesItsText) {
    struct Case {
        std::string element;  // UpLanguageID 1 is added
        int level;
        std::function<double(const BuffElementDataBase&)> read;
        double value;
        const char* text;
    };
    // Where a value grows, it is the base plus `UpRota` times the level: 0.25 - 0.05 * 3 gives
    // 0.1. The texts differ by kind. For `NorPrec` they match the change in 1 / (1 + value), so
    // 0.25 gives 1 / 1.25 = 0.8, written -20. For `AddSpeed` they match the distance from 1, so
    // 0.5 gives -50. A rebound value is rounded to a whole number, a half going to the even side:
    // 17.5 gives 18.
    const Case cases[] = {
        // The cool-down rates grow only with an UpRota of 0 or below.
        {E("NorSkillCDPercBuffData", R"("NorPrec":0.25,"UpRota":0.1)"), 3, Read(&NorSkillCDPercBuffData::NorPrec), 0.25,
         "-20"},
        {E("NorSkillCDPercBuffData", R"("NorPrec":0.25,"UpRota":-0.05)"), 3, Read(&NorSkillCDPercBuffData::NorPrec), 0.1,
         "-9"},
        {E("NorSkillCDPercBuffData", R"("NorPrec":-0.5)"), 1, Read(&NorSkillCDPercBuffData::NorPrec), -0.5, "+100"},
        {E("MaxSkillCDPercBuffData", R"("BigPrec":-0.2,"UpRota":-0.1)"), 1, Read(&MaxSkillCDPercBuffData::BigPrec), -0.3,
         "-30"},
        {E("MaxSkillCDPercBuffData", R"("BigPrec":0.1,"UpRota":0.1)"), 2, Read(&MaxSkillCDPercBuffData::BigPrec), 0.1,
         "+10"},
        {E("OtherSkillCDPrecBuffData", R"("Prec":-0.15,"UpRota":0.2)"), 2, Read(&OtherSkillCDPrecBuffData::Prec), -0.15,
         "15"},
        // The others grow only with a positive UpRota.
        {E("ChangeBigSkillCDSpeedBuffData", R"("AddSpeed":1.5)"), 3, Read(&ChangeBigSkillCDSpeedBuffData::AddSpeed), 1.5,
         "+50"},
        {E("ChangeBigSkillCDSpeedBuffData", R"("AddSpeed":1,"UpRota":-0.25)"), 2,
         Read(&ChangeBigSkillCDSpeedBuffData::AddSpeed), 1, "0"},
        {E("ChangeBigSkillCDSpeedBuffData", R"("AddSpeed":0.25,"UpRota":0.125)"), 2,
         Read(&ChangeBigSkillCDSpeedBuffData::AddSpeed), 0.5, "-50"},
        {E("RomdonDelCDPreBuffData", R"("Pro":0.2,"UpRota":0.1)"), 2, Read(&RomdonDelCDPreBuffData::Pro), 0.4, "40"},
        {E("HurtReboundBuffData", R"("RebountPre":-0.3,"UpRota":-1)"), 2, Read(&HurtReboundBuffData::RebountPre), -0.3,
         "30"},
        {E("HurtReboundValueBuffData", R"("RebountValue":10,"UpRota":2.5)"), 3,
         Read(&HurtReboundValueBuffData::RebountValue), 18, "18"},
        {E("HurtReboundValueBuffData", R"("RebountValue":10,"UpRota":0.5)"), 1,
         Read(&HurtReboundValueBuffData::RebountValue), 10, "10"},  // 10.5 to the even neighbour
        {E("ReboundSelfActtackProBuffData", R"("RebountPre":0.5,"UpRota":0.25)"), 2,
         Read(&ReboundSelfActtackProBuffData::RebountPre), 1, "100"},
        {E("SetRebountValueRatioBuffData", R"("RebountRatio":0.25,"UpRota":0.125)"), 2,
         Read(&SetRebountValueRatioBuffData::RebountRatio), 0.5, "50"},
        {E("ResistanceMassiveHurtBuffData", R"("Ratio":0.1,"UpRota":1)"), 2, Read(&ResistanceMassiveHurtBuffData::Ratio),
         0.1, "10%"},
        {E("ResistanceNormalHurtBuffData", R"("Ratio":-0.3)"), 1, Read(&ResistanceNormalHurtBuffData::Ratio), -0.3, "30%"},
        {E("SuccessCoinPreBuffData", R"("Pre":0.1,"UpRota":0.05)"), 2, Read(&SuccessCoinPreBuffData::Pre), 0.2, "+20"},
        {E("MinerExpUpBuffData", R"("Pre":0.1,"UpRota":-0.05)"), 2, Read(&MinerExpUpBuffData::Pre), 0.1, "+10"},
    };
    // With a shared id, a copy returned by one case could be handed out again in the next, still
    // holding the earlier element.
    int id = 740;  // one id per case: spare copies are kept by id
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        std::string element = c.element;
        // Inserts before the last character, the closing brace, so the added member stays inside
        // the element's object.
        element.insert(element.size() - 1, R"(,"UpLanguageID":1)");
        Define(++id, element);
        std::shared_ptr<BuffData> copy = BuffManager::Instance().CopyBattleBuffData(id, c.level, 0);
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->ElementIniteArray.size(), 1u);
        // Values such as 0.1 have no exact binary form, so the sums are compared within a
        // tolerance.
        EXPECT_NEAR(c.read(*copy->ElementIniteArray[0]), c.value, 1e-6);
        EXPECT_EQ(copy->UpDesList, std::vector<std::string>{c.text});
        BuffManager::Instance().RecoveryBattleBuffData(copy);
    }
}

TEST_F(BuffElementLevelTest, AReusedCopyLevelsFromTheSharedValueNotFromItsLastLevel) {
    Define(706, E("SuccessCoinPreBuffData", R"("Pre":0.1,"UpRota":0.1)"));
    BuffManager& buffs = BuffManager::Instance();
    // The higher level comes first so that a leftover would show. Level 3 gives 0.4, and level 1
    // must then give 0.2; growing from the leftover 0.4 would give 0.5.
    for (int level : {3, 1}) {
        std::shared_ptr<BuffData> copy = buffs.CopyBattleBuffData(706, level, 0);
        EXPECT_NEAR(dynamic_cast<SuccessCoinPreBuffData&>(*copy->ElementIniteArray[0]).Pre, 0.1 + 0.1 * level, 1e-6);
        buffs.RecoveryBattleBuffData(copy);
    }
}

}  // namespace
