/*
 * Supplies the shared battle HUD with the debuff mode's numbers. Showing it takes the level from
 * the battle and the wave count from the level's config row before ShowBattle runs; the overrides
 * then answer for the countdown from the mode's enemy manager and for the spacing from the row.
 */
#include "screens/battle/debuff/UIDebuffInstanceSceneHud.h"

#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "battle/modes/debuff/DebuffInstanceBattleEnemyMgr.h"
#include "config/DebuffInstanceLevelConfig.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
// The image and the button are components of the same node, so one path serves both lookups.
constexpr const char* DebuffListButton = "Image_PlayerHpBg/Button_DebuffList";
}  // namespace

UIDebuffInstanceSceneHud::~UIDebuffInstanceSceneHud() { Listen(false); }

void UIDebuffInstanceSceneHud::FindMember() {
    BattleHudCore::FindMember();
    image_DebuffList = ExComParts::Child<engine::Image>(RootAniTrans(), DebuffListButton);
    button_DebuffList = ExComParts::Child<engine::Button>(RootAniTrans(), DebuffListButton);
}

void UIDebuffInstanceSceneHud::OnAwake() {
    BattleHudCore::OnAwake();
    if (button_DebuffList) button_DebuffList->onClick().AddListener([this] { OnClickDebuffList(); });
}

void UIDebuffInstanceSceneHud::OnShow(const ShowArgs&) {
    levelData = BattleLevel<DebuffInstanceLevelData>();
    const DebuffInstanceLevelConfig* row = levelData ? levelData->Config() : nullptr;
    // Set ahead of ShowBattle, so the shared parts start with this level's count; without a level
    // or a row it is 0.
    AllEnemyCount = row ? row->TargetNum : 0;
    ShowBattle();
    // Comes after ShowBattle so that the button ends up visible whatever the shared part decided.
    ExComParts::Show(button_Setting, true);
}

float UIDebuffInstanceSceneHud::EnemyLeftTime() const {
    return DebuffInstanceBattleEnemyMgr::Instance().m_curCreateEnmeyLeftTime;
}

float UIDebuffInstanceSceneHud::WaveSpaceTime() const {
    const DebuffInstanceLevelConfig* row = levelData ? levelData->Config() : nullptr;
    return row ? row->SpaceTime : 0;
}

void UIDebuffInstanceSceneHud::EndEnemyCd() { DebuffInstanceBattleEnemyMgr::Instance().SetCDEnd(); }

void UIDebuffInstanceSceneHud::OnClickDebuffList() {
    const auto& battle = SGameManager::Instance().battleLevelData;
    UIHud::OpenScreen(DebuffListPath, {battle ? battle->levelId : 0, true});
}
