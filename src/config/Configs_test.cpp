/*
 * Checks the config tables from three sides: the column layout each table registers, the loading
 * of CSV text into row members, and the packaged files themselves. The registry tests work through
 * untyped rows and column names, while the typed tests set a table's text with SetString and read
 * it back through the Configs accessors. Tests whose names start with Sample set no text of their
 * own, so they need the tables to hold the packaged rows and not rows left by another test. Tables
 * are shared static state, so within a test SetString comes before the accessor that reads the
 * rows.
 */
#include "config/Configs.h"

#include <gtest/gtest.h>

#include <set>

#include "config/AllConfigRows.h"
#include "config/CSVReader.h"
#include "config/ConfigFileSource.h"
#include "config/ConfigRegistry.h"
#include "engine/testing/EngineTest.h"

namespace {

using config::ConfigRegistry;

// Adds no state or setup of its own; the tests run with whatever the base fixture prepares.
class ConfigsTest : public engine::testing::EngineTest {};

// Flattens a table's layout into one string of "name:kind " pairs, in the order Columns() gives
// them. The space after each pair is also written after the last one, so every expected string
// below has to end in a space. Kind names may hold spaces themselves, as in "Friends:int list
// NeedLevel:int ".
std::string Describe(const config::ITable& table) {
    std::string out;
    for (auto& c : table.Columns()) out += std::string(c.name) + ":" + std::string(config::FieldKindName(c.kind)) + " ";
    return out;
}

// The columns that the wave tables share, in their file order.
#define HD_RHYTHM_COLUMNS                                                                        \
    "MidSpaceNum:int SeniorSpaceNum:int BoosSpaceNum:int NorInterval:string MidInterval:string " \
    "SeniorInterval:string BOSSInterval:string SpaceTime:float TargetNum:int "
// Ends with the rhythm columns, so a table that uses this macro must not name HD_RHYTHM_COLUMNS as
// well. Both macros are plain string literals that the compiler joins to their neighbours, which
// is why each piece carries its own trailing space: without it two columns would run together and
// the comparison would fail.
#define HD_WAVE_COLUMNS                                                                                \
    "NorEnemyIDList:string MidEnemyIDList:string SeniorEnemyIDList:string BoosEnemyIDList:string "     \
    "NorEnemyNumList:string MidEnemyNumList:string SeniorEnemyNumList:string BoosEnemyNumList:string " \
    "NorEnemyAttackList:string MidEnemyAttackList:string SeniorEnemyAttackList:string "                \
    "BoosEnemyAttackList:string NorEnemyHPList:string MidEnemyHPList:string SeniorEnemyHPList:string " \
    "BoosEnemyHPList:string " HD_RHYTHM_COLUMNS

// Each pair holds a table's registered name and the exact text Describe must return for it. Order,
// spelling and kind all count: swapping two columns or turning an int into a float changes the
// text. A change to a table's columns therefore needs the same change here, with odd spellings
// such as "BoosSpaceNum" kept letter for letter, since names are compared as they stand.
TEST_F(ConfigsTest, EveryTableListsItsColumnsInFileOrder) {
    const std::pair<const char*, const char*> expected[] = {
        {"LanguageConfig", "ID:int CN:string TC:string VI:string EN:string TH:string KR:string "},
        {"FuncOpenConfig",
         "ID:int Name:int Type:int UnlockValue:int UnlockDes:int IsAni:int MianBtnsToggle:int UnlockIcon:string "
         "OrIconScale:float ToIconScale:float MenueName:string ToBtn:string "},
        {"FriendConfig",
         "ID:int Name:int BuffID:int Friends:int list NeedLevel:int BuffLevelSpace:int BuffFrom:int MaxLevel:int "},
        {"FriendLevelConfig", "ID:int UnlockLevel:int Cost:int BuffLevel:int "},
        {"QiHuoItemConfig", "ID:int Name:int Icon:string MaxRandom:float MinRandom:float "},
        {"QiHuoLineConfig", "ID:int Type:int NodeList:float list "},
        {"GuideConfig",
         "ID:int TutorialTP:int EndTP:int Type:int ShowID:int CustomParam:string list ClassName:string StarID:int "
         "AutoNextID:int SaveID:int IsSave:int Delay:float UnlockID:int "},
        // House, trap and soldier tables
        {"HouseConfig",
         "ID:int Unlock:int FitmentUnlock:string Exp:int HpAdd:int Cost:int ExpAdd:int UnlockAttrbID:int BuffID:int "
         "BuffFrom:int "},
        {"TrapConfig",
         "ID:int Name:int Icon:string Prefab:string Des:int Color:string Quality:int GradeDesc:int BridsPos:int "
         "PowerCoefficient:float ActiveID:int MaxLevel:int "},
        {"Trap_LevelConfig", "ID:int Icon:string Name:int Des:int UnlockLevel:int Cost:int Attack:int TrapStar:int "},
        {"TrapPointUnlockConfig", "ID:int LevelID:int "},
        {"SoldierConfig",
         "ID:int Name:int SoldierType:int Type:int Icon:string Prefab:string Des:int AttrDes:int Attack:int Hp:int "
         "Action:int SoldierLv:int HpTime:float "},
        {"SpawnConfig", "ID:int SpawnType:string resPath:string PreloadAmount:int "},
        // Task, achievement, community and activity tables
        {"DaliyTaskConfig",
         "ID:int Des:int TaskTP:int Arg1:int Arg2:int Arg3:int AllPro:int ComparisonType:int AwardID:int AwardNum:int "
         "ActiveValue:int "},
        {"MainTaskConfig",
         "ID:int Des:int TaskTP:int Arg1:int Arg2:int Arg3:int AllPro:int ComparisonType:int AwardID:int AwardNum:int "
         "NextTask:int MianBtnsToggle:int MenueName:string "},
        {"BonusTaskConfig",
         "ID:int Des:int TaskTP:int Arg1:int Arg2:int Arg3:int AllPro:int ComparisonType:int AwardID:int "
         "AwardNum:int "},
        {"DaliyTaskActiveConfig", "ID:int ActiveValue:int AwardID:int AwardNum:int "},
        {"AchievementTaskConfig",
         "ID:int UnlockType:int Chapter:int ChapterDisplay:string Des:int TaskTP:int Args:string list RelOps:string "
         "list LogOps:string list Target:int AwardID:int AwardNum:int Order:int "},
        {"TaskPoolConfig",
         "ID:int UnlockType:int UnlockValue:int list DisplayType:int DisplayValue:int list Des:int TaskTP:int "
         "Args:string list RelOps:string list LogOps:string list Target:int AwardID:int AwardNum:int Order:int "
         "Progress:int MainBtnsToggle:int MenueName:string FuncOpenId:int "},
        {"TaskByPoolConfig", "ID:int PoolStartID:int PoolEndID:int PoolCustomIDs:int list DailyTabs:int list "},
        {"CommunityAreaConfig",
         "ID:int Name:int Icon:string UnlockLevel:int PerfabPath:string BuildIDList:int list UnlockRole:int list "
         "BuildMaxLevel:int-int map ShopBlessingBag:int AwardID:int AwardNum:int "},
        {"CommunityBuildConfig",
         "ID:int Name:int Des:int Icon:string UIIcon:string Area:int FuncID:int UIPath:string RankUpUIPath:string "
         "MaxDes:int "},
        {"Build_BankLevelConfig",
         "ID:int MaxContent:int ProductInterval:int ProductValue:int Cost:int Exp:int MaxExp:int SkinName:string "},
        {"Build_WoodshedLevelConfig",
         "ID:int MaxContent:int ProductInterval:int ProductValue:int Cost:int Exp:int MaxExp:int SkinName:string "},
        {"Build_GooseRocLevelConfig",
         "ID:int DropID:int list DropNum:int list Weight:int list AllProb:float Cost:int Exp:int MaxExp:int "
         "DropName:int list DropDesc:int list "},
        {"Build_TurntableLevelConfig", "ID:int AddUpPrama:float Cost:int Exp:int MaxExp:int "},
        {"Build_TrapLevelConfig", "ID:int Cost:int Exp:int MaxExp:int NeedBulidingLv:int "},
        {"Build_HospitalLevelConfig", "ID:int Cost:int Exp:int MaxExp:int "},
        {"Build_RecyclingLevelConfig", "ID:int Cost:int Exp:int MaxExp:int "},
        {"Build_WishTreeLevelConfig", "ID:int Cost:int Exp:int MaxExp:int "},
        {"Build_FriendLevelConfig", "ID:int Cost:int Exp:int MaxExp:int "},
        {"Build_TurnableAreaConfig",
         "ID:int Angle:float Reward:int BaseNum:int AddNum:float DropWeight:int DropWeightP:int DropWeightADD:int "
         "DropWeightSubtr:int DropWeightMin:int DropWeightBack:int "},
        {"Build_Hospital_BuffLevelConfig",
         "ID:int Icon:string Name:int Des:int UnlockLevel:int Cost:int BuffID:int BuffFrom:int BuffLevel:int "},
        {"BuildAttribts", "ID:int Icon:string FitmentName:int Des:int "},
        {"OpenSpaceBuildingLevelup",
         "ID:int Name:int Des:int Icon:string MaxLevel:int Param1:float Param2:float Param3:float Param4:float "},
        {"CombinationActivityConfig",
         "ID:int Name:int Desc:int Bg:string list Banner:string IsBack:int Icon:string EntryPop:string UI:string "
         "RoleID:int SpineAnchorPos:float list SpineLocalScale:float list Unlock:int list GachaConfigId:int "
         "ExtraActivityGachaConfigId:int PassRewardConfigId:int PassRewardUnlockType:int "
         "ActivityPassRewardLLevelConfigId:int TaskConfigId:int TaskRewardTimes:int TrialLevelConfigId:int "
         "GiftPackConfigId:int OnlyActivity:int "},
        {"ActivityGachaConfig",
         "ID:int GachaLevelCounts:int list GachaLevelItems:int list GachaLevelItemsCost:int list "
         "GachaPreviewContentIDs:int list GachaPreviewContentNums:int list GachaParams:int list "},
        {"ActivityPassRewardConfig", "ID:int ExpPerLevel:int TaskMaxLevel:int PurchasePrice:int PassRewardMaxNum:int "},
        // Economy tables: items, drops, shops, gacha, purchases, passes, props, cards
        {"ItemConfig", "ID:int Name:int Desc:int Icon:string Type:int Color:int Arg1:int OpenFuncID:int Color1:int "},
        {"DropItemConfig",
         "ID:int Name:int Desc:int Icon:string Content1:int list Content2:int list Weight:int list RondomNum:int "
         "Type:int LevelUp1:int list LevelUp2:int list Filter:int list OpenFuncID:int "},
        {"ShopDropGroupConfig",
         "ID:int DropGroups:int list DropGroupsNumber:int list Discounts:int list DropWeight:int list DropWeightP:int "
         "list DropWeightADD:int list DropWeightSubtr:int list DropWeightMin:int list DropWeightBack:int list "
         "UnlockLevel:int UnlockCommunity:int GemValue:int list "},
        {"ShopGemDropConfig", "ID:int GemNum:int Icon:string Name:int Discount:float ADNum:int "},
        {"ShopNewConfig", "ID:int Type:int PurchaseCount:int PurchaseTimer:int Category:int "},
        {"ShopNewDropGroupConfig",
         "ID:int DropGroups:int list DropGroupsNumber:int list UnlockLevel:int UnlockCommunity:int GemValue:int list "
         "GemValuePre:int list "},
        {"ShopNewRuneDropGroupConfig",
         "ID:int DropGroups:int list DropGroupsNumber:int list UnlockLevel:int UnlockCommunity:int "
         "DropBaseConfig:string list Price:int list "},
        {"ShopNewChooseAbleFragConfig",
         "ID:int FragRoleQulity:int list FragNum:int list UnlockLevel:int UnlockCommunity:int PackID:int list "
         "Discount:int list "},
        {"RecruitConfig",
         "ID:int DropGroups:int list DropGroupsNumber:int list IsCanNew:int list ExAddWeight:int list DropWeight:int "
         "list DropWeightP:int list DropWeightADD:int list DropWeightSubtr:int list DropWeightMin:int list "
         "DropWeightBack:int list UnlockCommunity:int "},
        {"ChoukaDropGroupConfig",
         "ID:int DropGroups:int list DropGroupsNumber:int list IsCanNew:int list ExAddWeight:int list DropWeight:int "
         "list DropWeightP:int list DropWeightADD:int list DropWeightSubtr:int list DropWeightMin:int list "
         "DropWeightBack:int list UnlockCommunity:int "},
        {"GachaConfig",
         "ID:int DropGroups:int list DropGroupsNumber:int list IsCanNew:int list ExAddWeight:int list DropWeight:int "
         "list DropWeightP:int list DropWeightADD:int list DropWeightSubtr:int list DropWeightMin:int list "
         "DropWeightBack:int list UnlockCommunity:int "},
        {"GachaByTotalTimesConfig",
         "ID:int GachaNorIds:int list GachaNorIdsCount:int list GachaProIds:int list GachaProCounts:int list "
         "GachaProItem:string list GachaExtraRewardTotalTimes:int list GachaExtraRewardIDs:int list "
         "GachaExtraRewardNums:int list GachaHitTimeLimit:int-int map ResetHitTimeLimitDropId:int list "},
        {"IapConfig",
         "ID:int ProductID:string ProductID_COPUB:string ProductID_IOS:string ProductType:int PurchaseCount:int "
         "PurchaseTimer:int Reward:int-int map ItemTypesWithStage:int list ItemNumTimesWithStage:int list "
         "ProductIcon:string ProductName:int Price:double IsHot:int IsPopular:int "},
        {"IapForResourcesNotEnoughConfig",
         "ID:int ItemID:int IapIDs:int list Images:string list EFXScales:float list Scales:float list Spacing:float "
         "Discounts:int list "},
        {"GrowPacksConfig",
         "ID:int RoleId:int LifeTime:int PackId:int UnlockRule:int list UnlockRuleExtra:string list Type:int "
         "MiniType:int IsActive:int Priority:int Discount:float Des:int list BgImage:string list "},
        {"GiftPackPoolConfig",
         "ID:int Name:int Desc:int list PackType:int PackPrice:int PackDiscount:int PackReward:int-int map "
         "PurchaseCount:int PurchaseTimer:int DailyPurchaseCount:int "},
        {"GiftPackByPoolConfig", "ID:int PoolStartID:int PoolEndID:int PoolCustomIDs:int list "},
        {"PassRewardsConfig",
         "ID:int PackId:int list Chapter:int ChapterDisplay:string UnlockStageID:int FreeAwardID:int FreeAwardNum:int "
         "VipAwardID:int list VipAwardNum:int list IsFreeTipAward:int IsVipTipAward:int list "},
        {"PassRewardsPoolConfig",
         "ID:int UnlockValue:int FreeAwardID:int list FreeAwardNum:int list VipAwardID:string list VipAwardNum:string "
         "list "},
        {"PassRewardsByPoolConfig",
         "ID:int PoolStartID:int PoolEndID:int PoolCustomIDs:int list PackIds:int list Discounts:int list "},
        {"PropConfig",
         "ID:int Name:int Icon:string Des:int MaxLevel:int BuffID:int BuffFrom:int DropWeight:int DropWeightP:int "
         "DropWeightADD:int DropWeightSubtr:int DropWeightMin:int DropWeightBack:int "},
        {"PropLevelConfig", "ID:int UnlockLevel:int Cost:int BuffLevel:int "},
        {"VideoResourcesConfig", "ID:int ItemID:int LookMax:int DownTime:int "},
        {"MonthlyCardConfig",
         "ID:int Name:int Type:int IapType:int DayAward:int-int map MaxClampDay:int CombuffID:int list "
         "ShowDouble:float IapID:int FuncID:int "},
        {"PiggyBankConfig",
         "ID:int Start:int Target:int PackId:int Discount:int PiggyBankSave:int PopupNum:int During:int "},
        {"WeekSignConfig", "ID:int RewardTP:int Reward:int-int map Icon:string Name:int DayName:int IsRewardRole:int "},
        {"RedemptionCodeConfig", "ID:int Password:string Reward:int-int map "},

        // Main stage, role, skill, buff and rune tables
        {"StageConfig",
         "ID:int StageName:int Name:int UIBG:string BG:string Icon:string Des:int " HD_WAVE_COLUMNS
         "Reward:int-int map Cost:int MoppingCost:int MoppingID1:int MoppingID2:int SweepsReward:int-int map "
         "StageExhibitionSoldier:int list StageExhibitionBOSS:int IsBossLevel:int Chapter:int SellGoods:int "
         "DropID:int list PropStarProb:int QiHuoBasePrice:int ReBattlePower:int BuyFrag:int Suanming:int "
         "ItemMakeUp100:int ItemMakeUp103:int ItemMakeUp101:int Buy106:int "},
        {"StageMoppingupDropGroupConfig",
         "ID:int DropGroups:int list DropGroupsNumber:int list DropWeight:int list DropWeightP:int list "
         "DropWeightADD:int list DropWeightSubtr:int list DropWeightMin:int list DropWeightBack:int list "
         "UnlockLevel:int UnlockCommunity:int "},
        {"StageTreasureChestTaskConfig", "ID:int Type:int DropID:int DropIDNum:int Target:int "},
        {"MainLevelSoldierConfig", "ID:int Attack:int Hp:int SoldierID:int "},
        {"RoleTypeConfig", "ID:int StartRoleID:int list Sort:int IsActive:int "},
        {"PlayerCharacterConfig",
         "ID:int Name:int Des:int Des1:int Quality:int LocateTP:int Icon:string Prefab:string Attack:int "
         "CriticalPossibility:float CriticalHit:float LevelAddCoefficient:float StarAddCoefficient:float "
         "Hp:int FragID:int UnlockFrag:int UpgradeBaseFrag:int UpgradeFragAdd:int UpgradeFragStageLen:int "
         "UpgradeFragStageAdd:int UpgradeBaseCoin:int UpgradeCoinAdd:int UpgradeCoinStageLen:int "
         "UpgradeCoinStageAdd:int UpstarItemID:int UpstarItemBase:int UpstarItemAdd:int "
         "UpstarItemStageLen:int UpstarItemStageAdd:int UpstarNeedLevelBase:int PowerCoefficient:float "
         "ActionID:int IsSellFrag:int FuncOpen:int FuncOpenOld:int PassiveSkills:int list "
         "PassiveSkillsExtra:int list PassiceBaseProb:float PassiceUprob:float EquipmentID:int "},
        {"PlayerQualityConfig", "ID:int Name:int Color1:string Color2:string FrameBG:string GemPrice:int "},
        {"CharacterActionConfig",
         "ID:int Type:int SkillID:int NorSkillID:int MoveSpeedMin:float MoveSpeedMax:float PatrolY:float "
         "PatrolX:float BridsPos:int MoveBackSpeed:float Height:float AniBaseSpeed:float MaxAttackRange:float "
         "MinAttackRange:float AutoHouseNorAttackDis:float ActionID:int "},
        {"CharacterEquipmentConfig",
         "ID:int RoleID:int Name:int Type:int TypeName:int IconBg:string Icon:string UnlockRoleLevel:int "
         "UnlockSlotRoleLevel:int list UnlockEntryRoleLevel:int list UnlockEntryRuneNeed:string list "
         "EntryDesc:int list ActionID:int AttackAddByLevel:float GuideID:int "},
        {"CharacterSkillEvolutionConfig",
         "ID:int RoleID:int EvolutionLevel:int EvolutionType:int SkillID:int UnlockRoleLevel:int "
         "EvolutionNewSkill:int AttackRatio:int AttackSpeedRatio:int CostItemType:int CostItemNum:int "},
        {"CharacterSkillPreviewConfig",
         "ID:int MainRole:int SpineAnchorPos:float list SpineLocalScale:float list MainRoleSite:int "
         "LaunchSkillDelay:float ResetDelay:float TitleSpineSkillAniDelay:float EnemyMoveSpeedTimes:float "
         "YViewRange:float list BG:string RoleId:int-int map RoleLevel:int-int map RoleStar:int-int map "
         "RoleSkillEvolutionLevel:int-int map HouseCurLevel:int HouseCurHP:int " HD_WAVE_COLUMNS},
        {"SkillBaseConfig",
         "ID:int Name:int Type:int Des:int UpDes:int Icon:string EnergyPower:int IsNormalAttack:int "},
        {"SkillPassiveConfig",
         "ID:int Name:int Name1:int Des:int Des1:int ConID:int SkillBaseID:int VFXPath:string IconBG:string "},
        {"BattleBuffConfig", "ID:int Name:int Des:int Icon:string "},
        {"CommonBuffConfig",
         "ID:int Icon:string BuffType:int Time:long MaxTime:long BuffValue:float Arg0:float IsPre:int "
         "BuffDes:int "},
        {"PreWarBuffConfig",
         "ID:int Name:int Icon:string Des:int MaxLevel:int BuffID:int BuffFrom:int DropWeight:int "
         "DropWeightP:int DropWeightADD:int DropWeightSubtr:int DropWeightMin:int DropWeightBack:int "},
        {"PreWarBuffLevelConfig", "ID:int UnlockLevel:int Cost:int BuffLevel:int "},
        {"RuneConfig",
         "ID:int Name:int Type:int TypeName:int ItemID:int Quality:int AddLevel:int AddAttrRatio:float list "
         "EvolutionRuneNeed:int "},
        // Instance, mining, trial, wanted-task and guide tables
        {"CharFragInstanceLevelConfig",
         "ID:int Name:int BG:string Icon:string UnlockByMainStage:int UnlockByLevel:int "
         "IsCostChallengeCount:int CharQuality:int CharFragPool:int list RewardNum:int ExtraRewardNum:int "
         "list ExtraRewardCon:string list " HD_WAVE_COLUMNS},
        {"DebuffInstanceLevelConfig",
         "ID:int HpRatio:float AttackRatio:float " HD_RHYTHM_COLUMNS
         "RewardRatio:float BuffNum:int Name:int IsInstanceLevel:int LimitedSoldierId:int list "
         "LimitedSoldierNum:int list "},
        {"ExpeditionInstanceLevelConfig",
         "ID:int HpRatio:float AttackRatio:float " HD_RHYTHM_COLUMNS
         "RewardBuff:int-int map PhysicalSub:int RewardRatio:int-float map LimitedSoldierId:int list "
         "LimitedSoldierNum:int list "},
        {"DebuffInstanceStageConfig",
         "ID:int HpBase:int AttackBase:int NorThreshold:int MidThreshold:int SeniorThreshold:int "
         "NorNumThreshold:int MidNumThreshold:int SeniorNumThreshold:int Reward:int-int map "},
        {"ExpeditionInstanceStageConfig",
         "ID:int HpBase:int AttackBase:int NorThreshold:int MidThreshold:int SeniorThreshold:int "
         "NorNumThreshold:int MidNumThreshold:int SeniorNumThreshold:int CharacterTotalAttack:int "
         "Reward:int-int map "},
        {"DebuffInstanceBuffConfig", "ID:int BuffFrom:int CommunityLevel:int "},
        {"ExpeditionBuffConfig", "ID:int BuffFrom:int "},
        {"ExpeditionMapConfig",
         "ID:int MapSeq:int list ConstantMapPoint:string-int map RandomRange:int list PointDeltaX:float "
         "PointDeltaY:float PointDeltaXRange:float PointDeltaYRange:float EdgeYOffset:float EdgeXOffset:float "
         "EdgePointCount:int "},
        {"MinerSatageConfig",
         "ID:int StageName:int BG:string Icon:string OneSoldierExp:int AllExpList:int list RogPoolID:int list "
         "MaxWave:int NormalDropID:int NormalDropNum:int SpecificDropID:int-int map SpecificDropNum:int-int "
         "map SpecificDropKey:int list UnlockByPre:int UnlockByRole:int-int map UnlockByMainStage:int "
         "IsInstanceLevel:int "},
        {"MinerWaveConfig", "ID:int WavePool:int list "},
        {"MinerWavePoolConfig",
         "ID:int StageName:int BG:string NorEnemyLvList:string MidEnemyLvList:string SeniorEnemyLvList:string "
         "BoosEnemyLvList:string NorEnemyNumList:string MidEnemyNumList:string SeniorEnemyNumList:string "
         "BoosEnemyNumList:string NorEnemyHPList:string MidEnemyHPList:string SeniorEnemyHPList:string "
         "BoosEnemyHPList:string NorEnemyAttackList:string MidEnemyAttackList:string "
         "SeniorEnemyAttackList:string BoosEnemyAttackList:string " HD_RHYTHM_COLUMNS
         "Reward:int-int map RewardExtra:int-int map Buff:int list "},
        {"MinerRogPoolConfig", "ID:int Buff:int list DropWeight:int list LevelWeight:int list "},
        {"MinerBuffConfig", "ID:int Name:int Icon:string Des:int Color:string BuffID:int BuffFrom:int MaxNum:int "},
        {"TrialLevelConfig",
         "ID:int Bg:string Type:int list LevelId:int list TextWinLevelList:int list CharacterConfigList:int "
         "list DailyBattleCount:int DailyRewardCount:int Reward:int-int map "},
        {"TrialLevelCharacterPoolConfig",
         "ID:int RoleId:int-int map RoleLevel:int-int map RoleStar:int-int map "
         "RoleSkillEvolutionLevel:int-int map RolePassiveSkillIndex:int-int map RolePassiveSkill:string list "
         "RoleEquipSlotIndex:int-int map RoleEquipSlot:string list HouseCurLevel:int HouseCurHP:int "},
        {"WantedTaskConfig",
         "ID:int DropID:int DropIDNum:int TargetType:int list TargetNum:int list TargetStage:int list "
         "TargetName:int list DialogueStart:int DialogueEnd:int "},
        {"GuideDialogueConfig",
         "ID:int TP:int Tips:int CharName:int ScaleX:float CharScale:float AnchoredY:float CharPath:string "
         "MaskAlpha:float IsShowOne:int "},
        {"GuideClickBtnConfig", "ID:int UIName:string Path:string Tips:int "},
    };
    // Makes the list above exhaustive: the loop below only looks up names that are listed, so a
    // table registered without an entry here would otherwise go unnoticed. The assertion ends the
    // test before the loop when the counts differ.
    ASSERT_EQ(ConfigRegistry::All().size(), std::size(expected));
    for (auto [name, columns] : expected) {
        // Looks the table up by its text name, the same route that code without the row type has
        // to take.
        const config::ITable* table = ConfigRegistry::Find(name);
        // Must stop the test on null, because the next lines call through the pointer.
        ASSERT_NE(table, nullptr) << name;
        EXPECT_EQ(table->Name(), name);
        // Compares contents and not addresses, since Describe returns a std::string. On failure
        // both full layouts are printed, which shows the first column that differs.
        EXPECT_EQ(Describe(*table), columns) << name;
    }
    // An unregistered name gives null, not an empty table.
    EXPECT_EQ(ConfigRegistry::Find("SkillPassiveUpgradeConfig"), nullptr);
    // Lookup is case-sensitive: "LanguageConfig" is found by the loop above, its lower-case
    // spelling is not.
    EXPECT_EQ(ConfigRegistry::Find("languageconfig"), nullptr);
}

// Every table of the registry, without a list of its columns: each declared column holds
// a member of its own in the row type, of the declared kind.
TEST_F(ConfigsTest, EveryRegisteredColumnOwnsAMemberOfTheRowType) {
    // Builds a value of the given kind that depends on the column index i, so two columns of the
    // same kind in one table never get equal values. For i = 2 an Int is 1002, a Float 2.5, a
    // String "c2" and an IntList {2, -2}. The fractions .5 and .25 are exact in binary at these
    // sizes, so the values can later be compared with plain equality.
    auto distinct = [](config::FieldKind kind, int i) -> config::FieldValue {
        using K = config::FieldKind;
        // Has one case for each kind used by the tables; a new kind needs a case here, or its
        // columns would be given the int 0 from the end of the lambda.
        switch (kind) {
            case K::Int: return 1000 + i;
            // Lies above the 32-bit range, so a long column stored in an int member would lose its
            // upper bits and fail when read back.
            case K::Long: return std::int64_t{10'000'000'000} + i;
            case K::Float: return i + 0.5f;
            case K::Double: return i + 0.25;
            case K::String: return "c" + std::to_string(i);
            case K::IntList: return config::IntList{i, -i};
            case K::FloatList: return config::FloatList{i + 0.5f};
            case K::StringList: return config::StringList{"s" + std::to_string(i)};
            case K::IntIntMap: { config::IntIntMap m; m.Add(i, -i); return m; }
            case K::IntFloatMap: { config::IntFloatMap m; m.Add(i, i + 0.5f); return m; }
            case K::StringIntMap: { config::StringIntMap m; m.Add("k" + std::to_string(i), i); return m; }
        }
        // Reached only if kind matches none of the cases; it gives the lambda a value to return on
        // that path too.
        return 0;
    };
    // Walks the registry itself, so a newly registered table is covered here without an edit to
    // this test.
    for (const config::ITable* table : ConfigRegistry::All()) {
        // Adds the table's name to each failure reported inside this pass of the loop, as most
        // checks below name only the column.
        SCOPED_TRACE(table->Name());
        const auto columns = table->Columns();
        // Has to hold before front() is called, which is undefined on an empty range.
        ASSERT_FALSE(columns.empty());
        EXPECT_EQ(columns.front().name, "ID");
        std::set<std::string_view> names;
        // insert() reports false in its second member when the name is already in the set. Access
        // by name could reach only one of two columns that share a name, so names have to be
        // unique within a table.
        for (const auto& c : columns) EXPECT_TRUE(names.insert(c.name).second) << "column " << c.name << " twice";
        // Makes a row that belongs to this test and not to the table, so the writes below leave
        // loaded data alone.
        auto row = table->MakeRow();
        // Writes all columns before any is read. Reading each one straight after its write would
        // always find the value just stored and would miss two columns bound to one member.
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const auto kind = columns[i].kind;
            // Returns true only when the column exists and takes this kind. A failed assertion
            // ends the whole test, so the tables after this one are then not checked.
            ASSERT_TRUE(table->Write(row.get(), columns[i].name, distinct(kind, static_cast<int>(i)))) << columns[i].name;
            // Another kind never lands in the column.
            const auto other = kind == config::FieldKind::String ? config::FieldKind::Int : config::FieldKind::String;
            // Tries the wrong kind after the right value is in place: the int 1000 for a string
            // column, "c0" for the others. The write has to be refused, and the reads below show
            // that it also left the stored value as it was.
            EXPECT_FALSE(table->Write(row.get(), columns[i].name, distinct(other, 0))) << columns[i].name;
        }
        // Second pass, after the last write. If Int columns 2 and 5 shared a member, column 2
        // would read 1005 in place of 1002. Read returns an optional, and an empty one compares
        // unequal to a value, so a column that can't be read fails here as well.
        for (std::size_t i = 0; i < columns.size(); ++i)
            EXPECT_EQ(table->Read(row.get(), columns[i].name), distinct(columns[i].kind, static_cast<int>(i)))
                << columns[i].name << " shares its member with a later column";
        // The ID is column 0 and an int, so it was given 1000 + 0. This ties IdOf to the member
        // that the "ID" column writes.
        EXPECT_EQ(table->IdOf(row.get()), 1000);
        // An unknown column gives an empty optional, which lets callers tell it from a column that
        // holds 0 or an empty string.
        EXPECT_FALSE(table->Read(row.get(), "NoSuchColumn"));
    }
}

// A distinct value in every column catches a column bound to the wrong member or kind.
TEST_F(ConfigsTest, EveryColumnReadsItsOwnCell) {
    // Stands in for the three header rows that come before the data. Since these rows name no
    // columns, the values below can only reach their members by position, so the cells of each row
    // must follow the order in which the columns are declared.
    const std::string h = "h\nh\nh\n";
    LanguageConfig::SetString(h + "1,cn,tc,vi,en,th,kr\n");
    FuncOpenConfig::SetString(h + "2,3,4,5,6,7,8,icon,1.5,2.5,menu,btn\n");
    // Semicolons split a list inside a single cell, so "11;12" fills Friends alone and 13 goes to
    // NeedLevel.
    FriendConfig::SetString(h + "20003,9,10,11;12,13,14,15,16\n");
    // The id 3002 is the one that LevelId gives for bond 20003 at level 2; the lookup further down
    // depends on this match.
    FriendLevelConfig::SetString(h + "3002,17,18,19\n");
    QiHuoItemConfig::SetString(h + "4,20,ico,3.5,4.5\n");
    QiHuoLineConfig::SetString(h + "5,21,0.25;-0.5\n");
    // Mixes each kind this table uses: a string list in the sixth cell, and a float between IsSave
    // and UnlockID.
    GuideConfig::SetString(h + "6,22,23,24,25,a;b,Cls,26,27,28,29,5.5,30\n");

    // The accessor hands out a pointer to the table's own row, so the test must not delete it.
    auto* l = Configs::LanguageConfigDict().at(1);
    // Lists the members in column order and compares them in one go. Two columns bound the wrong
    // way round, say TC and VI, show up as two swapped entries in the printed vectors.
    EXPECT_EQ(std::vector<std::string>({l->CN, l->TC, l->VI, l->EN, l->TH, l->KR}),
              std::vector<std::string>({"cn", "tc", "vi", "en", "th", "kr"}));
    auto* f = Configs::FuncOpenConfigDict().at(2);
    // The cell values rise by one along the row, so a value that turns up in the wrong member
    // tells which cell it came from. The ID itself is covered by the lookup with key 2.
    EXPECT_EQ(std::vector<int>({f->Name, f->Type, f->UnlockValue, f->UnlockDes, f->IsAni, f->MianBtnsToggle}),
              std::vector<int>({3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(f->UnlockIcon, "icon");
    // 1.5 and 2.5 are exact in binary, so an exact comparison is sound; a value such as 0.1 would
    // depend on how the text is rounded.
    EXPECT_EQ(f->OrIconScale, 1.5f);
    EXPECT_EQ(f->ToIconScale, 2.5f);
    EXPECT_EQ(f->MenueName, "menu");
    EXPECT_EQ(f->ToBtn, "btn");
    auto* b = Configs::FriendConfigDict().at(20003);
    // The expected numbers jump from 10 to 13 because cells 11 and 12 belong to the Friends list,
    // which is checked on its own below.
    EXPECT_EQ(std::vector<int>({b->Name, b->BuffID, b->NeedLevel, b->BuffLevelSpace, b->BuffFrom, b->MaxLevel}),
              std::vector<int>({9, 10, 13, 14, 15, 16}));
    EXPECT_EQ(b->Friends, (config::IntList{11, 12}));
    // Goes from the bond to its level row as a key computed from two numbers: 20003 and level 2
    // give 3002.
    auto* bl = Configs::FriendLevelConfigDict().at(FriendLevelConfig::LevelId(b->ID, 2));
    EXPECT_EQ(std::vector<int>({bl->UnlockLevel, bl->Cost, bl->BuffLevel}), std::vector<int>({17, 18, 19}));
    auto* q = Configs::QiHuoItemConfigDict().at(4);
    EXPECT_EQ(q->Name, 20);
    EXPECT_EQ(q->Icon, "ico");
    EXPECT_EQ(q->MaxRandom, 3.5f);
    EXPECT_EQ(q->MinRandom, 4.5f);
    auto* line = Configs::QiHuoLineConfigDict().at(5);
    EXPECT_EQ(line->Type, 21);
    // Covers a negative element and keeps the order of the cell, as list equality compares element
    // by element.
    EXPECT_EQ(line->NodeList, (config::FloatList{0.25f, -0.5f}));
    auto* g = Configs::GuideConfigDict().at(6);
    // Delay, with 5.5, stands between IsSave and UnlockID in the row but is left out of this int
    // vector, so 29 is followed directly by 30.
    EXPECT_EQ(std::vector<int>({g->TutorialTP, g->EndTP, g->Type, g->ShowID, g->StarID, g->AutoNextID, g->SaveID,
                                g->IsSave, g->UnlockID}),
              std::vector<int>({22, 23, 24, 25, 26, 27, 28, 29, 30}));
    EXPECT_EQ(g->CustomParam, (config::StringList{"a", "b"}));
    EXPECT_EQ(g->ClassName, "Cls");
    EXPECT_EQ(g->Delay, 5.5f);

    // Compares addresses: the accessor must return the row class's own list and not a copy, so
    // that both routes see the same rows.
    EXPECT_EQ(&Configs::GuideConfigList(), &GuideConfig::ConfigList());
    // The dictionary and the list hold the same row object, not two equal ones. A change made
    // through one is therefore seen through the other.
    EXPECT_EQ(Configs::GuideConfigList().front(), g);
}

// House, trap and soldier tables
TEST_F(ConfigsTest, HouseTrapAndSoldierColumnsReadTheirOwnCells) {
    // As in the test above, three header rows are skipped and cells are matched by position. Only
    // the tables set here are read, and each gets a single row.
    const std::string h = "h\nh\nh\n";
    HouseConfig::SetString(h + "1,2,floor,3,4,5,6,7,8,9\n");
    TrapConfig::SetString(h + "2,10,ico,Prefabs/T,11,ff0000,12,13,14,1.5,15,16\n");
    // Level 0 of trap 2 has the id 200, which LevelId has to give back for the lookup below to
    // find this row.
    Trap_LevelConfig::SetString(h + "200,lvico,17,18,19,20,21,22\n");
    TrapPointUnlockConfig::SetString(h + "3,23\n");
    SoldierConfig::SetString(h + "1001,24,25,26,sico,Prefabs/S,27,28,29,30,31,32,2.5\n");
    SpawnConfig::SetString(h + "4,page,Prefabs/P,33\n");

    auto* house = Configs::HouseConfigDict().at(1);
    // FitmentUnlock is the third cell and a string, so it is missing from this vector and checked
    // after it; the ints still run from 2 to 9 without a gap.
    EXPECT_EQ(std::vector<int>({house->Unlock, house->Exp, house->HpAdd, house->Cost, house->ExpAdd,
                                house->UnlockAttrbID, house->BuffID, house->BuffFrom}),
              std::vector<int>({2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(house->FitmentUnlock, "floor");
    auto* trap = Configs::TrapConfigDict().at(2);
    EXPECT_EQ(std::vector<int>({trap->Name, trap->Des, trap->Quality, trap->GradeDesc, trap->BridsPos, trap->ActiveID,
                                trap->MaxLevel}),
              std::vector<int>({10, 11, 12, 13, 14, 15, 16}));
    // The colour is kept as the text "ff0000"; the table does not turn it into a number.
    EXPECT_EQ(std::vector<std::string>({trap->Icon, trap->Prefab, trap->Color}),
              std::vector<std::string>({"ico", "Prefabs/T", "ff0000"}));
    EXPECT_EQ(trap->PowerCoefficient, 1.5f);
    // Uses the ID of the trap just loaded, so the test follows the same link from a trap to its
    // level row that the packaged tables rely on: LevelId(2, 0) is 200.
    auto* level = Configs::Trap_LevelConfigDict().at(Trap_LevelConfig::LevelId(trap->ID, 0));
    EXPECT_EQ(level->Icon, "lvico");
    EXPECT_EQ(std::vector<int>({level->Name, level->Des, level->UnlockLevel, level->Cost, level->Attack, level->TrapStar}),
              std::vector<int>({17, 18, 19, 20, 21, 22}));
    EXPECT_EQ(Configs::TrapPointUnlockConfigDict().at(3)->LevelID, 23);
    auto* s = Configs::SoldierConfigDict().at(1001);
    // Skips the two string cells after Type and the float at the end, which have checks of their
    // own below. Attack and Hp are neighbours of the same kind, so only their distinct values, 29
    // and 30, would reveal a swap.
    EXPECT_EQ(std::vector<int>({s->Name, s->SoldierType, s->Type, s->Des, s->AttrDes, s->Attack, s->Hp, s->Action,
                                s->SoldierLv}),
              std::vector<int>({24, 25, 26, 27, 28, 29, 30, 31, 32}));
    EXPECT_EQ(std::vector<std::string>({s->Icon, s->Prefab}), std::vector<std::string>({"sico", "Prefabs/S"}));
    EXPECT_EQ(s->HpTime, 2.5f);
    auto* spawn = Configs::SpawnConfigDict().at(4);
    // Both columns are strings, so swapping them would still load without a type error; comparing
    // them in order catches it.
    EXPECT_EQ(std::vector<std::string>({spawn->SpawnType, spawn->resPath}), std::vector<std::string>({"page", "Prefabs/P"}));
    EXPECT_EQ(spawn->PreloadAmount, 33);
}

TEST_F(ConfigsTest, SampleTrapsHaveEveryLevelFromZero) {
    // Fixes the number of packaged traps, so adding or removing one needs a change here. It also
    // keeps the loop below from passing on an empty table.
    ASSERT_EQ(Configs::TrapConfigList().size(), 3u);
    for (auto* trap : Configs::TrapConfigList()) {
        // The table stores a text id, not the text. Each id needs a row in LanguageConfig.
        EXPECT_TRUE(Configs::LanguageConfigDict().ContainsKey(trap->Name)) << trap->ID;
        // Runs from 0 up to and including MaxLevel, so a trap with MaxLevel 5 needs six rows.
        for (int level = 0; level <= trap->MaxLevel; ++level) {
            auto* row = Trap_LevelConfig::GetConfigByID(Trap_LevelConfig::LevelId(trap->ID, level));
            // Stops on the first missing level, because the checks below read from the row.
            ASSERT_NE(row, nullptr) << trap->ID << " level " << level;
            // The trap sits in the hundreds of the id and the level below them: 305 / 100 is 3 in
            // integer division. This holds only for levels under 100; trap 3 at level 100 would
            // land on 400, the id of trap 4 at level 0.
            EXPECT_EQ(row->ID / 100, trap->ID);
            EXPECT_TRUE(Configs::LanguageConfigDict().ContainsKey(row->Des)) << row->ID;
        }
    }
    EXPECT_EQ(Trap_LevelConfig::LevelId(3, 0), 300);
    // Gathers the ids in list order, so the comparison below checks the order as well as the set
    // of soldiers.
    std::vector<int> soldiers;
    for (auto* s : Configs::SoldierConfigList()) {
        soldiers.push_back(s->ID);
        EXPECT_TRUE(Configs::LanguageConfigDict().ContainsKey(s->Name)) << s->ID;
    }
    // Ids need not be consecutive: 6001 follows 1006. A soldier added to the packaged table has to
    // be added here too.
    EXPECT_EQ(soldiers, (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006, 6001}));
    // With house ids that count up from 1 without a gap, the last id equals the number of rows:
    // ten houses end with ID 10. A missing id before the last row makes the two differ.
    EXPECT_EQ(Configs::HouseConfigList().back()->ID, static_cast<int>(Configs::HouseConfigList().size()));
}

// The level is added to the bond's short number times 1000. For 20001 the short number is 1, so
// level 1 gives 1001; for 40002 it is 2, so level 3 gives 2003. A small id such as 7 is used whole
// and gives 7001. The leading digit of the long ids does not reach the result, so level rows are
// keyed by the short number alone.
TEST_F(ConfigsTest, BondLevelIdsJoinTheBondAndTheLevel) {
    EXPECT_EQ(FriendLevelConfig::LevelId(20001, 1), 1001);
    EXPECT_EQ(FriendLevelConfig::LevelId(40002, 3), 2003);
    EXPECT_EQ(FriendLevelConfig::LevelId(7, 1), 7001);
}

TEST_F(ConfigsTest, RowsAreReachedThroughTheRegistryByName) {
    // Replaces the table's contents with two rows, which the id list further down relies on. The
    // texts are in several scripts, and none holds a comma, which would start a new cell.
    LanguageConfig::SetString("h\nh\nh\n59,天,天,ngày,d,วัน,일\n60,小时,小時,giờ,h,ชั่วโมง,시간\n");
    // From here on the row type is hidden behind ITable: rows are plain void pointers and columns
    // are reached by name.
    const config::ITable& table = *ConfigRegistry::Find("LanguageConfig");
    const void* local = table.GetConfigByID(60);
    // Has to hold before the row is handed to Read.
    ASSERT_NE(local, nullptr);
    // Unwraps twice: the star takes the value out of the optional, and std::get takes the string
    // out of the variant. std::get throws if the column were of another kind.
    EXPECT_EQ(std::get<std::string>(*table.Read(local, "EN")), "h");
    EXPECT_FALSE(table.Read(local, "JP").has_value());
    // The untyped lookup and the typed one end at the same row object, so a cast through RowAs
    // makes no copy.
    EXPECT_EQ(config::RowAs<LanguageConfig>(table, local), LanguageConfig::GetConfigByID(60));
    // Asking for a row type that is not the table's own gives null. A plain cast from void* could
    // not notice the mismatch, which is why RowAs takes the table as well as the row.
    EXPECT_EQ(config::RowAs<FuncOpenConfig>(table, local), nullptr);

    // An override row: made empty, filled by name, never part of the table.
    auto row = table.MakeRow();
    // Uses the ID of a row that the table already holds, so the check on row 60 below would show
    // it if the write had reached the table.
    EXPECT_TRUE(table.Write(row.get(), "ID", 60));
    EXPECT_TRUE(table.Write(row.get(), "EN", std::string("hours")));
    // An int is not turned into text for a string column. The write returns false, and the next
    // check shows that "hours" is still there.
    EXPECT_FALSE(table.Write(row.get(), "EN", 3));
    // The cast is valid because this row was made by the LanguageConfig table; a row from another
    // table must not be cast this way.
    EXPECT_EQ(static_cast<LanguageConfig*>(row.get())->EN, "hours");
    // The loaded row with the same ID still reads "h", so filling the new row changed only that
    // row.
    EXPECT_EQ(LanguageConfig::GetConfigByID(60)->EN, "h");

    std::vector<int> ids;
    // The list yields untyped pointers, so the id has to be asked of the table that owns the rows.
    for (const void* r : table.ConfigList()) ids.push_back(table.IdOf(r));
    // Gives the two loaded ids in file order. The extra row with ID 60 would appear as a third
    // entry had it been added to the table.
    EXPECT_EQ(ids, (std::vector<int>{59, 60}));
    // A missing id gives null and also writes a log message. This call must come before the next
    // check, which looks for that message.
    EXPECT_EQ(table.GetConfigByID(61), nullptr);
    // The logged text says that LanguageConfig has no ID:61; it names both the table and the id,
    // so changing the wording of the message means changing it here.
    EXPECT_TRUE(Logged("LanguageConfig 没有ID:61"));
}

// The packaged tables: headers name the columns and their kinds, every row is whole.
TEST_F(ConfigsTest, SampleTablesMatchTheirColumns) {
    // Compares each packaged file with the registered columns. The loader goes by position, as the
    // tests with dummy headers show, so a file with two columns swapped could load without
    // complaint; this test is where such a header mismatch becomes visible.
    for (const config::ITable* table : ConfigRegistry::All()) {
        SCOPED_TRACE(table->Name());
        // The registered name is also the file name, so renaming a table means renaming its file.
        auto text = config::ReadConfigFile("csv/" + table->Name() + ".csv");
        // Must stop here when the file can't be read, as the text is taken out of the optional on
        // the next line.
        ASSERT_TRUE(text.has_value());
        CSVReader reader(*text);
        // Rows 0 to 2 are headers, so more than three rows means at least one row of data.
        ASSERT_GT(reader.Row(), 3);
        auto columns = table->Columns();
        // Row 0 holds the column names and row 1 their kinds. Row 2 is counted as a header as
        // well, but its contents are not compared here.
        auto names = reader.GetRow(0);
        auto kinds = reader.GetRow(1);
        // Both header rows need the right length before the loop indexes them by the registered
        // columns; with a shorter row, names[c] or kinds[c] would run past the end.
        ASSERT_EQ(names.size(), columns.size());
        ASSERT_EQ(kinds.size(), columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            EXPECT_EQ(names[c], columns[c].name);
            // The file must spell a kind just as FieldKindName does, for instance "int list" or
            // "int-int map".
            EXPECT_EQ(kinds[c], config::FieldKindName(columns[c].kind)) << names[c];
        }
        // Data starts at row 3. A row with one cell too few or too many would shift or drop values
        // when cells are matched by position, so each must be as wide as the header.
        for (int r = 3; r < reader.Row(); ++r) EXPECT_EQ(reader.GetRow(r).size(), columns.size()) << "row " << r;
        // Each data row must end up as its own entry: a file of 10 rows has 7 rows of data and
        // needs a list of 7. A shorter list points to an id used twice.
        EXPECT_EQ(table->ConfigList().size(), static_cast<std::size_t>(reader.Row() - 3)) << "repeated ids";
    }
}

// Follows the ids that one packaged table stores about another and checks that the target row
// exists. Nothing in the CSV format enforces these links, so a row deleted from LanguageConfig or
// GuideConfig would otherwise surface only when something looks it up.
TEST_F(ConfigsTest, SampleTablesReferToRowsThatExist) {
    auto& texts = Configs::LanguageConfigDict();
    // Captures the dictionary by reference, so each check looks in the loaded table and copies
    // nothing.
    auto hasText = [&](int id) { return texts.ContainsKey(id); };
    for (int id : {59, 60, 61, 62, 162, 163, 164}) {
        // Stops on a missing id before the row is fetched and dereferenced.
        ASSERT_TRUE(hasText(id)) << id;
        const LanguageConfig& row = *texts.at(id);
        // Loops over pointers to the members, which avoids copying six strings. Every language
        // needs a text for these ids; for the other ids in this test only the row's existence is
        // checked.
        for (const auto* t : {&row.CN, &row.TC, &row.VI, &row.EN, &row.TH, &row.KR}) EXPECT_FALSE(t->empty()) << id;
    }
    for (auto* f : Configs::FuncOpenConfigList()) {
        SCOPED_TRACE(f->ID);
        EXPECT_TRUE(hasText(f->Name));
        // 0 stands for no description, so only other values have to point to a text.
        if (f->UnlockDes != 0) {
            EXPECT_TRUE(hasText(f->UnlockDes));
        }
        // What UnlockValue means depends on Type. With Type 2 it is the ID of a guide row, so it
        // must exist in GuideConfig.
        if (f->Type == 2) {
            EXPECT_TRUE(Configs::GuideConfigDict().ContainsKey(f->UnlockValue));
        }
        // With Type 3 UnlockValue is the ID of another row in this same table. Other types are not
        // checked, as no table reference is assumed for them.
        if (f->Type == 3) {
            EXPECT_TRUE(Configs::FuncOpenConfigDict().ContainsKey(f->UnlockValue));
        }
    }
    for (auto* b : Configs::FriendConfigList()) {
        EXPECT_TRUE(hasText(b->Name)) << b->ID;
        // Only level 1 is required here: bond 20001 needs the row 1001. Gaps at higher levels
        // would not be found by this check.
        EXPECT_TRUE(Configs::FriendLevelConfigDict().ContainsKey(FriendLevelConfig::LevelId(b->ID, 1))) << b->ID;
    }
    for (auto* q : Configs::QiHuoItemConfigList()) EXPECT_TRUE(hasText(q->Name)) << q->ID;
    EXPECT_GE(Configs::QiHuoItemConfigList().size(), 3u);  // three offers, no commodity twice
    // Collects each Type that occurs; repeats collapse in the set, so the number of lines per type
    // does not matter.
    std::set<int> kinds;
    for (auto* line : Configs::QiHuoLineConfigList()) {
        kinds.insert(line->Type);
        // Fewer than five nodes in a line fails; there is no upper limit here.
        EXPECT_GE(line->NodeList.size(), 5u) << line->ID;
    }
    // Set equality works both ways: types 1, 2 and 3 each need at least one line, and a line of
    // another type fails the test.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
    // Comes last on purpose of order: tables load on first use, so a message about a missing table
    // file can only have been logged once the checks above have touched the tables.
    EXPECT_FALSE(Logged("配置表文件缺失"));
}

}  // namespace
