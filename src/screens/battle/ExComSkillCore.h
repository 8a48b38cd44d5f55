#pragma once
#include <functional>
#include <memory>
#include <string>

#include "battle/characters/CharacterContrBase.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "framework/MsgArgs.h"
#include "ui/core/TouchEventHandler.h"

class EquipmentAction;
class PlayerContr;

/// What sets one mode's skill button apart from another's; every form is a constant
/// that lives as long as the program.
struct SkillButtonForm {
    /// Whether the mode's enemy manager still has waves to create (the auto-battle test).
    bool (*canCreateEnemies)() = nullptr;
    /// The mode code of the task-pool event a cast sends; 0 sends none.
    int (*poolTaskCode)() = nullptr;
    /// Whether the CONSTANT display's progress background is looked up.
    bool findsState1ProBg = false;
    /// Whether roles 9001 and 9005 get their first-cast tutorial.
    bool tutorialRoles = false;
    /// Whether a cast sends the statistics events `MainBattleSkill` and `EquipmentSkillRelease`.
    bool sendsDots = false;
    /// Seconds to take off a freshly started own cooldown of `cd`; null takes none. The
    /// answer is clamped to [0, cd].
    float (*cooldownCut)(PlayerContr& role, float cd) = nullptr;
};

/// The battle's button of one player role: the max skill's icon, its own and the bar's
/// common cooldown, the cast on a tap, the long press that starts and stops a switchable
/// equipment skill, the state icon buffs put on it, the first-cast tutorial of two roles,
/// the auto-battle cast and the equipment skill's live display. Each mode's button is
/// this core with its `SkillButtonForm`. Six stand in a skill bar, which owns them,
/// ticks them each frame and starts the common cooldown from its cast callback. Main
/// thread only; the destructor drops every handler it added.
class ExComSkillCore {
public:

    /// States: 1 own cooldown, 2 common cooldown, 3 ready, 4 empty slot, 5 a CONSTANT
    /// equipment skill runs, 6 a CHARGING one runs.
    enum State { Cooling = 1, ComCooling = 2, Ready = 3, Empty = 4, ConstantRuns = 5, ChargingRuns = 6 };

    engine::Ref<PlayerContr> playerContr;
    int _id = -1;
    int _idx = -1;
    std::function<void()> _callBack;
    int state = Empty;
    /// Own cooldown left in seconds; 0 means over.
    float curTime = 0;
    float maxCd = 0.01f;
    bool isComCooling = false;
    bool isStopMaxSkill = false;
    /// False while this button waits for its first-cast tutorial tap.
    bool isGuide = true;
    bool m_canTouch = false;
    bool m_isTouchBegin = false;
    /// Real seconds since start-up when the touch began; the battle's speed does not count.
    float m_touchBeginTime = 0;
    float m_touchThreshold = 2;
    /// Brightness of a dimmed equipment indicator.
    float luminance = 0.25f;
    /// The whole seconds last written to the countdown text.
    int CdDown = 0;
    engine::Ref<engine::SceneObject> curStateIcon;
    std::string curStateIconPath;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Image> image_Select, image_Bg, image_Icon, image_Pro, image_Empty, image_ComCdPro;
    engine::Ref<engine::Text> text_Cd;
    engine::Ref<engine::UiRect> recTrans_State, recTrans_EquipmentActionStates, recTrans_hitzone;
    engine::Ref<TouchEventHandler> touch_hitzone;

    /// The equipment displays, by type.
    engine::Ref<engine::Image> image_State1ProBg, image_State1Pro, image_State1Icon1, image_State1Icon2;
    engine::Ref<engine::Text> text_State2_1, text_State2_2;
    engine::Ref<engine::Image> image_State3Icon1, image_State3Icon2;
    engine::Ref<engine::Text> text_State3_1;
    engine::Ref<engine::Image> image_State4Icon1, image_State4Icon2, image_State4Icon3;
    engine::Ref<engine::Text> text_State4_1, text_State4_4, text_State4_6;
    engine::Ref<engine::Image> image_State5Icon1, image_State5Icon2, image_State5Icon3;
    engine::Ref<engine::Text> text_State5_1, text_State5_4, text_State5_6;

