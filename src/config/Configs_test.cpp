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

class ConfigsTest : public engine::testing::EngineTest {};

std::string Describe(const config::ITable& table) {
    std::string out;
    for (auto& c : table.Columns()) out += std::string(c.name) + ":" + std::string(config::FieldKindName(c.kind)) + " ";
    return out;
}

// The columns that the wave tables share, in their file order.
#define HD_RHYTHM_COLUMNS                                                                        \
    "MidSpaceNum:int SeniorSpaceNum:int BoosSpaceNum:int NorInterval:string MidInterval:string " \
    "SeniorInterval:string BOSSInterval:string SpaceTime:float TargetNum:int "
#define HD_WAVE_COLUMNS                                                                                \
    "NorEnemyIDList:string MidEnemyIDList:string SeniorEnemyIDList:string BoosEnemyIDList:string "     \
    "NorEnemyNumList:string MidEnemyNumList:string SeniorEnemyNumList:string BoosEnemyNumList:string " \
    "NorEnemyAttackList:string MidEnemyAttackList:string SeniorEnemyAttackList:string "                \
    "BoosEnemyAttackList:string NorEnemyHPList:string MidEnemyHPList:string SeniorEnemyHPList:string " \
    "BoosEnemyHPList:string " HD_RHYTHM_COLUMNS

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
    ASSERT_EQ(ConfigRegistry::All().size(), std::size(expected));
    for (auto [name, columns] : expected) {
        const config::ITable* table = ConfigRegistry::Find(name);
        ASSERT_NE(table, nullptr) << name;
        EXPECT_EQ(table->Name(), name);
        EXPECT_EQ(Describe(*table), columns) << name;
    }
    EXPECT_EQ(ConfigRegistry::Find("SkillPassiveUpgradeConfig"), nullptr);
    EXPECT_EQ(ConfigRegistry::Find("languageconfig"), nullptr);
}

