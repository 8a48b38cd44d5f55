#include "screens/community/CommunityScreenSlots.h"

#include "screens/community/UIBuildRankUp.h"
#include "screens/community/UIBuild_Trap.h"
#include "screens/community/UIBuild_TrapRankUp.h"
#include "screens/community/UIHoseLevelup.h"
#include "screens/community/UIHoseLevelup2nd.h"
#include "screens/community/UIHouseParts.h"
#include "screens/community/UITrapLevelUnlock.h"
#include "screens/community/UIWarBuffBattle.h"
#include "ui/UIClassRegistry.h"

void CommunityScreenSlots::Regist() {
    UIClassRegistry::Add<UIBuildRankUp>("", "UIBuildRankUp");
    UIClassRegistry::Add<UIHoseLevelup>("", "UIHoseLevelup");
    UIClassRegistry::Add<UIHoseLevelup2nd>("", "UIHoseLevelup2nd");
    UIClassRegistry::Add<UIHouseParts>("", "UIHouseParts");
    UIClassRegistry::Add<UIBuild_Trap>("", "UIBuild_Trap");
    UIClassRegistry::Add<UIBuild_TrapRankUp>("", "UIBuild_TrapRankUp");
    UIClassRegistry::Add<UITrapLevelUnlock>("", "UITrapLevelUnlock");
    UIClassRegistry::Add<UIWarBuffBattle>("", "UIWarBuffBattle");
}
