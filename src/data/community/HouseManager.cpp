#include "data/community/HouseManager.h"

#include <algorithm>

#include "config/HouseConfig.h"
#include "data/CommonData.h"
#include "framework/Formula.h"

namespace NuvoFramework::Persistent {

int HouseManager::HouseCurHP() const {
    const HouseConfig* row = Formula::GetConfig(HouseConfig::ConfigDic(), std::min(MaxLevel, houseLevel));
    return CommonData::Current().HouseInitHP + (row ? row->HpAdd : 0);
}

}  // namespace NuvoFramework::Persistent
