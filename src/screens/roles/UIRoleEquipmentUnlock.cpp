/*
 * Plays a timed showcase in which one role model is swapped for another and an information panel
 * follows. OnShow starts two routines side by side: PlayUnlockVfx grows the effect and whitens the
 * background, while PlayCharVfx blends the model's material and then calls SetForUnlockAfter. That
 * step replaces the model and schedules ShowInfo, which fills the panel, starts the mask fill and
 * enables the return button. The routine handles and the delay id are kept in members so that
 * StopSequence can cut the chain at any stage.
 */
#include "screens/roles/UIRoleEquipmentUnlock.h"

#include <algorithm>
#include <utility>

#include "config/CharacterEquipmentConfig.h"
#include "data/roles/CharacterManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/assets/Material.h"
#include "engine/core/Time.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/AnimationManager.h"
#include "ui/widgets/ExComParts.h"
#include "ui/RoleModelStage.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;

namespace {

constexpr const char* InfoTween = "unlock";

// Blends each channel, alpha included, in a straight line: from 0.2 to 1 at t = 0.5 gives 0.6. It
// does not clamp t, so the caller has to keep it within 0 to 1.
engine::Color Lerp(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// The routines and the delayed call work on this object, so they are stopped here too in case it
// is destroyed without OnClose.
UIRoleEquipmentUnlock::~UIRoleEquipmentUnlock() { StopSequence(); }

void UIRoleEquipmentUnlock::FindMember() {
    RoleScreenParts::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    image_BGBefore = Child<engine::Image>(root, "Image_BGBefore");
    recTrans_BGAfter = ChildRect(root, "Image_BGAfter");
    image_Mask2 = Child<engine::Image>(root, "Image_BGAfter/Mask_Spine/Image_Mask2");
    text_Desc = Child<engine::Text>(root, "Image_BGAfter/Content/Text_Desc");
    image_Icon = Child<engine::Image>(root, "Image_BGAfter/Content/Image_Icon");
    text_Name = Child<engine::Text>(root, "Image_BGAfter/Content/Text_Name");
    text_TypeName = Child<engine::Text>(root, "Image_BGAfter/Content/Text_TypeName");
    vfx_RoleEquipmentUnlock = Child<engine::UIParticle>(root, "char/_Vfx_RoleEquipmentUnlock");
    recTrans_char = ChildRect(root, "char/_char");
    vfx_RoleUnlockSkin = ChildRect(root, "char/_Vfx_RoleUnlockSkin");
    button_Return = Child<engine::Button>(root, "Button_Return");
}

void UIRoleEquipmentUnlock::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIRoleEquipmentUnlock::OnClickReturn);
}

void UIRoleEquipmentUnlock::OnShow(const ShowArgs& args) {
    // This leaves before shown is set and before the HUD is closed, so OnClose then runs no
    // follow-up and does not reopen the HUD.
    if (args.empty()) {
        UIManager::Instance().Close(Path, false, false);
        return;
    }
    shown = true;
    const int* role = ShowArg<int>(args, 0);
    roleID = role ? *role : 0;
    const auto* follow = ShowArg<std::function<void()>>(args, 1);
    callBack = follow ? *follow : nullptr;
    RoleScreenParts::CloseHud();
    // Locked until ShowInfo, so the button cannot close the screen while the model is still
    // changing.
    if (button_Return) button_Return->SetInteractable(false);
    SetForUnlockBefore();
}

