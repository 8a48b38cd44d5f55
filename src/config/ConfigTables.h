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
