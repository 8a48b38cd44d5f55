#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

namespace engine {
class UIParticle;
}

/// The showcase of a role's equipment opening: the plain model turns into the equipped one
/// under a growing effect, then the equipment's name, type, first entry and icon show.
/// Shown with [0] `int` role, [1] follow-up `std::function<void()>` (may be empty), which
/// runs once on the close, after the model went back and before the top bar returns.
class UIRoleEquipmentUnlock : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Role/Canvas_RoleEquipmentUnlock";
    static constexpr const char* LerpValue = "_LerpValue";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UIRoleEquipmentUnlock() override;

    int roleID = 0;
    std::function<void()> callBack;
    float unlockVfxDur = 1;
    float unlockVfxScaleTo = 200;
    float charVfxDur = 0.5f;
    float bgVfxDur = 0.5f;
    engine::Ref<engine::SceneObject> model;

    engine::Ref<engine::Image> image_BGBefore;
    engine::Ref<engine::UiRect> recTrans_BGAfter;
    engine::Ref<engine::Image> image_Mask2;
    engine::Ref<engine::Text> text_Desc;
    engine::Ref<engine::Image> image_Icon;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_TypeName;
    engine::Ref<engine::UIParticle> vfx_RoleEquipmentUnlock;
    engine::Ref<engine::UiRect> recTrans_char;
    engine::Ref<engine::UiRect> vfx_RoleUnlockSkin;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void SetForUnlockBefore();
    void SetForUnlockAfter();
    engine::Routine PlayUnlockVfx();
    engine::Routine PlayCharVfx();
    engine::Routine PlayBgVfx();
    void OnClickReturn();
    /// "_LerpValue" of the current model's skeleton; 0 without one.
    float ModelLerp() const;

private:
    void SetModelLerp(float value);
    void ShowInfo();
    /// Stops every routine and the delayed call still running.
    void StopSequence();

    engine::RoutineHandle unlockRoutine, charRoutine, bgRoutine;
    // What the effect routine changes, put back when it is stopped half-way.
    engine::Color bgColor{1, 1, 1, 1};
    float vfxScale = 1;
    std::int64_t infoDelay = 0;
    bool shown = false;
};
