/*
 * Builds the skill preview's battle from a description, starts it at once and tears it down again.
 * `Install` stores the description and its config row, then loads the scene, finds its nodes by
 * name, gives the camera a render texture, places the background, installs the battle sides and
 * broadcasts the start, all in one call chain with no waiting. A node that is not found leaves a
 * null pointer, and the chain still runs to the start. `Exit` reports the battle as left and then
 * calls `Uninstall`, which needs the sides gone before the scene they stand in.
 */
#include "battle/modes/preview/SkillPreviewGameMgr.h"

#include <any>
#include <string>
#include <utility>

#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "battle/modes/BattleScenePlace.h"
#include "config/CharacterSkillPreviewConfig.h"
#include "engine/assets/RenderTexture.h"
#include "engine/platform/Application.h"
#include "engine/core/SceneObject.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "resources/RsLoadManager.h"
#include "ui/core/UIManager.h"

namespace {

// Passes a null parent through as a null result, so one missing scene or canvas makes the lookups
// below it null too and needs no check at each call.
engine::Transform* Under(engine::Transform* parent, const char* path) {
    return parent ? parent->Find(path) : nullptr;
}

}  // namespace

void SkillPreviewGameMgr::Install(std::shared_ptr<BattleLevelData> data) {
    if (isInite) return;
    battleLevelData = std::move(data);
    // `onEnter` runs before the row is read, so a row that the callback puts into `customConfig`
    // is the one used. The pointer form of `any_cast` gives null on another type instead of
    // throwing, which leaves `CurStageConfig` null and the background out.
    if (battleLevelData && battleLevelData->onEnter) battleLevelData->onEnter(*battleLevelData);
    CurStageConfig = nullptr;
    if (battleLevelData)
        if (const auto* row = std::any_cast<const CharacterSkillPreviewConfig*>(&battleLevelData->customConfig))
            CurStageConfig = *row;
    isInite = true;
    LoadBattleScene();
}

// A failed load is logged and the flow goes on with a null `SceneRoot`: the sides are still
// installed and the start is still broadcast.
void SkillPreviewGameMgr::LoadBattleScene() {
    engine::SceneObject* scene = RsLoadManager::Instance().Get(ScenePath);
    if (!scene) Log::Error(std::string("SkillPreviewGameMgr: no battle scene at ") + ScenePath, LogColor::red);
    SceneRoot = scene ? scene->transform() : nullptr;
    if (scene) scene->SetName(SceneName);
    LoadBattleSceneEnd();
}

void SkillPreviewGameMgr::LoadBattleSceneEnd() {
    IsLoadEnd = true;
    UIManager::Instance().HideFade(nullptr, FadeTime);
    engine::Transform* root = SceneRoot.get();
    SceneCanvas = Under(root, "@SceneCanvas");
    ScenePoolParent = Under(root, "@ScenePool");
    engine::Transform* content = Under(root, "@Content");
    engine::Transform* cameraNode = Under(root, "Node_Camera/Main Camera");
    SceneCamera = cameraNode ? cameraNode->gameObject()->GetComponent<engine::Camera>() : nullptr;
    SGameManager& game = SGameManager::Instance();
    game.HurtUIRoot = Under(SceneCanvas.get(), "Hurt");
    game.HUDUIRoot = Under(SceneCanvas.get(), "HUD");

    if (engine::Camera* camera = SceneCamera.get()) {
        // The camera's depth is a float and the cast cuts it off towards zero, so 2.7 asks for a
        // depth of 2. `Uninstall` has to release this texture.
        camera->SetTargetTexture(engine::RenderTexture::Create(engine::Screen::width(), engine::Screen::height(),
                                                               static_cast<int>(camera->depth())));
    } else {
        Log::Error("SkillPreviewGameMgr: the battle scene has no Node_Camera/Main Camera", LogColor::red);
    }

    if (CurStageConfig && content) {
        if (engine::SceneObject* bg = RsLoadManager::Instance().Get(CurStageConfig->BG)) {
            engine::Transform* t = bg->transform();
            t->SetParent(content, false);
            t->SetLocalPosition(engine::Vector3::zero());
            t->SetLocalScale(engine::Vector3::one());
            t->SetLocalRotation(engine::Quaternion::identity());
        } else {
            Log::Error("SkillPreviewGameMgr: no preview background at " + CurStageConfig->BG, LogColor::red);
        }
    }

    // The sides go in before the start: the house side, for one, registers for `SceneReadyEnd` in
    // its own `Install` and would miss a broadcast sent earlier.
    BattleScenePlace::InstallSides(false);
    // Directly, not through the battle manager: the preview keeps its extra coins and
    // start time as they are.
    StartBattle();
}

void SkillPreviewGameMgr::RestartBattle() { StartBattle(); }

// The flag is raised first, so a handler of either message already sees a running battle.
// `RestartBattle` comes through here as well and sends both messages again on the scene that is
// already loaded.
void SkillPreviewGameMgr::StartBattle() {
    SGameManager::Instance().GameIsStart = true;
    MsgManager::Instance().Broadcast(BattleMsg::SceneReadyEnd);
    MsgManager::Instance().Broadcast(BattleMsg::StartGame);
}

void SkillPreviewGameMgr::EndBattle(bool aIsSuccess) { BattleScenePlace::EndFight(battleLevelData.get(), aIsSuccess); }

void SkillPreviewGameMgr::Uninstall() {
    if (!LeaveInstall()) return;
    ScenePoolParent = nullptr;
    CurStageConfig = nullptr;
    battleLevelData.reset();

    BattleScenePlace::UninstallSides(false);

    // The loop makes a texture per preview: give each back with its scene.
    if (engine::Camera* camera = SceneCamera.get()) {
        // The pointer is taken before the camera lets go of it, and the camera is detached before
        // the release, so it is not left aiming at a texture that was given back.
        engine::RenderTexture* target = camera->targetTexture();
        camera->SetTargetTexture(nullptr);
        if (target) engine::RenderTexture::ReleaseTemporary(target);
    }
    // At once: the preview screen installs the next preview within the same step, and
    // that one finds its scene's nodes by name.
    if (engine::Transform* root = SceneRoot.get()) engine::DestroyNow(root->gameObject());
}

void SkillPreviewGameMgr::Exit() {
    if (!isInite) return;
    // Must come before `Uninstall`, which drops the description that holds the callbacks.
    QuitAsLost();
    Uninstall();
}
