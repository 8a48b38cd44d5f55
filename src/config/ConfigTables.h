#pragma once

/// Every table reached through `Configs` and the registry, one `X(RowClass)` each. A new
/// table: its row class, one line here, its include in AllConfigRows.h, its CSV file.
#define HD_CONFIG_TABLES(X) \
    X(LanguageConfig)       \
    X(FuncOpenConfig)       \
    X(FriendConfig)         \
    X(FriendLevelConfig)    \
    X(QiHuoItemConfig)      \
    X(QiHuoLineConfig)      \
    X(GuideConfig)          \
    /* House, trap and soldier tables */ \
    X(HouseConfig)          \
    X(TrapConfig)           \
    X(Trap_LevelConfig)     \
    X(TrapPointUnlockConfig) \
    X(SoldierConfig)        \
    X(SpawnConfig)          \
    /* Task, achievement, community and activity tables */ \
    X(DaliyTaskConfig)                     \
    X(MainTaskConfig)                      \
    X(BonusTaskConfig)                     \
    X(DaliyTaskActiveConfig)               \
    X(AchievementTaskConfig)               \
    X(TaskPoolConfig)                      \
    X(TaskByPoolConfig)                    \
    X(CommunityAreaConfig)                 \
    X(CommunityBuildConfig)                \
    X(Build_BankLevelConfig)               \
    X(Build_WoodshedLevelConfig)           \
    X(Build_GooseRocLevelConfig)           \
    X(Build_TurntableLevelConfig)          \
    X(Build_TrapLevelConfig)               \
    X(Build_HospitalLevelConfig)           \
    X(Build_RecyclingLevelConfig)          \
    X(Build_WishTreeLevelConfig)           \
    X(Build_FriendLevelConfig) \
    X(Build_TurnableAreaConfig)            \
    X(Build_Hospital_BuffLevelConfig)      \
    X(BuildAttribts)                       \
    X(OpenSpaceBuildingLevelup)            \
    X(CombinationActivityConfig)           \
    X(ActivityGachaConfig)                 \
    X(ActivityPassRewardConfig)            \
    /* Economy tables: items, drops, shops, gacha, purchases, passes, props, cards */ \
    X(ItemConfig)                          \
    X(DropItemConfig)                      \
    X(ShopDropGroupConfig)                 \
    X(ShopGemDropConfig)                   \
    X(ShopNewConfig)                       \
    X(ShopNewDropGroupConfig)              \
    X(ShopNewRuneDropGroupConfig)          \
    X(ShopNewChooseAbleFragConfig)         \
    X(RecruitConfig)                       \
    X(ChoukaDropGroupConfig)               \
    X(GachaConfig)                         \
    X(GachaByTotalTimesConfig)             \
    X(IapConfig)                           \
    X(IapForResourcesNotEnoughConfig)      \
    X(GrowPacksConfig)                     \
    X(GiftPackPoolConfig)                  \
    X(GiftPackByPoolConfig)                \
    X(PassRewardsConfig)                   \
    X(PassRewardsPoolConfig)               \
    X(PassRewardsByPoolConfig)             \
    X(PropConfig)                          \
    X(PropLevelConfig)                     \
    X(VideoResourcesConfig)                \
    X(MonthlyCardConfig)                   \
    X(PiggyBankConfig)                     \
    X(WeekSignConfig)                      \
    X(RedemptionCodeConfig)                \
    HD_STAGE_ROLE_SKILL_TABLES(X) \
    HD_INSTANCE_MINING_TRIAL_TABLES(X)

// Main stage, role, skill, buff and rune tables
#define HD_STAGE_ROLE_SKILL_TABLES(X) \
    X(StageConfig)                    \
    X(StageMoppingupDropGroupConfig)  \
    X(StageTreasureChestTaskConfig)   \
    X(MainLevelSoldierConfig)         \
    X(RoleTypeConfig)                 \
    X(PlayerCharacterConfig)          \
    X(PlayerQualityConfig)            \
    X(CharacterActionConfig)          \
    X(CharacterEquipmentConfig)       \
    X(CharacterSkillEvolutionConfig)  \
    X(CharacterSkillPreviewConfig)    \
    X(SkillBaseConfig)                \
    X(SkillPassiveConfig)             \
    X(BattleBuffConfig)               \
    X(CommonBuffConfig)               \
    X(PreWarBuffConfig)               \
    X(PreWarBuffLevelConfig)          \
    X(RuneConfig)

// Instance, mining, trial, wanted-task and guide tables
#define HD_INSTANCE_MINING_TRIAL_TABLES(X) \
    X(CharFragInstanceLevelConfig)         \
    X(DebuffInstanceLevelConfig)           \
    X(ExpeditionInstanceLevelConfig)       \
    X(DebuffInstanceStageConfig)           \
    X(ExpeditionInstanceStageConfig)       \
    X(DebuffInstanceBuffConfig)            \
    X(ExpeditionBuffConfig)                \
    X(ExpeditionMapConfig)                 \
    X(MinerSatageConfig)                   \
    X(MinerWaveConfig)                     \
    X(MinerWavePoolConfig)                 \
    X(MinerRogPoolConfig)                  \
    X(MinerBuffConfig)                     \
    X(TrialLevelConfig)                    \
    X(TrialLevelCharacterPoolConfig)       \
    X(WantedTaskConfig)                    \
    X(GuideDialogueConfig)                 \
    X(GuideClickBtnConfig)
