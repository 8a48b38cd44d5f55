/*
 * Shows a role's skill by looping a small battle whose camera draws into the pop-up's picture.
 * OnShow maps the role's config rows to skill ids, then Refresh fills the labels, freezes the
 * model and schedules the first start. That start and the stage buttons both go through
 * PlayRoleSkill, which stops the running loop and begins Play for the new skill. Play waits for
 * the opening tweens, then installs, casts and waits without end, so only StopPlay finishes it.
 * curSkillId, playCor and startKey_ carry the state between these steps, and OnClose resets all
 * three.
 */
#include "screens/instances/preview/UICharacterSkillPreview.h"

#include <fmt/format.h>

#include <memory>

#include "battle/SGameManager.h"
#include "battle/characters/PlayerContr.h"
#include "battle/level/BattleLevelData.h"
#include "battle/modes/preview/SkillPreviewBattlePlayerMgr.h"
#include "battle/modes/preview/SkillPreviewGameMgr.h"
#include "config/CharacterSkillPreviewConfig.h"
#include "config/Configs.h"
#include "config/PlayerCharacterConfig.h"
#include "config/SkillBaseConfig.h"
#include "data/roles/CharacterManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/assets/RenderTexture.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "resources/RsLoadManager.h"
#include "screens/instances/InstanceHubParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

// Lets a config list be shorter than expected. The scale falls back to 1, since 0 would shrink the
// model to nothing; positions fall back to 0.
float At(const config::FloatList& list, std::size_t i, float fallback) { return i < list.size() ? list[i] : fallback; }

/// The demonstration battle, when it is the one installed.
bool PreviewInstalled() {
    SGameManager& game = SGameManager::Instance();
    // Being initialised is not enough, because the game may be running a different battle; the
    // message manager tells which kind it is.
    return game.isInite && game.CurGameMsg == &SkillPreviewGameMgr::Instance();
}

}  // namespace

// The id travels as show argument 0, which OnShow reads back as an int.
void UICharacterSkillPreview::Show(int roleId) { UIManager::Instance().ShowOrLog(Path, "UICharacterSkillPreview", {roleId}); }

void UICharacterSkillPreview::SetUIType() { InstanceHubParts::SetPopUpType(*this); }

void UICharacterSkillPreview::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    using ExComParts::Child;
    recTrans_CharPivot = Child<engine::UiRect>(root, "Frame/_CharPivot");
    text_CharName = Child<CustomText::Text>(root, "Frame/Image_Frame/Text_CharName");
    rawimage_Battle = Child<engine::RawImage>(root, "Frame/Image_Frame/Mask/RawImage_Battle");
    recTrans_Evolution = Child<engine::UiRect>(root, "Frame/Image_Frame/_Evolution");
    for (std::size_t i = 0; i < evolution.size(); ++i) {
        // For i = 0 the prefix is "Frame/Image_Frame/_Evolution/_MaxSkillInfo (0)/", so the
        // template numbers its entries from 0 to 2. Icon and button are two components of the same
        // node.
        const std::string entry = fmt::format("Frame/Image_Frame/_Evolution/_MaxSkillInfo ({})/", i);
        evolution[i].select = Child<engine::UiRect>(root, entry + "_Image_Select");
        evolution[i].icon = Child<engine::Image>(root, entry + "Image_SkillIconBG/Image_SkillIcon");
        evolution[i].button = Child<engine::Button>(root, entry + "Image_SkillIconBG/Image_SkillIcon");
        evolution[i].name = Child<CustomText::Text>(root, entry + "Image_SkillIconBG/Image_SkillIcon/Text_MaxSkillName");
    }
    recTrans_NoEvolution = Child<engine::UiRect>(root, "Frame/Image_Frame/_NoEvolution");
    const std::string single = "Frame/Image_Frame/_NoEvolution/Image_NoEvolutionSkillIconBG/Image_NoEvolutionSkillIcon";
    image_NoEvolutionSkillIcon = Child<engine::Image>(root, single);
    text_NoEvolutionSkillName = Child<CustomText::Text>(root, single + "/Text_NoEvolutionSkillName");
    button_Close = Child<engine::Button>(root, "Frame/Image_Frame/Button_Close");
    anims = AnimationManager::GetAllAnim(root ? root->gameObject() : nullptr);
    // Only these three nodes are reported; the others are tested for null where they are used.
    if (!recTrans_CharPivot || !rawimage_Battle || !button_Close)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICharacterSkillPreview::OnAwake() {
    if (button_Close) button_Close->onClick().AddListener(this, &UICharacterSkillPreview::OnClickClose);
    // Measured before InstallBattle resizes the picture. Later battles are scaled to this width,
    // so reading it after a resize would make the size depend on the battle shown before.
    if (engine::RawImage* picture = rawimage_Battle.get()) OriginWidth = picture->uiRect()->rect().width;
}