    /// `form` must outlive the button.
    ExComSkillCore(engine::UiRect* root, const SkillButtonForm& form);
    ExComSkillCore(const ExComSkillCore&) = delete;
    ExComSkillCore& operator=(const ExComSkillCore&) = delete;
    virtual ~ExComSkillCore();

    const SkillButtonForm& Form() const { return form_; }
    /// The cut of the side modes: the sum of the role's `MaxCDDelCallBack` answers.
    static float RoleCooldownCut(PlayerContr& role, float cd);

    void FindMember();
    void OnInite() {}
    /// Binds the button to a role, or to none for an empty slot. Binding again first
    /// drops every handler of the earlier binding.
    void SetExCom(int aIDx, PlayerContr* aPlayerContr, std::function<void()> aCallBack);
    /// Drops the role and every handler; the face stays until the next binding.
    void CloseExCom();

    bool IsComCooling() const { return isComCooling; }
    /// Stores the flag and decides the state again.
    void SetIsComCooling(bool value);
    /// The host's per-frame step of the own cooldown, with the auto-battle cast.
    void OnCdSelf();
    /// The host's per-frame step of the common cooldown with the seconds left of it.
    void CommonCd(float curCd);

    void SetState();
    void UpadateStateShow(int aState);
    void SetSelfCdPro();
    /// The cast: events, the max skill, statistics, the host's callback, the full cooldown.
    void OnClickSkill();
    /// The equipment release statistic of a cast; nothing without an equipment skill.
    void TryToDotForEquipment();

    void OnTouchBegin(engine::PointerEvent& e);
    void OnTouchEnd(engine::PointerEvent& e);
    void OnGameDeceleration(MsgArgs* args);
    void OnStopMaxSkill(MsgArgs* args);
    void OnChangeSkillIconState(int eventId, const CharacterContrBase::EventArgs& args);

    /// Shows the display of the role's equipment skill type, CONSTANT's in its idle face.
    void SetEquipmentActionStates();
    /// Redraws that display from the skill's blackboard; runs whatever the battle's pause.
    void UpdateEquipmentActionStates();
    /// The colour's red, green and blue times `factor`, alpha 1.
    static void SetColorLuminance(engine::Image* image, engine::Color color, float factor);

private:
    /// The role's equipment skill, or null.
    EquipmentAction* Equip() const;
    /// The release after a touch; `e` null skips the hit-zone test.
    void TouchEnd(const engine::PointerEvent* e);
    bool ReleasedOnHitZone(const engine::PointerEvent& e) const;
    /// Cooldown with the account buff, never below 0.01 s.
    float FullCd() const;
    /// The form's cut of a freshly started own cooldown.
    void CutCooldown(PlayerContr& role);
    /// Pauses the battle and starts the tutorial step while its role's step is unsaved.
    void StartFirstCastGuide();
    void Unbind();
    void ReleaseStateIcon();
    /// "On" full and "off" dimmed, or the other way round, with the progress fill.
    void SetConstantFace(bool onFull, float fill);
    void SetConstantIndicators(bool onFull);
    void UpdateConstant(const EquipmentAction& action);
    void UpdateCharging(const EquipmentAction& action);
    void UpdateCriticalHit(const EquipmentAction& action);
    void UpdateAccumulatePower(const EquipmentAction& action);
    void UpdateCallSoldier(const EquipmentAction& action);
    bool Paused() const;

    const SkillButtonForm& form_;
    /// The role whose event 14 this button listens to.
    engine::Ref<CharacterContrBase> listenedRole_;
};

/// The form of a side mode's button: the auto-battle test asks the mode's enemy side,
/// every cast reports the mode code `Code`, no tutorial roles, no statistics events, and
/// the role's own cooldown cuts after each cast.
template <class EnemyMgr, int Code>
constexpr SkillButtonForm SideModeForm() {
    return {
        .canCreateEnemies = [] { return EnemyMgr::Instance().isCanCreate; },
        .poolTaskCode = [] { return Code; },
        .cooldownCut = &ExComSkillCore::RoleCooldownCut,
    };
}
