/*
 * Introduces one role and lets the opener decide when the flow behind it goes on. OnShow resolves
 * the item to a role, then fills in the effect, models, texts and sound. OnClickReturn closes the
 * screen and, if a taker was given, passes it the action that broadcasts the closing message. The
 * taker is held from OnShow until OnClickReturn empties it, and the placed models are held until
 * the next ShowModel or OnClose gives them back.
 */
#include "screens/shop/UINewRoleUnlock.h"

#include <any>
#include <utility>

#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Outline.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/GameException.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "ui/ColorText.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

using ExComParts::Child;

void UINewRoleUnlock::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::PopUp;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    SetFlag(UIFlag::Fix);
}

void UINewRoleUnlock::FindMember() {
    SetUIType();
    engine::UiRect* root = RootAniTrans();
    animator = root ? root->gameObject()->GetComponent<engine::Animator>() : nullptr;
    recTrans_RankVfxParent = Child<engine::UiRect>(root, "Image_Bg/_RankVfxParent");
    image_QualityBG = Child<engine::Image>(root, "Image_QualityBG");
    recTrans_ModelParent = Child<engine::UiRect>(root, "_ModelParent");
    recTrans_ModelBgParent = Child<engine::UiRect>(root, "Image_ModelMask/_ModelBgParent");
    image_LocalTP = Child<engine::Image>(root, "Local/Image_LocalTP");
    text_LocalTP = Child<engine::Text>(root, "Local/Text_LocalTP");
    text_Quality = Child<engine::Text>(root, "Image_Top/Text_Quality");
    // Text and outline are two components of the same object, hence the equal paths.
    outline_Quality = Child<engine::Outline>(root, "Image_Top/Text_Quality");
    text_Name = Child<engine::Text>(root, "Image_Name/Text_Name");
    text_Des = Child<engine::Text>(root, "Image_DesBG/Text_Des");
    button_Return = Child<engine::Button>(root, "Button_Return");
    obj_ShenHuaVfx = Child<engine::SceneObject>(root, "ShenHua/_ShenHuaVfx");
}

void UINewRoleUnlock::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UINewRoleUnlock::OnClickReturn);
}

void UINewRoleUnlock::OnShow(const ShowArgs& args) {
    if (animator) animator->Rebind();
    // Read before the role is checked, because the failure path below needs the taker to release
    // the opener. The pointer form of any_cast yields null for another type instead of throwing,
    // and an empty function is not taken over.
    if (args.size() > 1)
        if (const auto* given = std::any_cast<Taker>(&args[1]); given && *given) taker = *given;
    // Each lookup passes null on, so a missing or mistyped argument, an unknown item and an
    // unknown role all meet in the one check below.
    const int* itemId = args.empty() ? nullptr : std::any_cast<int>(&args[0]);
    const ItemConfig* item = itemId ? ItemConfig::GetConfigByID(*itemId) : nullptr;
    const PlayerCharacterConfig* role = item ? CharacterManager::Instance().GetRoleConfig(item->Arg1, -1) : nullptr;
    if (!role) {
        // The opener waits for the taker: leave at once rather than strand it.
        Log::Error("UINewRoleUnlock: item " + (itemId ? std::to_string(*itemId) : std::string("?")) +
                       " names no role",
                   LogColor::red);
        OnClickReturn();
        return;
    }
    rankVfx.Show(recTrans_RankVfxParent.get(), role->Quality);
    ShowModel(item->Arg1);
    ShowRole(*role);
    if (animator) {
        animator->Rebind();
        animator->Play(AnimState);
    }
    // A GameException from the sound is logged and goes no further, so the steps after it still
    // run.
    try {
        AudioManager::Instance()->PlaySoloSE(Sound, 1);
    } catch (const GameException& e) {
        Log::Error(std::string("UINewRoleUnlock: ") + e.what(), LogColor::red);
    }
    StartModelSkeletons();
    // Set in both directions, since an earlier show may have left the effect on. With a minimum of
    // 5, quality 5 shows it and quality 4 hides it.
    if (obj_ShenHuaVfx) obj_ShenHuaVfx->SetActive(role->Quality >= CommonData::Current().RecruitMinQuality);
}