void UICharacterSkillPreview::OnShow(const ShowArgs& args) {
    const int* roleId = RequiredShowArg<int>(args, 0, "UICharacterSkillPreview", "a role id");
    if (!roleId) return;
    // Refresh works from mainRole and configDic, so the table has to be built first.
    InitConfigs(*roleId);
    Refresh();
}

const CharacterSkillPreviewConfig* UICharacterSkillPreview::ConfigOf(int skillId) const {
    for (const auto& [skill, row] : configDic)
        if (skill == skillId) return row;
    return nullptr;
}

void UICharacterSkillPreview::InitConfigs(int roleId) {
    // mainRole and the rows outlive a close, so reopening for the same role reuses them.
    if (roleId == mainRole) return;
    CharacterManager& roles = CharacterManager::Instance();
    const bool evolvable = roles.CanSkillEvolution(roleId);
    mainRole = roleId;
    configDic.clear();
    const std::size_t wanted = evolvable ? EvolutionLevels.size() : 1;
    for (const CharacterSkillPreviewConfig* row : CharacterSkillPreviewConfig::ConfigList()) {
        if (row->MainRole != roleId) continue;
        // The level is looked up by the seat the main role takes in that battle. A row without a
        // level for the seat passes -1, the same value Refresh uses for a role that does not
        // evolve.
        const int* level = row->RoleSkillEvolutionLevel.TryGet(row->MainRoleSite);
        const int skill = roles.GetMainSkillId(roleId, level ? *level : -1);
        // The first row for a skill wins. A duplicate is logged and does not count towards
        // `wanted`, so the scan goes on to find the remaining stages.
        if (ConfigOf(skill))
            Log::Error(fmt::format("策划！！！技能预览{}与前面的行是同一个技能{}", row->ID, skill), LogColor::red);
        else
            configDic.emplace_back(skill, row);
        // Rows past the wanted number are neither stored nor reported as duplicates: an evolving
        // role stops after three distinct skills, another role after its first row.
        if (configDic.size() >= wanted) break;
    }
}

