#pragma once
// The row classes of HD_CONFIG_TABLES.
#include "config/ConfigTables.h"
#include "config/FriendConfig.h"
#include "config/FriendLevelConfig.h"
#include "config/FuncOpenConfig.h"
#include "config/GuideConfig.h"
#include "config/LanguageConfig.h"
#include "config/QiHuoItemConfig.h"
#include "config/QiHuoLineConfig.h"
// House, trap and soldier tables
#include "config/HouseConfig.h"
#include "config/SoldierConfig.h"
#include "config/SpawnConfig.h"
#include "config/TrapConfig.h"
#include "config/TrapPointUnlockConfig.h"
#include "config/Trap_LevelConfig.h"