void UINewRoleUnlock::ShowRole(const PlayerCharacterConfig& role) {
    // Without a config for the quality, the background tint, outline and quality text stay as they
    // were.
    if (const PlayerQualityConfig* quality = PlayerQualityConfig::GetConfigByID(role.Quality)) {
        RankVfx::Tint(image_QualityBG.get(), quality->Color1);
        // Color2 is stored without the leading #, which is added for the parser. Text that does
        // not parse leaves the outline color alone.
        if (auto color = ColorText::ParseHtml("#" + quality->Color2); color && outline_Quality)
            outline_Quality->SetEffectColor(*color);
        if (text_Quality) text_Quality->SetText(Formula::GetLanguage(quality->Name));
    }
    if (text_Name) text_Name->SetText(Formula::GetLanguage(role.Name));
    if (text_Des) text_Des->SetText(Formula::GetLanguage(role.Des));
    SpriteAtlasHelper& sprites = SpriteAtlasHelper::Instance();
    // For a LocateTP of 2 the sprite name ends in Imag_CharAttr2 and the label is language text 2
    // + 4100 = 4102. Getting the default sprite back counts as not found, and the image then keeps
    // its current one.
    engine::Sprite* locate = sprites.GetSprite(LocateSpritePrefix + std::to_string(role.LocateTP));
    if (image_LocalTP && locate != sprites.Default.get()) image_LocalTP->SetSprite(locate);
    if (text_LocalTP) text_LocalTP->SetText(Formula::GetLanguage(role.LocateTP + LocateTextBase));
}

void UINewRoleUnlock::ShowModel(int roleId) {
    // The earlier instances go back first, since placing new ones overwrites the only references
    // this screen has to them.
    ClearModels();
    const std::string path = CharacterManager::Instance().GetPlayerCharacterPrefabPath(roleId, true, false, true);
    model = RoleModelStage::PlaceTemplate(recTrans_ModelParent.get(), path);
    // The backdrop uses the same prefab and is tried only when the front model was placed, so
    // there is never a backdrop without a model.
    if (model) modelBg = RoleModelStage::PlaceTemplate(recTrans_ModelBgParent.get(), path);
}

void UINewRoleUnlock::StartModelSkeletons() {
    // model is empty here when its template could not be placed, so the call has to accept null.
    RoleModelStage::PlaySkillThenIdle(model.get());
    if (modelBg)
        for (auto* s : modelBg->GetComponentsInChildren<engine::SkeletonPlayer>(true)) {
            s->Initialize(false);
            s->timeScale = 0;
        }
}

// Runs before each placing and again on close, so it is also called when nothing is placed.
void UINewRoleUnlock::ClearModels() {
    RoleModelStage::GiveBack(model);
    RoleModelStage::GiveBack(modelBg);
}

void UINewRoleUnlock::OnClickReturn() {
    AudioManager::Instance()->StopSoloSE();
    // Emptied before the close and the call, so a second click cannot hand over twice, and a taker
    // that opens this screen again can leave its own taker in place.
    Taker take = std::exchange(taker, nullptr);
    // Without a taker the screen just closes and nothing is broadcast.
    if (!take) {
        UIManager::Instance().Close(Path, false, true);
        return;
    }
    UIManager::Instance().Close(Path, false, false);
    // The action captures nothing of this screen, so the opener may keep it and run it after the
    // screen is gone.
    take([] { MsgManager::Instance().Broadcast(BattleMsg::RecruitNewRoleUIClose); });
}

void UINewRoleUnlock::OnClose() {
    rankVfx.Clear();
    ClearModels();
    if (animator) animator->Rebind();
}
