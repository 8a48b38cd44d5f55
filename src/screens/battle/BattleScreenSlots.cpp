/*
 * Adds the battle's screen classes to UIClassRegistry, one call per class, with the type as the
 * template argument and its name as the second string. The code keeps no state of its own; all it
 * leaves behind is the registry's entries. The fixtures that use it call Regist before they
 * install the screens, so the entries are already there at that point. A further screen needs its
 * include here as well as its own line in Regist.
 */
#include "screens/battle/BattleScreenSlots.h"

#include "screens/battle/UILevelChild.h"
#include "screens/battle/UIMainResultFail.h"
#include "screens/battle/charfrag/UICharFragInstanceFail.h"
#include "screens/battle/charfrag/UICharFragInstanceSuccess.h"
#include "screens/battle/UIMainResultSuccess.h"
#include "screens/battle/UIMainScene.h"
#include "screens/battle/UIMainSceneHud.h"
#include "screens/battle/UIChooseLevel.h"
#include "screens/battle/UIMoppingUpResult.h"
#include "screens/battle/UIPowerUpAds.h"
#include "screens/battle/UIUnlockEnemy.h"
#include "screens/battle/UISetIGM.h"
#include "screens/battle/charfrag/UICharFragInstanceScene.h"
#include "screens/battle/charfrag/UICharFragInstanceSceneHud.h"
#include "screens/battle/expedition/UIExpeditionInstanceScene.h"
#include "screens/battle/expedition/UIExpeditionInstanceSceneHud.h"
#include "screens/battle/miner/UIMinerFail.h"
#include "screens/battle/miner/UIMinerWin.h"
#include "screens/battle/miner/UIMinerScene.h"
#include "screens/battle/miner/UIMinerSceneHud.h"
#include "screens/battle/miner/UIMinerSceneSelectedBuff.h"
#include "ui/core/UIClassRegistry.h"

// Fixtures call this from SetUp, so it runs once per test and has to bear being repeated within
// one process.
void BattleScreenSlots::Regist() {
    // The compiler does not compare the string with the type: if a class is renamed, a stale
    // template argument fails to build, but a stale string still compiles.
    UIClassRegistry::Add<UILevelChild>("", "UILevelChild");
    UIClassRegistry::Add<UIMainResultFail>("", "UIMainResultFail");
    UIClassRegistry::Add<UICharFragInstanceFail>("", "UICharFragInstanceFail");
    UIClassRegistry::Add<UICharFragInstanceSuccess>("", "UICharFragInstanceSuccess");
    UIClassRegistry::Add<UIMainResultSuccess>("", "UIMainResultSuccess");
    UIClassRegistry::Add<UIMainScene>("", "UIMainScene");
    UIClassRegistry::Add<UIMainSceneHud>("", "UIMainSceneHud");
    UIClassRegistry::Add<UIChooseLevel>("", "UIChooseLevel");
    UIClassRegistry::Add<UIMoppingUpResult>("", "UIMoppingUpResult");
    UIClassRegistry::Add<UIPowerUpAds>("", "UIPowerUpAds");
    UIClassRegistry::Add<UIUnlockEnemy>("", "UIUnlockEnemy");
    UIClassRegistry::Add<UISetIGM>("", "UISetIGM");
    // A side mode's scene and its HUD are separate classes, so each has its own entry.
    UIClassRegistry::Add<UIMinerScene>("", "UIMinerScene");
    UIClassRegistry::Add<UIMinerSceneHud>("", "UIMinerSceneHud");
    UIClassRegistry::Add<UIMinerSceneSelectedBuff>("", "UIMinerSceneSelectedBuff");
    UIClassRegistry::Add<UIMinerWin>("", "UIMinerWin");
    UIClassRegistry::Add<UIMinerFail>("", "UIMinerFail");
    UIClassRegistry::Add<UICharFragInstanceScene>("", "UICharFragInstanceScene");
    UIClassRegistry::Add<UICharFragInstanceSceneHud>("", "UICharFragInstanceSceneHud");
    UIClassRegistry::Add<UIExpeditionInstanceScene>("", "UIExpeditionInstanceScene");
    UIClassRegistry::Add<UIExpeditionInstanceSceneHud>("", "UIExpeditionInstanceSceneHud");
}