// A distinct value in every column catches a column bound to the wrong member or kind.
TEST_F(ConfigsTest, EveryColumnReadsItsOwnCell) {
    const std::string h = "h\nh\nh\n";
    LanguageConfig::SetString(h + "1,cn,tc,vi,en,th,kr\n");
    FuncOpenConfig::SetString(h + "2,3,4,5,6,7,8,icon,1.5,2.5,menu,btn\n");
    FriendConfig::SetString(h + "20003,9,10,11;12,13,14,15,16\n");
    FriendLevelConfig::SetString(h + "3002,17,18,19\n");
    QiHuoItemConfig::SetString(h + "4,20,ico,3.5,4.5\n");
    QiHuoLineConfig::SetString(h + "5,21,0.25;-0.5\n");
    GuideConfig::SetString(h + "6,22,23,24,25,a;b,Cls,26,27,28,29,5.5,30\n");

    auto* l = Configs::LanguageConfigDict().at(1);
    EXPECT_EQ(std::vector<std::string>({l->CN, l->TC, l->VI, l->EN, l->TH, l->KR}),
              std::vector<std::string>({"cn", "tc", "vi", "en", "th", "kr"}));
    auto* f = Configs::FuncOpenConfigDict().at(2);
    EXPECT_EQ(std::vector<int>({f->Name, f->Type, f->UnlockValue, f->UnlockDes, f->IsAni, f->MianBtnsToggle}),
              std::vector<int>({3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(f->UnlockIcon, "icon");
    EXPECT_EQ(f->OrIconScale, 1.5f);
    EXPECT_EQ(f->ToIconScale, 2.5f);
    EXPECT_EQ(f->MenueName, "menu");
    EXPECT_EQ(f->ToBtn, "btn");
    auto* b = Configs::FriendConfigDict().at(20003);
    EXPECT_EQ(std::vector<int>({b->Name, b->BuffID, b->NeedLevel, b->BuffLevelSpace, b->BuffFrom, b->MaxLevel}),
              std::vector<int>({9, 10, 13, 14, 15, 16}));
    EXPECT_EQ(b->Friends, (config::IntList{11, 12}));
    auto* bl = Configs::FriendLevelConfigDict().at(FriendLevelConfig::LevelId(b->ID, 2));
    EXPECT_EQ(std::vector<int>({bl->UnlockLevel, bl->Cost, bl->BuffLevel}), std::vector<int>({17, 18, 19}));
    auto* q = Configs::QiHuoItemConfigDict().at(4);
    EXPECT_EQ(q->Name, 20);
    EXPECT_EQ(q->Icon, "ico");
    EXPECT_EQ(q->MaxRandom, 3.5f);
    EXPECT_EQ(q->MinRandom, 4.5f);
    auto* line = Configs::QiHuoLineConfigDict().at(5);
    EXPECT_EQ(line->Type, 21);
    EXPECT_EQ(line->NodeList, (config::FloatList{0.25f, -0.5f}));
    auto* g = Configs::GuideConfigDict().at(6);
    EXPECT_EQ(std::vector<int>({g->TutorialTP, g->EndTP, g->Type, g->ShowID, g->StarID, g->AutoNextID, g->SaveID,
                                g->IsSave, g->UnlockID}),
              std::vector<int>({22, 23, 24, 25, 26, 27, 28, 29, 30}));
    EXPECT_EQ(g->CustomParam, (config::StringList{"a", "b"}));
    EXPECT_EQ(g->ClassName, "Cls");
    EXPECT_EQ(g->Delay, 5.5f);

    EXPECT_EQ(&Configs::GuideConfigList(), &GuideConfig::ConfigList());
    EXPECT_EQ(Configs::GuideConfigList().front(), g);
}

TEST_F(ConfigsTest, BondLevelIdsJoinTheBondAndTheLevel) {
    EXPECT_EQ(FriendLevelConfig::LevelId(20001, 1), 1001);
    EXPECT_EQ(FriendLevelConfig::LevelId(40002, 3), 2003);
    EXPECT_EQ(FriendLevelConfig::LevelId(7, 1), 7001);
}

TEST_F(ConfigsTest, RowsAreReachedThroughTheRegistryByName) {
    LanguageConfig::SetString("h\nh\nh\n59,天,天,ngày,d,วัน,일\n60,小时,小時,giờ,h,ชั่วโมง,시간\n");
    const config::ITable& table = *ConfigRegistry::Find("LanguageConfig");
    const void* local = table.GetConfigByID(60);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(std::get<std::string>(*table.Read(local, "EN")), "h");
    EXPECT_FALSE(table.Read(local, "JP").has_value());
    EXPECT_EQ(config::RowAs<LanguageConfig>(table, local), LanguageConfig::GetConfigByID(60));
    EXPECT_EQ(config::RowAs<FuncOpenConfig>(table, local), nullptr);

    // An override row: made empty, filled by name, never part of the table.
    auto row = table.MakeRow();
    EXPECT_TRUE(table.Write(row.get(), "ID", 60));
    EXPECT_TRUE(table.Write(row.get(), "EN", std::string("hours")));
    EXPECT_FALSE(table.Write(row.get(), "EN", 3));
    EXPECT_EQ(static_cast<LanguageConfig*>(row.get())->EN, "hours");
    EXPECT_EQ(LanguageConfig::GetConfigByID(60)->EN, "h");

    std::vector<int> ids;
    for (const void* r : table.ConfigList()) ids.push_back(table.IdOf(r));
    EXPECT_EQ(ids, (std::vector<int>{59, 60}));
    EXPECT_EQ(table.GetConfigByID(61), nullptr);
    EXPECT_TRUE(Logged("LanguageConfig 没有ID:61"));
}

// The packaged tables: headers name the columns and their kinds, every row is whole.
TEST_F(ConfigsTest, SampleTablesMatchTheirColumns) {
    for (const config::ITable* table : ConfigRegistry::All()) {
        SCOPED_TRACE(table->Name());
        auto text = config::ReadConfigFile("csv/" + table->Name() + ".csv");
        ASSERT_TRUE(text.has_value());
        CSVReader reader(*text);
        ASSERT_GT(reader.Row(), 3);
        auto columns = table->Columns();
        auto names = reader.GetRow(0);
        auto kinds = reader.GetRow(1);
        ASSERT_EQ(names.size(), columns.size());
        ASSERT_EQ(kinds.size(), columns.size());
        for (std::size_t c = 0; c < columns.size(); ++c) {
            EXPECT_EQ(names[c], columns[c].name);
            EXPECT_EQ(kinds[c], config::FieldKindName(columns[c].kind)) << names[c];
        }
        for (int r = 3; r < reader.Row(); ++r) EXPECT_EQ(reader.GetRow(r).size(), columns.size()) << "row " << r;
        EXPECT_EQ(table->ConfigList().size(), static_cast<std::size_t>(reader.Row() - 3)) << "repeated ids";
    }
}

TEST_F(ConfigsTest, SampleTablesReferToRowsThatExist) {
    auto& texts = Configs::LanguageConfigDict();
    auto hasText = [&](int id) { return texts.ContainsKey(id); };
    for (int id : {59, 60, 61, 62, 162, 163, 164}) {
        ASSERT_TRUE(hasText(id)) << id;
        const LanguageConfig& row = *texts.at(id);
        for (const auto* t : {&row.CN, &row.TC, &row.VI, &row.EN, &row.TH, &row.KR}) EXPECT_FALSE(t->empty()) << id;
    }
    for (auto* f : Configs::FuncOpenConfigList()) {
        SCOPED_TRACE(f->ID);
        EXPECT_TRUE(hasText(f->Name));
        if (f->UnlockDes != 0) {
            EXPECT_TRUE(hasText(f->UnlockDes));
        }
        if (f->Type == 2) {
            EXPECT_TRUE(Configs::GuideConfigDict().ContainsKey(f->UnlockValue));
        }
        if (f->Type == 3) {
            EXPECT_TRUE(Configs::FuncOpenConfigDict().ContainsKey(f->UnlockValue));
        }
    }
    for (auto* b : Configs::FriendConfigList()) {
        EXPECT_TRUE(hasText(b->Name)) << b->ID;
        EXPECT_TRUE(Configs::FriendLevelConfigDict().ContainsKey(FriendLevelConfig::LevelId(b->ID, 1))) << b->ID;
    }
    for (auto* q : Configs::QiHuoItemConfigList()) EXPECT_TRUE(hasText(q->Name)) << q->ID;
    EXPECT_GE(Configs::QiHuoItemConfigList().size(), 3u);  // three offers, no commodity twice
    std::set<int> kinds;
    for (auto* line : Configs::QiHuoLineConfigList()) {
        kinds.insert(line->Type);
        EXPECT_GE(line->NodeList.size(), 5u) << line->ID;
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
    EXPECT_FALSE(Logged("配置表文件缺失"));
}

}  // namespace
