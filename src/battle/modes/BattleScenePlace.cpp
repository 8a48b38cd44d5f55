/*
 * Carries the scene work that battle modes share, from entry to tear-down. Entering swaps the menu
 * screens for battle music, Bind looks up the scene's nodes and stores them in the game and battle
 * managers, and InstallSides and UninstallSides drive the sides' singletons. A missing node
 * becomes a null member, and a missing background becomes a log line, instead of an abort here.
 */
#include "battle/modes/BattleScenePlace.h"

#include <exception>
#include <utility>

#include "battle/ABGameMgr.h"
#include "battle/sides/BattleEnemyManager.h"
#include "battle/sides/BattleHouseManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/sides/BattlePlayerManager.h"
#include "battle/sides/BattleTrapManager.h"
#include "battle/SGameManager.h"
#include "battle/TouchScreenManager.h"
#include "battle/skills/BattleSkillManager.h"
#include "engine/core/SceneObject.h"
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

namespace BattleScenePlace {

namespace {
// Null passes through, so a missing canvas also gives null hurt and HUD roots without a check at
// each step.
engine::Transform* Under(engine::Transform* parent, const char* path) {
    return parent ? parent->Find(path) : nullptr;
}
}  // namespace

void EnterFromMenu(ABGameMgr& game, BattleLevelData* data, const char* music, const char* hudPath,
                   const char* menuBtnsPath) {
    game.BGMName = music;
    // Only the sound is guarded: a standard exception from it is logged and the screens below
    // still close.
    try {
        AudioManager::Instance()->PlayBGM(game.BGMName, true, 1);
    } catch (const std::exception& e) {
        Log::Error(e);
    }
    UIManager& ui = UIManager::Instance();
    ui.Close(hudPath, false, true, false);
    ui.Close(menuBtnsPath, false, true, false);
    ui.CloseAll(false, false, false);
    if (data && data->onEnter) data->onEnter(*data);
}

void Bind(ABGameMgr& game, const std::string& bgPath, const char* owner) {
    engine::Transform* root = game.SceneRoot.get();
    game.SceneCanvas = Under(root, "@SceneCanvas");
    game.ScenePoolParent = Under(root, "@ScenePool");
    engine::Transform* content = Under(root, "@Content");
    engine::Transform* cameraNode = Under(root, "Node_Camera/Main Camera");
    game.SceneCamera = cameraNode ? cameraNode->gameObject()->GetComponent<engine::Camera>() : nullptr;
    SGameManager& battle = SGameManager::Instance();
    battle.HurtUIRoot = Under(game.SceneCanvas.get(), "Hurt");
    battle.HUDUIRoot = Under(game.SceneCanvas.get(), "HUD");

    if (bgPath.empty() || !content) return;
    engine::SceneObject* bg = RsLoadManager::Instance().Get(bgPath);
    if (!bg) {
        Log::Error(std::string(owner) + ": no stage background at " + bgPath, LogColor::red);
        return;
    }
    engine::Transform* t = bg->transform();
    // The local values are set after parenting so they count from the content node: the background
    // lands on its origin, unrotated and at scale one, whatever the template carried.
    t->SetParent(content, false);
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalRotation(engine::Quaternion::identity());
}

bool OpenScreen(const std::string& path, const char* owner, const UIManager::ShowArgs& args) {
    return UIManager::Instance().ShowOrLog(path, owner, args) != nullptr;
}

void InstallSides(bool withTraps) {
    BattleHouseManager::Instance().Install();
    BattlePlayerManager::Instance().Install();
    BattleEnemyManager::Instance().Install();
    if (withTraps) BattleTrapManager::Instance().Install();
    BattleSkillManager::Instance().Install();
    TouchScreenManager::Instance().Install();
}

void UninstallSides(bool withTraps) {
    // This is not the install order reversed: players and enemies leave before the house, though
    // the house came in first.
    BattlePlayerManager::Instance().Uninstall();
    BattleEnemyManager::Instance().Uninstall();
    BattleHouseManager::Instance().Uninstall();
    if (withTraps) BattleTrapManager::Instance().Uninstall();
    BattleSkillManager::Instance().Uninstall();
    TouchScreenManager::Instance().Uninstall();
}

void DestroySceneLater(engine::Ref<engine::Transform> root, float delay) {
    // The callback holds the Ref moved into it, so it does not depend on the caller's copy, and it
    // tests the scene only when the delay has run out.
    TimeTools::DelayPlayFunction(
        delay,
        [scene = std::move(root)] {
            if (scene) RsLoadManagerSystem::Destroy(scene.get());
        },
        true, true);
}

void EndFight(BattleLevelData* data, bool success) {
    SGameManager& game = SGameManager::Instance();
    game.GameIsStart = false;
    game.IsSuccess = success;
    if (data) data->battleResult = success;
}

}  // namespace BattleScenePlace
