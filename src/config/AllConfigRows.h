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