void UICharacterSkillPreview::Refresh() {
    CharacterManager& roles = CharacterManager::Instance();
    const PlayerCharacterConfig* config = roles.GetRoleConfig(mainRole, -1);
    if (text_CharName) text_CharName->SetText(config ? Formula::GetLanguage(config->Name) : std::string());
    FreezeModel();

    const bool evolvable = roles.CanSkillEvolution(mainRole);
    if (recTrans_Evolution) recTrans_Evolution->gameObject()->SetActive(evolvable);
    if (recTrans_NoEvolution) recTrans_NoEvolution->gameObject()->SetActive(!evolvable);
    int launch = 0;
    if (evolvable) {
        for (std::size_t i = 0; i < evolution.size(); ++i) {
            EvolutionEntry& entry = evolution[i];
            const int skill = roles.GetMainSkillId(mainRole, EvolutionLevels[i]);
            ShowSkill(entry.icon.get(), entry.name.get(), skill);
            if (entry.select) entry.select->gameObject()->SetActive(false);
            if (!entry.button) continue;
            // Refresh runs on each show. Without this, handlers from earlier shows would stay and
            // play the skills they captured for another role.
            entry.button->onClick().RemoveAllListeners();
            entry.button->onClick().AddListener([this, i, skill] {
                for (EvolutionEntry& e : evolution)
                    if (e.select) e.select->gameObject()->SetActive(false);
                if (evolution[i].select) evolution[i].select->gameObject()->SetActive(true);
                PlayRoleSkill(skill);
            });
        }
        if (evolution[0].select) evolution[0].select->gameObject()->SetActive(true);
        launch = roles.GetMainSkillId(mainRole, EvolutionLevels[0]);
    } else {
        launch = roles.GetMainSkillId(mainRole, -1);
        ShowSkill(image_NoEvolutionSkillIcon.get(), text_NoEvolutionSkillName.get(), launch);
    }

    // Cancels a start left from an earlier show, so at most one is pending.
    TimeTools::StopDelayPlayFunc(startKey_);
    startKey_ = TimeTools::DelayPlayFunction(StartDelay, [this, launch] {
        // The timer has fired, so its key no longer names anything to cancel.
        startKey_ = 0;
        PlayRoleSkill(launch);
    });

    // Only the placement of the pivot needs the row. The start scheduled above stays, and Play
    // logs and ends by itself when it finds no row either.
    const CharacterSkillPreviewConfig* row = ConfigOf(launch);
    if (!row) {
        Log::Error(fmt::format("策划！！！角色{}的技能{}没有技能预览配置", mainRole, launch), LogColor::red);
        return;
    }
    if (engine::UiRect* pivot = recTrans_CharPivot.get()) {
        // A row with position "10;-100" and scale "2;3" puts the pivot at (10, -100) and scales it
        // by (2, 3, 1).
        pivot->SetAnchorPosition({At(row->SpineAnchorPos, 0, 0), At(row->SpineAnchorPos, 1, 0)});
        pivot->SetLocalScale({At(row->SpineLocalScale, 0, 1), At(row->SpineLocalScale, 1, 1), 1});
    }
}

void UICharacterSkillPreview::FreezeModel() {
    engine::UiRect* pivot = recTrans_CharPivot.get();
    if (!pivot) return;
    // Destroyed at once rather than later, so the pivot holds a single child and GetChild(0) is
    // the new model after the next step.
    if (pivot->childCount() > 0) engine::DestroyNow(pivot->GetChild(0)->gameObject());
    const std::string path = CharacterManager::Instance().GetPlayerCharacterPrefabPath(mainRole, true, false, false);
    engine::SceneObject* model = path.empty() ? nullptr : RsLoadManager::Instance().Get(path);
    if (!model) return;
    model->transform()->SetParent(pivot, false);
    engine::SkeletonPlayer* skeleton = RoleModelStage::Skeleton(model);
    // The pose time comes from a row; with none, the model is left as it was loaded.
    if (!skeleton || configDic.empty()) return;
    skeleton->Initialize(false);
    // The pose is advanced before the time scale drops to 0, which then holds it. With a delay of
    // 0.3 the track stops at 0.3 s. The first row supplies the time whichever stage is chosen
    // later.
    if (skeleton->SetAnimation(0, "skill", false)) skeleton->Advance(configDic.front().second->TitleSpineSkillAniDelay);
    skeleton->timeScale = 0;
}

// An unknown skill clears both icon and name, so nothing of the role shown before remains.
void UICharacterSkillPreview::ShowSkill(engine::Image* icon, CustomText::Text* name, int skillId) {
    const SkillBaseConfig* skill = Formula::GetConfig(Configs::SkillBaseConfigDict(), skillId);
    if (icon) icon->SetOverrideSprite(skill ? SpriteAtlasHelper::Instance().GetSprite(skill->Icon) : nullptr);
    if (name) name->SetText(skill ? Formula::GetLanguage(skill->Name) : std::string());
}

void UICharacterSkillPreview::PlayRoleSkill(int skillId) {
    if (skillId == curSkillId) return;
    // Set before the routine starts, because Play looks up its row by curSkillId. StopPlay has to
    // come before StartRoutine too, or it would stop the new loop.
    curSkillId = skillId;
    StopPlay();
    playCor = GameDriver::Instance()->StartRoutine(Play());
}

