/*
 * Drives the equipment, rune and skill evolution calls of the character manager on the fixture's
 * sample rows, reading results back from the role record, the item store and the recorded events.
 * Records made by Own belong to the manager, so changes to them move items and raise events, while
 * a plain RoleInfo stands for a battle copy that changes alone. Tests edit the loaded config rows
 * in place before the call that reads them.
 */
#include <gtest/gtest.h>

#include "config/CharacterEquipmentConfig.h"
#include "config/RuneConfig.h"
#include "data/items/ItemManager.h"
#include "data/roles/RoleGrowthTest.h"

namespace {

// Role 1004 wears equipment 501 (slots open at 10, 20 and 30; works from level 10).
// Runes 401 to 403 are one chain of type 1 (items 4001 to 4003), 411 and 412 another.
class CharacterEquipmentTest : public RoleGrowthTest {
protected:
    // Item counts are keyed by item id, not rune id: rune 403 is stored as item 4003.
    std::int64_t Held(int itemId) { return ItemManager::Instance().Item().Item(itemId); }
    void Hold(int itemId, std::int64_t count) { ItemManager::Instance().Item().SetItem(itemId, count); }
    CharacterEquipmentConfig& Equipment() { return *CharacterEquipmentConfig::GetConfigByID(501); }
};

TEST_F(CharacterEquipmentTest, SlotsEntriesAndLevelOpenWithTheRoleLevel) {
    // At role level 15 the thresholds 1 and 10 are met and 20 is not. Slot 3 lies past the end of
    // the list and has to read as locked too.
    Equipment().UnlockSlotRoleLevel = {1, 10, 20};
    RoleInfo copy(1004);  // a battle copy: no item store involved
    copy.roleLevel = 15;
    EXPECT_TRUE(Roles().IsCharacterEquipmentSlotUnlock(&copy, 0));
    EXPECT_TRUE(Roles().IsCharacterEquipmentSlotUnlock(&copy, 1));
    EXPECT_FALSE(Roles().IsCharacterEquipmentSlotUnlock(&copy, 2));
    EXPECT_FALSE(Roles().IsCharacterEquipmentSlotUnlock(&copy, 3));
    // A refused call leaves the dictionary without even an empty entry for the slot.
    EXPECT_FALSE(Roles().SetSlotDic(&copy, 3, 401));
    EXPECT_TRUE(copy.EquipSlotDic.empty());

    // Entry 2 needs two runes of quality 3 or better: met by qualities 2, 3 and 5.
    RuneConfig::GetConfigByID(412)->Quality = 5;
    // With each threshold at 1 the role level cannot be what blocks an entry, so the rune
    // condition alone decides entry 2.
    Equipment().UnlockEntryRoleLevel = {1, 1, 1};
    copy.EquipSlotDic = {{0, 402}, {1, 403}};
    // Qualities 2 and 3 give a single rune of quality 3 or better, one short. Rune 412, raised to
    // 5, makes the second.
    EXPECT_FALSE(Roles().IsCharacterEquipmentEntryUnlock(&copy, 2));
    copy.EquipSlotDic[2] = 412;
    EXPECT_TRUE(Roles().IsCharacterEquipmentEntryUnlock(&copy, 2));
    EXPECT_FALSE(Roles().IsCharacterEquipmentEntryUnlock(&copy, 3));
    EXPECT_EQ(Roles().GetPlayerCharacterIconPath(1004, true, &copy), "HeroIcon/Role1004_Equipment");

    // 402, 403 and 412 add 1, 2 and 2 levels, once the equipment works at level 10.
    copy.roleLevel = 9;
    // Below the unlock level the result is 0 whatever runes are slotted, not the base level of 1.
    EXPECT_EQ(Roles().GetCharacterEquipmentLevel(&copy), 0);
    copy.roleLevel = 10;
    // The base level 1 plus 1, 2 and 2 gives 6.
    EXPECT_EQ(Roles().GetCharacterEquipmentLevel(&copy), 6);
    EXPECT_FLOAT_EQ(Roles().GetRuneAddedPerByType(&copy, 1), 0.1f);
    EXPECT_FLOAT_EQ(Roles().GetRuneAddedPerByType(&copy, 4), 0.2f);
    EXPECT_EQ(Roles().GetRuneBySlot(&copy, 1), 403);
    // An empty slot reads as -1, the same value that SetSlotDic takes to clear one.
    EXPECT_EQ(Roles().GetRuneBySlot(&copy, 5), -1);
}

TEST_F(CharacterEquipmentTest, SlottingTradesRunesWithTheStoreAndFeedsEachLevelReached) {
    RoleInfo& info = Own(1004);
    info.roleLevel = 10;
    Hold(4003, 1);
    int changed = 0;
    Roles().OnEquipSlotChanged = [&changed] { ++changed; };
    ASSERT_TRUE(Roles().SetSlotDic(&info, 0, 403));  // AddLevel 2: level 1 to 3
    EXPECT_EQ(Held(4003), 0);
    // A jump over several levels reports each one reached, here 2 and then 3, so a task waiting
    // for level 2 is not passed over.
    EXPECT_EQ(Only("achievement"),
              (std::vector<std::string>{"achievement 12 1 501 1 2", "achievement 12 1 501 1 3"}));
    EXPECT_EQ(changed, 1);

    Hold(4002, 1);
    // Replacing a rune is a trade: 403 goes back to the store as item 4003 and one item 4002 is
    // taken out.
    ASSERT_TRUE(Roles().SetSlotDic(&info, 0, 402));
    EXPECT_EQ(Held(4003), 1);
    EXPECT_EQ(Held(4002), 0);
    ASSERT_TRUE(Roles().SetSlotDic(&info, 0, -1));
    EXPECT_EQ(Held(4002), 1);
    EXPECT_EQ(Roles().GetRuneBySlot(&info, 0), -1);
}

TEST_F(CharacterEquipmentTest, ARuneNotHeldIsRefusedAndReslottingChangesNothing) {
    RoleInfo& info = Own(1004);
    info.roleLevel = 10;
    // The store holds no item 4001, so the call fails, and the count must stay at 0 and not drop
    // to -1.
    EXPECT_FALSE(Roles().SetSlotDic(&info, 0, 401));
    EXPECT_TRUE(info.EquipSlotDic.empty());
    EXPECT_EQ(Held(4001), 0);

    Hold(4001, 1);
    ASSERT_TRUE(Roles().SetSlotDic(&info, 0, 401));
    // With 0 spares the call shows that slotting the same rune again needs no second one; with 1
    // spare it shows that none is used up.
    for (std::int64_t spare : {0, 1}) {
        Hold(4001, spare);
        // Earlier slotting has already recorded events, so the list is emptied to catch those of
        // this call alone.
        events.clear();
        EXPECT_TRUE(Roles().SetSlotDic(&info, 0, 401));
        EXPECT_EQ(Held(4001), spare);
        EXPECT_EQ(Roles().GetRuneBySlot(&info, 0), 401);
        EXPECT_TRUE(events.empty());
    }
    // A battle copy never touches the store.
    RoleInfo copy(info);
    EXPECT_TRUE(Roles().SetSlotDic(&copy, 1, 402));
    EXPECT_EQ(Held(4002), 0);
    EXPECT_FALSE(info.EquipSlotDic.contains(1));
}

TEST_F(CharacterEquipmentTest, MergingMakesWhatTheLowerRunesAllow) {
    // The made field is the expected return value: the number of merges, 0 when there are too few
    // runes, or -1 when the rune has no successor in its chain. The left and higher fields are the
    // store counts afterwards.
    struct Case {
        int rune;
        bool isAuto;
        std::int64_t have;
        int made;
        std::int64_t left, higher;
    } cases[] = {
        {402, true, 7, 2, 1, 2},   // 403 needs 3
        {402, false, 7, 1, 4, 1},
        {402, true, 2, 0, 2, 0},   // too few
        {403, true, 9, -1, 9, 0},  // 404 is no rune
        {411, true, 9, -1, 9, 0},  // 412 is of another type now
    };
    RuneConfig::GetConfigByID(412)->Type = 1;  // a different chain now
    for (const Case& c : cases) {
        const RuneConfig& lower = *RuneConfig::GetConfigByID(c.rune);
        // Rune 404 has no row to read an item id from, so its item is named directly.
        const int higherItem = c.rune == 403 ? 4004 : RuneConfig::GetConfigByID(c.rune + 1)->ItemID;
        Hold(lower.ItemID, c.have);
        // Counts carry over between cases: the first leaves two of item 4003, which would spoil
        // the next expectation.
        Hold(higherItem, 0);
        EXPECT_EQ(Roles().EvolutionRune(c.rune, c.isAuto), c.made) << c.rune << " " << c.have;
        EXPECT_EQ(Held(lower.ItemID), c.left) << c.rune;
        EXPECT_EQ(Held(higherItem), c.higher) << c.rune;
    }
    EXPECT_TRUE(Logged("RuneConfig 没有ID:404"));
}

TEST_F(CharacterEquipmentTest, EvolutionWithoutARowKeepsTheLevelButStillReports) {
    RoleInfo& info = Own(1005);
    int evolved = 0;
    Roles().OnSkillEvolution.Add([&evolved] { ++evolved; });
    // Level 3 has an evolution row, so it is stored, and the main skill then comes from that row.
    Roles().SetSkillEvolutionLevel(&info, 3);
    EXPECT_EQ(info.SkillEvolutionLevel, 3);
    EXPECT_EQ(Roles().GetMainSkillId(1005), 2007);
    // Level 9 has no row: the stored level stays at 3, yet the reports below carry the requested 9
    // and the callback runs a second time.
    Roles().SetSkillEvolutionLevel(&info, 9);
    EXPECT_EQ(info.SkillEvolutionLevel, 3);
    EXPECT_TRUE(Sent(R"(dot CharacterAwaken {"velmora_arg0":1005,"velmora_arg1":1,"velmora_arg2":9})"));
    EXPECT_TRUE(Sent("achievement 11 1 1005 5 9"));
    EXPECT_EQ(evolved, 2);

    // The copy has the same role id but another address, so its level changes without any report.
    RoleInfo copy(info);
    events.clear();
    Roles().SetSkillEvolutionLevel(&copy, 2);
    EXPECT_EQ(copy.SkillEvolutionLevel, 2);
    EXPECT_TRUE(events.empty());

    // Without evolution rows the main skill is the action's.
    EXPECT_FALSE(Roles().CanSkillEvolution(1001));
    EXPECT_EQ(Roles().GetMainSkillId(1001), 2001);
    EXPECT_TRUE(Logged("角色1001等级1没有在CharacterSkillLevelConfig中配置技能id"));
}

}  // namespace
