#include "screens/community/CommunityScreenSlots.h"

#include "screens/community/UIBuildRankUp.h"
#include "screens/community/UIBuild_GooseRoc.h"
#include "screens/community/UIBuild_GooseRocDanOpen.h"
#include "screens/community/UIBuild_GooseRocOtherDan.h"
#include "screens/community/UIBuild_GooseRocRankUp.h"
#include "screens/community/UIBuild_GooseRocRewardOpen.h"
#include "ui/UIClassRegistry.h"

void CommunityScreenSlots::Regist() {
    UIClassRegistry::Add<UIBuildRankUp>("", "UIBuildRankUp");
    UIClassRegistry::Add<UIBuild_GooseRoc>("", "UIBuild_GooseRoc");
    UIClassRegistry::Add<UIBuild_GooseRocDanOpen>("", "UIBuild_GooseRocDanOpen");
    UIClassRegistry::Add<UIBuild_GooseRocRewardOpen>("", "UIBuild_GooseRocRewardOpen");
    UIClassRegistry::Add<UIBuild_GooseRocOtherDan>("", "UIBuild_GooseRocOtherDan");
    UIClassRegistry::Add<UIBuild_GooseRocRankUp>("", "UIBuild_GooseRocRankUp");
}