void UIRoleEquipmentUnlock::SetForUnlockBefore() {
    // A repeated show must end the running sequence first, because its routines would go on
    // changing the model and effect set up below.
    StopSequence();
    RoleModelStage::GiveBack(model);
    model = RoleModelStage::PlaceTemplate(recTrans_char.get(),
                                          CharacterManager::Instance().GetPlayerCharacterPrefabPath(roleID, true, false, false));
    if (engine::SkeletonPlayer* skeleton = RoleModelStage::Skeleton(model.get())) {
        skeleton->Initialize(false);
        skeleton->SetAnimation(0, "idle", true);
    }
    ExComParts::Show(recTrans_BGAfter, false);
    ExComParts::Show(vfx_RoleUnlockSkin, false);
    ExComParts::Show(vfx_RoleEquipmentUnlock, true);
    GameDriver* driver = GameDriver::Instance();
    unlockRoutine = driver->StartRoutine(PlayUnlockVfx());
    charRoutine = driver->StartRoutine(PlayCharVfx());
}

engine::Routine UIRoleEquipmentUnlock::PlayUnlockVfx() {
    // The starting values go to members so that StopSequence can restore them after an early stop;
    // the local copies serve the restore at the routine's own end.
    bgColor = image_BGBefore ? image_BGBefore->color() : engine::Color{1, 1, 1, 1};
    vfxScale = vfx_RoleEquipmentUnlock ? vfx_RoleEquipmentUnlock->scale : 1;
    const engine::Color color = bgColor;
    const float scale = vfxScale;
    float t = 0;
    while (t < unlockVfxDur) {
        t += engine::Time::deltaTime();
        // The last frame usually overshoots the duration, so the fraction is capped: 1.02 s of 1 s
        // counts as 1. A duration of 0 skips the loop and with it the division.
        const float f = std::min(t / unlockVfxDur, 1.0f);
        if (image_BGBefore) image_BGBefore->SetColor(Lerp(color, {1, 1, 1, 1}, f));
        // From a starting scale of 1 towards 200, the halfway fraction 0.5 gives 100.5.
        if (vfx_RoleEquipmentUnlock) vfx_RoleEquipmentUnlock->scale = scale + (unlockVfxScaleTo - scale) * f;
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{unlockVfxDur * 0.5};
    if (vfx_RoleEquipmentUnlock) vfx_RoleEquipmentUnlock->scale = scale;
    if (image_BGBefore) image_BGBefore->SetColor(color);
    // An empty handle tells StopSequence that the effect has already been restored and there is
    // nothing left to stop.
    unlockRoutine = {};
}

engine::Routine UIRoleEquipmentUnlock::PlayCharVfx() {
    // With the default durations the blend runs from about 0.5 s to 1 s, ending as the effect
    // reaches full size; after another 0.5 s wait the model is swapped at about 1.5 s.
    co_await engine::WaitSeconds{unlockVfxDur * 0.5};
    float t = 0;
    while (t < charVfxDur) {
        t += engine::Time::deltaTime();
        SetModelLerp(std::min(t / charVfxDur, 1.0f));
        co_await engine::NextFrame{};
    }
    // Sets the end value even when charVfxDur is 0 and the loop never ran.
    SetModelLerp(1);
    co_await engine::WaitSeconds{unlockVfxDur * 0.5};
    // Cleared before the next stage, so that a later StopSequence does not try to stop a routine
    // that is already finishing.
    charRoutine = {};
    SetForUnlockAfter();
}

void UIRoleEquipmentUnlock::SetForUnlockAfter() {
    RoleScreenParts::PlayShowcaseSound(Path);
    ExComParts::Show(vfx_RoleUnlockSkin, true);
    ExComParts::Show(vfx_RoleEquipmentUnlock, false);
    // Back to its pool like every model of the screens, rather than destroyed.
    RoleModelStage::GiveBack(model);
    model = RoleModelStage::Place(recTrans_char.get(), roleID);
    if (engine::SkeletonPlayer* skeleton = RoleModelStage::Skeleton(model.get())) {
        skeleton->Initialize(false);
        skeleton->SetAnimation(0, "idle", true);
    }
    // The new model starts at the blend value the old one ended on, which carries the look across
    // the swap; ShowInfo sets it back to 0.
    SetModelLerp(1);
    infoDelay = TimeTools::DelayPlayFunction(1, [this] {
        // The delay has fired, so its id is dropped first and StopSequence will not cancel it
        // afterwards.
        infoDelay = 0;
        ShowInfo();
    });
}

void UIRoleEquipmentUnlock::ShowInfo() {
    SetModelLerp(0);
    RoleModelStage::PlaySkillThenIdle(model.get());
    ExComParts::Show(vfx_RoleUnlockSkin, false);
    ExComParts::Show(recTrans_BGAfter, true);
    if (const CharacterEquipmentConfig* equip = CharacterManager::Instance().GetCharacterEquipmentConfig(roleID)) {
        if (text_Name) text_Name->SetText(Formula::GetLanguage(equip->Name));
        if (text_TypeName) text_TypeName->SetText(Formula::GetLanguage(equip->TypeName));
        // The list may be empty, so it is checked before front(); in that case the text keeps its
        // earlier content.
        if (text_Desc && !equip->EntryDesc.empty()) text_Desc->SetText(Formula::GetLanguage(equip->EntryDesc.front()));
        RoleScreenParts::SetIcon(image_Icon.get(), equip->Icon);
    }
    if (recTrans_BGAfter) AnimationManager::Restart(AnimationManager::GetAllAnim(recTrans_BGAfter->gameObject()), InfoTween);
    bgRoutine = GameDriver::Instance()->StartRoutine(PlayBgVfx());
    // From here the player may leave even while the mask is still filling, since OnClose stops
    // that routine.
    if (button_Return) button_Return->SetInteractable(true);
}

engine::Routine UIRoleEquipmentUnlock::PlayBgVfx() {
    float t = 0;
    while (t < bgVfxDur) {
        t += engine::Time::deltaTime();
        if (image_Mask2) image_Mask2->SetFillAmount(std::min(t / bgVfxDur, 1.0f));
        co_await engine::NextFrame{};
    }
    if (image_Mask2) image_Mask2->SetFillAmount(1);
    bgRoutine = {};
}

float UIRoleEquipmentUnlock::ModelLerp() const {
    engine::SkeletonPlayer* skeleton = RoleModelStage::Skeleton(model.get());
    return skeleton ? skeleton->material()->GetFloat(LerpValue) : 0;
}

void UIRoleEquipmentUnlock::SetModelLerp(float value) {
    if (engine::SkeletonPlayer* skeleton = RoleModelStage::Skeleton(model.get()))
        skeleton->material()->SetFloat(LerpValue, value);
}

void UIRoleEquipmentUnlock::StopSequence() {
    // The sequence touches this screen and its model: none of it may outlive the close.
    if (unlockRoutine) {
        // Restored while the handle is still set, because the loop below clears it. Once the
        // routine has ended by itself, this block is skipped.
        if (vfx_RoleEquipmentUnlock) vfx_RoleEquipmentUnlock->scale = vfxScale;
        if (image_BGBefore) image_BGBefore->SetColor(bgColor);
    }
    // The destructor can also get here, so the driver is checked before use. Each handle is
    // emptied as it is stopped, which makes a second call do nothing.
    if (GameDriver::HasInstance())
        for (engine::RoutineHandle* r : {&unlockRoutine, &charRoutine, &bgRoutine})
            if (*r) GameDriver::Instance()->StopRoutine(std::exchange(*r, {}));
    if (infoDelay) TimeTools::StopDelayPlayFunc(std::exchange(infoDelay, 0));
}

void UIRoleEquipmentUnlock::OnClose() {
    StopSequence();
    RoleModelStage::GiveBack(model);
    // Clearing the flag while testing it lets the follow-up and the HUD reopening run once per
    // show, even if OnClose is called again.
    if (!std::exchange(shown, false)) return;
    if (std::function<void()> follow = std::exchange(callBack, nullptr)) follow();
    RoleScreenParts::OpenHud();
}

void UIRoleEquipmentUnlock::OnClickReturn() { UIManager::Instance().Close(Path); }
