#pragma once
#include <functional>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgArgs.h"

struct SkillPassiveConfig;
class ExComPassiveInfo;

/// One of a role's six passive-skill slots on the role screens: locked or its learned
/// level, the shared info panel beside it on a tap, and its effect when the skill was
/// just learned (`PassiveSkillUpgradeUIShow`, heard from construction to destruction).
class ExComPassiveSkill {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Role/ExCom_PassiveSkill";
    /// How far the panel reaches past the slot's edge toward it.
    static constexpr float PanelOverlap = 115;
    static constexpr int LeftSlots = 3;

    int roleID = 0;
    /// -1 after close: the slot then ignores every message.
    int passiveID = -1;
    int curIndex = 0;
    /// The panel its screen owns and shares among the slots.
    ExComPassiveInfo* exComPassiveInfo = nullptr;
    const SkillPassiveConfig* passiveConfig = nullptr;
    engine::Ref<engine::SceneObject> passiveVfx;
    engine::Ref<engine::ParticleSystem> passiveParticle;
    /// Kept for the owner; the slot never calls it.
    std::function<void()> callBack;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::UiRect> recTrans_Unlock;
    engine::Ref<engine::Image> image_SkillIcon;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Text> text_LC_500265;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::UiRect> recTrans_Lock;
    engine::Ref<engine::Image> image_LockSkillIcon;
    engine::Ref<engine::Button> button_Info;
    engine::Ref<engine::UiRect> recTrans_vfx;

    explicit ExComPassiveSkill(engine::UiRect* trans);
    ExComPassiveSkill(const ExComPassiveSkill&) = delete;
    ExComPassiveSkill& operator=(const ExComPassiveSkill&) = delete;
    ~ExComPassiveSkill();
    static std::unique_ptr<ExComPassiveSkill> CreateInstance();
    void OnInite() {}

    /// Slot `index` (0 to 5) shows the role's skill; `info` is the shared panel.
    void SetExCom(int roleId, int passiveId, int index, ExComPassiveInfo* info, std::function<void()> aCallBack = nullptr);
    void CloseExCom();
    void Refresh();
    void OnClickInfo();
    void OnPassiveSkillUpgradeUIShow(MsgArgs* args);

private:
    void PlayVfx();
};
