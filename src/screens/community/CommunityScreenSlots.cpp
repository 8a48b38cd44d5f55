#include "screens/community/CommunityScreenSlots.h"

#include "screens/community/UIBuildRankUp.h"
#include "ui/UIClassRegistry.h"

void CommunityScreenSlots::Regist() { UIClassRegistry::Add<UIBuildRankUp>("", "UIBuildRankUp"); }