engine::Routine UICharacterSkillPreview::Play() {
    const CharacterSkillPreviewConfig* row = ConfigOf(curSkillId);
    if (!row) {
        Log::Error(fmt::format("策划！！！角色{}的技能{}没有技能预览配置", mainRole, curSkillId), LogColor::red);
        co_return;
    }
    // Shared: the tweens may call back after this loop was stopped.
    auto shown = std::make_shared<bool>(false);
    AnimationManager::Restart(anims, "On", [shown] { *shown = true; });
    const engine::WaitUntil onDone{[shown] { return *shown; }};
    co_await onDone;
    AnimationManager::Restart(anims, "Fade");
    for (;;) {
        InstallBattle(*row);
        co_await engine::WaitSeconds{row->LaunchSkillDelay};
        // Looked up anew in every cycle, since each install replaces the battle and its players.
        // If the role is not in the battle the cast is skipped and the cycle goes on.
        if (PlayerContr* caster = SkillPreviewBattlePlayerMgr::Instance().GetPlayerById(mainRole)) caster->CreateMaxSkill();
        co_await engine::WaitSeconds{row->ResetDelay};
    }
}

void UICharacterSkillPreview::InstallBattle(const CharacterSkillPreviewConfig& row) {
    SGameManager& game = SGameManager::Instance();
    // Only a demonstration battle is exited here, never another one the player is in.
    if (PreviewInstalled()) game.Exit();
    game.Install(BattleLevelData::CreateSkillPreviewBattleBattleLevelData(row), BattleTP::SkillPreview);
    // Read after Install, because the camera belongs to the battle just set up. Without a camera
    // or a target the picture is left as it is.
    engine::Camera* camera = SkillPreviewGameMgr::Instance().SceneCamera.get();
    engine::RenderTexture* target = camera ? camera->targetTexture() : nullptr;
    engine::RawImage* picture = rawimage_Battle.get();
    if (!picture || !target || target->height() <= 0) return;
    picture->SetTexture(target);
    const float h = static_cast<float>(target->height());
    const float a = camera->WorldToScreenPoint({0, At(row.YViewRange, 0, 0), 0}).y;
    const float b = camera->WorldToScreenPoint({0, At(row.YViewRange, 1, 0), 0}).y;
    // Cuts the picture to the world band YViewRange. With a target 1000 high and a band that
    // projects to 200 and 800, the rect starts at 0.2 and is 0.6 high, over the full width.
    picture->SetUvRect({0, a / h, 1, (b - a) / h});
    // The native size depends on the texture and the UV rect, so both are set first. A target 1200
    // wide with a band 600 high gives 1200 by 600; an OriginWidth of 600 then scales it to 600 by
    // 300, keeping the proportions.
    picture->SetNativeSize();
    const engine::Vector2 native = picture->uiRect()->sizeOffset();
    if (native.x > 0) picture->uiRect()->SetSizeOffset({OriginWidth, OriginWidth * native.y / native.x});
}

void UICharacterSkillPreview::StopPlay() {
    if (!playCor) return;
    if (PreviewInstalled()) SGameManager::Instance().Exit();
    // The texture belongs to the battle's camera, so the picture must not go on showing it after
    // the battle ends.
    if (rawimage_Battle) rawimage_Battle->SetTexture(nullptr);
    GameDriver::Instance()->StopRoutine(playCor);
    AnimationManager::StopSelf(anims, "On");
    AnimationManager::StopSelf(anims, "Fade");
    // An empty handle turns a second call into a no-op, as when OnClose follows OnClickClose.
    playCor = {};
}

void UICharacterSkillPreview::OnClickClose() {
    StopPlay();
    UIManager::Instance().Close(Path, false, true, false);
}

void UICharacterSkillPreview::OnClose() {
    StopPlay();
    // A start still pending would install a battle that outlives the pop-up.
    TimeTools::StopDelayPlayFunc(startKey_);
    startKey_ = 0;
    // PlayRoleSkill ignores the current skill, so without this reset, reopening the pop-up for the
    // same role would start nothing.
    curSkillId = -1;
}
