/*
 * Runs one role's skill button as a small state machine. SetExCom binds the role, sets the
 * starting cooldown and subscribes to touches, messages and role events; Unbind takes all of that
 * off again. SetState picks the state from the equipment, curTime and isComCooling, and
 * UpadateStateShow draws it and decides whether touches count. OnCdSelf counts the cooldown down
 * and casts in auto-battle, while TouchEnd turns a press into a cast or an equipment switch. Both
 * ways of casting meet in OnClickSkill, which restarts the cooldown.
 */
#include "screens/battle/ExComSkillCore.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <vector>

#include "battle/sides/BattleEnemyManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/PlayerContr.h"
#include "battle/SGameManager.h"
#include "battle/equipment/EquipmentActionRun.h"
#include "config/ComBuffTP.h"
#include "config/GuideConfig.h"
#include "config/PoolTaskType.h"
#include "config/SkillBaseConfig.h"
#include "config/StatiscTP.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/account/GuideStep.h"
#include "data/battledata/EquipmentAction.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/core/Time.h"
#include "engine/math/FloatMath.h"
#include "engine/math/Plane.h"
#include "engine/ui/Canvas.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/MsgManager.h"
#include "platform/SDKHelper.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"
#include "ui/widgets/ExComParts.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

namespace {

// The two roles with a first-cast tutorial: the step whose record ends it, and the step
// to start when the button first becomes ready.
struct FirstCastGuide {
    int roleId;
    int savedStep;
    int startStep;
};
// This tutorial starts at 1101 but stays pending until 1102 is recorded; the other one starts and
// ends on the same step.
constexpr FirstCastGuide kXiahai{9001, 1102, 1101};
constexpr FirstCastGuide kDama{9005, 1501, 1501};

const CommonData& Common() {
    // Stands in while no configuration is loaded. Being static, it outlives the returned
    // reference.
    static const CommonData defaults;
    return CommonData::Instance ? *CommonData::Instance : defaults;
}

const FirstCastGuide* PendingGuide(int roleId) {
    // Null both for a role without a tutorial and for one whose final step is already recorded.
    for (const FirstCastGuide* g : {&kXiahai, &kDama})
        if (g->roleId == roleId && !GuideManager::Instance().IsSaveGuide(g->savedStep)) return g;
    return nullptr;
}

// The tolerance is eight float epsilons, about 0.00000095, so a time scale that is almost zero
// counts as stopped.
bool NearlyZero(float v) { return std::fabs(v) < 8 * 1.1920929e-7f; }

template <class T>
const T* ArgAs(const std::vector<std::any>& args, std::size_t i) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a short
    // list and a wrong type look the same to the caller. The type must match exactly: an int does
    // not read as a float.
    return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
}

/// The character a bus message names, in any of the forms characters travel in.
const CharacterContrBase* CharacterArg(MsgArgs* args, int i) {
    const std::any* v = args ? args->Get(i) : nullptr;
    if (!v) return nullptr;
    // An any matches only the exact type stored in it, so a PlayerContr is not found by asking for
    // its base class and each form needs its own test.
    if (auto* r = std::any_cast<engine::Ref<CharacterContrBase>>(v)) return r->get();
    if (auto* r = std::any_cast<engine::Ref<PlayerContr>>(v)) return r->get();
    if (auto* p = std::any_cast<CharacterContrBase*>(v)) return *p;
    if (auto* p = std::any_cast<PlayerContr*>(v)) return *p;
    return nullptr;
}

template <class T>
const T* MsgArg(MsgArgs* args, int i) {
    const std::any* v = args ? args->Get(i) : nullptr;
    return v ? std::any_cast<T>(v) : nullptr;
}

int LiveEnemies() {
    const auto* list = BattleEnemyManager::Instance().EnemyList();
    // No list counts as no enemies. Null entries and dead enemies still in the list are left out.
    if (!list) return 0;
    return static_cast<int>(std::count_if(list->begin(), list->end(), [](const auto& e) { return e && !e->isDead(); }));
}

bool InEquipConstantGuide() {
    const auto& step = GuideManager::Instance().CurrentCustomGuideStep;
    return step && step->config && step->config->ClassName == "GuideStep_EquipTypeConstant";
}

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kPressed{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};

}  // namespace

ExComSkillCore::ExComSkillCore(engine::UiRect* root, const SkillButtonForm& form) : recTrans(root), form_(form) {
    FindMember();
    OnInite();
}

// The registered handlers point at this object, so they have to go before it does.
ExComSkillCore::~ExComSkillCore() { Unbind(); }

float ExComSkillCore::RoleCooldownCut(PlayerContr& role, float cd) {
    float cut = 0;
    // Every filter is given the same full cooldown, not what the earlier ones left. Two filters
    // that cut 2 and 3 from a cooldown of 10 return 5 together.
    for (const auto& filter : role.MaxCDDelCallBack.Snapshot())
        if (filter && *filter) cut += (*filter)(cd);
    return cut;
}

void ExComSkillCore::FindMember() {
    engine::Transform* root = recTrans ? recTrans.get() : nullptr;
    using engine::Image;
    using engine::Text;
    image_Select = ExComParts::Child<Image>(root, "_Image_Select");
    image_Bg = ExComParts::Child<Image>(root, "_Image_Bg");
    image_Icon = ExComParts::Child<Image>(root, "Image_Icon");
    image_Pro = ExComParts::Child<Image>(root, "Image_Pro");
    image_Empty = ExComParts::Child<Image>(root, "_Image_Empty");
    image_ComCdPro = ExComParts::Child<Image>(root, "Image_ComCdPro");
    text_Cd = ExComParts::Child<Text>(root, "Text_Cd");
    recTrans_State = ExComParts::ChildRect(root, "_State");
    recTrans_EquipmentActionStates = ExComParts::ChildRect(root, "_EquipmentActionStates");
    recTrans_hitzone = ExComParts::ChildRect(root, "_hitzone");
    touch_hitzone = ExComParts::Child<TouchEventHandler>(root, "_hitzone");

    const std::string s = "_EquipmentActionStates/EquipmentActionState";
    // Only the background's own reference is optional; the progress image beneath it is looked up
    // for every form.
    if (form_.findsState1ProBg) image_State1ProBg = ExComParts::Child<Image>(root, s + "1/Image_State1ProBg");
    image_State1Pro = ExComParts::Child<Image>(root, s + "1/Image_State1ProBg/Image_State1Pro");
    image_State1Icon1 = ExComParts::Child<Image>(root, s + "1/Image_State1Icon1");
    image_State1Icon2 = ExComParts::Child<Image>(root, s + "1/Image_State1Icon2");
    text_State2_1 = ExComParts::Child<Text>(root, s + "2/Image_State2Icon1/Text_State2_1");
    text_State2_2 = ExComParts::Child<Text>(root, s + "2/Image_State2Icon1/Text_State2_2");
    const std::string s3 = s + "3/Image_State3Icon1Bg/Image_State3Icon1";
    image_State3Icon1 = ExComParts::Child<Image>(root, s3);
    image_State3Icon2 = ExComParts::Child<Image>(root, s3 + "/Image_State3Icon2");
    text_State3_1 = ExComParts::Child<Text>(root, s3 + "/Image_State3Icon2/Text_State3_1");
    // States 4 and 5 lay out the same three icons with their numbers; only state 4's
    // first background is spelled "Bg".
    const auto findIcons = [&](const std::string& n, const std::string& firstBg, engine::Ref<Image>& icon1,
                               engine::Ref<Text>& text1, engine::Ref<Image>& icon2, engine::Ref<Text>& text4,
                               engine::Ref<Image>& icon3, engine::Ref<Text>& text6) {
        // For n "4" and firstBg "Icon1Bg" this gives
        // "_EquipmentActionStates/EquipmentActionState4/Image_State4Icon1Bg/Image_State4Icon1".
        // The number texts hang below their icons, so their paths extend the icon's.
        const std::string first = s + n + "/Image_State" + n + firstBg + "/Image_State" + n + "Icon1";
        const std::string rest = s + n + "/Image_State" + n + "Icon23Bg/Image_State" + n;
        icon1 = ExComParts::Child<Image>(root, first);
        text1 = ExComParts::Child<Text>(root, first + "/Text_State" + n + "_1");
        icon2 = ExComParts::Child<Image>(root, rest + "Icon2");
        text4 = ExComParts::Child<Text>(root, rest + "Icon2/Text_State" + n + "_4");
        icon3 = ExComParts::Child<Image>(root, rest + "Icon3");
        text6 = ExComParts::Child<Text>(root, rest + "Icon3/Text_State" + n + "_6");
    };
    findIcons("4", "Icon1Bg", image_State4Icon1, text_State4_1, image_State4Icon2, text_State4_4, image_State4Icon3,
              text_State4_6);
    findIcons("5", "Iconbg", image_State5Icon1, text_State5_1, image_State5Icon2, text_State5_4, image_State5Icon3,
              text_State5_6);
}

void ExComSkillCore::SetExCom(int aIDx, PlayerContr* aPlayerContr, std::function<void()> aCallBack) {
    // A host binds again for every battle: handlers of the last binding must not pile up.
    Unbind();
    playerContr = engine::Ref<PlayerContr>(aPlayerContr);
    _callBack = std::move(aCallBack);
    _idx = aIDx;
    isComCooling = false;
    isStopMaxSkill = false;
    curTime = 0;
    // True means that no first-cast tutorial is waiting. The tutorial branch below clears it, and
    // the first cast sets it again.
    isGuide = true;
    _id = -1;
    if (PlayerContr* role = playerContr.get()) {
        _id = role->ID;
        if (role->SkillMaxBaseConfig && image_Icon)
            image_Icon->SetSprite(SpriteAtlasHelper::Instance().GetSprite(role->SkillMaxBaseConfig->Icon));
        // The message reports later changes only, so a block that is already in force has to be
        // read from the role here.
        isStopMaxSkill = role->IsStopBigSkill();
        // FullCd reads playerContr, which must be set by now. The button starts part-way through
        // its cooldown: a full 20 with a ratio of 0.5 starts at 10.
        maxCd = FullCd();
        curTime = maxCd * Common().InitSkillRotaCD;
        if (const FirstCastGuide* guide = form_.tutorialRoles ? PendingGuide(_id) : nullptr) {
            isGuide = false;
            // Replaces only the remaining time; maxCd stays the role's full cooldown, and the
            // progress image is still measured against it.
            curTime = guide == &kXiahai ? Common().GuideSkillXiahaiCD : Common().GuideSkillDamaCD;
        }
        MsgManager::Instance().Register(BattleMsg::IsStopCreateMaxSkill,
                                        MsgManager::MsgDelegate::Bind(this, &ExComSkillCore::OnStopMaxSkill));
        role->AddListening(static_cast<int>(CharacterEventTP::ChangeSkillIconState),
                           CharacterContrBase::EnemyActionEvent::Bind(this, &ExComSkillCore::OnChangeSkillIconState));
        // Unbind goes by this reference, not by playerContr, so it detaches from the very role
        // that was subscribed to.
        listenedRole_ = engine::Ref<CharacterContrBase>(role);
        m_canTouch = true;
    }
    SetState();
    SetEquipmentActionStates();
    if (touch_hitzone) {
        touch_hitzone->OnTouchBegin.Add(this, &ExComSkillCore::OnTouchBegin);
        touch_hitzone->OnTouchEnd.Add(this, &ExComSkillCore::OnTouchEnd);
    }
    m_isTouchBegin = false;
    GameDriver::Instance()->UpdateEventHandler.Add(this, &ExComSkillCore::UpdateEquipmentActionStates);
    MsgManager::Instance().Register(BattleMsg::GameDeceleration,
                                    MsgManager::MsgDelegate::Bind(this, &ExComSkillCore::OnGameDeceleration));
}

void ExComSkillCore::CloseExCom() {
    Unbind();
    // Must come after Unbind, so that no role event can put up a new icon once this one is gone.
    ReleaseStateIcon();
    playerContr = {};
    _callBack = nullptr;
    curTime = 0;
    _idx = -1;
}

void ExComSkillCore::Unbind() {
    // Removal has to name the same event, object and method as the subscription in SetExCom;
    // change them together.
    if (CharacterContrBase* role = listenedRole_.get())
        role->RemoveListening(static_cast<int>(CharacterEventTP::ChangeSkillIconState),
                              CharacterContrBase::EnemyActionEvent::Bind(this, &ExComSkillCore::OnChangeSkillIconState));
    // Clearing it makes a second Unbind skip the role, which matters because SetExCom, CloseExCom
    // and the destructor all call it.
    listenedRole_ = {};
    // The button can still be around when the bus or the driver is gone, so each is used only
    // while it exists.
    if (MsgManager::HasInstance()) {
        MsgManager& bus = MsgManager::Instance();
        bus.UnRegister(BattleMsg::GameDeceleration, MsgManager::MsgDelegate::Bind(this, &ExComSkillCore::OnGameDeceleration));
        bus.UnRegister(BattleMsg::IsStopCreateMaxSkill, MsgManager::MsgDelegate::Bind(this, &ExComSkillCore::OnStopMaxSkill));
    }
    if (touch_hitzone) {
        touch_hitzone->OnTouchBegin.Remove(this, &ExComSkillCore::OnTouchBegin);
        touch_hitzone->OnTouchEnd.Remove(this, &ExComSkillCore::OnTouchEnd);
    }
    if (GameDriver::HasInstance())
        GameDriver::Instance()->UpdateEventHandler.Remove(this, &ExComSkillCore::UpdateEquipmentActionStates);
}

void ExComSkillCore::ReleaseStateIcon() {
    if (engine::SceneObject* icon = curStateIcon.get()) RsLoadManagerSystem::Destroy(icon);
    curStateIcon = {};
    // Icon and path are cleared together: a hide event compares its path with this one.
    curStateIconPath.clear();
}

EquipmentAction* ExComSkillCore::Equip() const {
    PlayerContr* role = playerContr.get();
    return role ? role->equipAction.get() : nullptr;
}

float ExComSkillCore::FullCd() const {
    PlayerContr* role = playerContr.get();
    const float cd = role ? role->BigSkillCD() : 0;
    const float buff = BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::MAX_CDDEL));
    // The buff is a share of the base: 20 with a buff of -0.25 gives 15. A buff of -1, or no role
    // at all, would give 0; the floor of 0.01 keeps the divisions by maxCd valid.
    return std::max(0.01f, cd * (1 + buff));
}

bool ExComSkillCore::Paused() const { return NearlyZero(SGameManager::Instance().GameTimeScale()); }

void ExComSkillCore::SetIsComCooling(bool value) {
    // The flag shows only once the role's own cooldown is over, since SetState tests curTime
    // first.
    isComCooling = value;
    SetState();
}

void ExComSkillCore::SetState() {
    // The order of the tests is the priority: no role, then running equipment, then the own
    // cooldown, then the common one. A running CONSTANT equipment therefore hides a cooldown that
    // still has time left.
    int next = state;
    const EquipmentAction* equip = Equip();
    if (!playerContr) {
        next = Empty;
    } else if (equip && equip->m_isStart && equip->m_type == EquipmentAction::CONSTANT) {
        next = ConstantRuns;
    } else if (equip && equip->m_isStart && equip->m_type == EquipmentAction::CHARGING) {
        next = ChargingRuns;
    } else if (curTime > 0) {
        next = Cooling;
    } else if (curTime == 0) {
        // Comparing with exactly 0 works because OnCdSelf and CutCooldown both end on a true 0,
        // not on a small remainder.
        next = isComCooling ? ComCooling : Ready;
        // Checked before the button is drawn as ready, so the game is already paused for the
        // tutorial when it lights up.
        if (next == Ready && !isGuide) StartFirstCastGuide();
    }
    UpadateStateShow(next);
}

void ExComSkillCore::StartFirstCastGuide() {
    // Asked again instead of trusting the answer from SetExCom, as the step may have been recorded
    // since then.
    const FirstCastGuide* guide = form_.tutorialRoles ? PendingGuide(_id) : nullptr;
    if (!guide) return;
    // OnClickSkill lifts this pause when the player casts.
    SGameManager::Instance().PuseGame(true);
    GuideManager::Instance().StartGuide(guide->startStep);
}

void ExComSkillCore::UpadateStateShow(int aState) {
    state = aState;
    const bool empty = state == Empty;
    ExComParts::Show(image_Pro, state == Cooling || state == ChargingRuns);
    ExComParts::Show(text_Cd, state == Cooling);
    ExComParts::Show(image_ComCdPro, state == ComCooling);
    // Starts empty; CommonCd fills it on its next call.
    if (image_ComCdPro) image_ComCdPro->SetFillAmount(0);
    ExComParts::Show(image_Bg, !empty);
    ExComParts::Show(image_Select, state == Ready || state == ConstantRuns || state == ChargingRuns);
    ExComParts::Show(image_Empty, empty);
    ExComParts::Show(image_Icon, !empty);
    if (state == Cooling) {
        // With 5 left of 20 the image is a quarter full.
        if (image_Pro) image_Pro->SetFillAmount(curTime / maxCd);
        // Rounding up shows 5 for 4.2 left, so the number does not reach 0 while there is still
        // time to wait. CdDown remembers it for SetSelfCdPro.
        CdDown = engine::FloatMath::CeilToInt(curTime);
        if (text_Cd) text_Cd->SetText(std::to_string(CdDown));
    }
    // OnStopMaxSkill repeats this rule when a block changes without a change of state; keep the
    // two alike.
    m_canTouch = (state == Ready || state == ConstantRuns || state == ChargingRuns) && !isStopMaxSkill;
}

void ExComSkillCore::OnCdSelf() {
    PlayerContr* role = playerContr.get();
    if (!role) return;
    // Auto-battle comes before the countdown, so a cast made here already loses this call's time
    // from its new cooldown. It wants at least three live enemies, or accepts fewer once the form
    // says that no more can be created.
    SGameManager& game = SGameManager::Instance();
    // The cast itself never touches the time scale, so a pop-up's or a tutorial's pause
    // holds; a role that may not cast is not made to pretend it did.
    if (game.isAuto && state == Ready && !Paused() && !isStopMaxSkill &&
        (LiveEnemies() > 2 || (form_.canCreateEnemies && !form_.canCreateEnemies())))
        OnClickSkill();
    // While the role is blocked its cooldown stands still. It also waits while running equipment
    // holds the button in another state.
    if (state == Cooling && curTime > 0 && !isStopMaxSkill) {
        // A step of 0.02 at speed 1.5 takes off 0.03.
        curTime -= engine::Time::deltaTime() * role->BigSkillCDSpeed();
        SetSelfCdPro();
        if (curTime <= 0) {
            // The last step usually overshoots. SetState has no branch for a negative time and
            // would leave the button in Cooling.
            curTime = 0;
            SetState();
        }
    }
}

void ExComSkillCore::SetSelfCdPro() {
    if (!playerContr) return;
    if (image_Pro) image_Pro->SetFillAmount(curTime / maxCd);
    const int n = engine::FloatMath::CeilToInt(curTime);
    // Called on each countdown step, but the text changes only with the whole number: 4.9 and 4.1
    // both show 5, and 4.0 shows 4.
    if (n != CdDown && text_Cd) text_Cd->SetText(std::to_string(n));
    CdDown = n;
}

void ExComSkillCore::CommonCd(float curCd) {
    if (!playerContr) return;
    const float all = Common().SkillCommonCd;
    // With 0.3 left of 1.2 the image is a quarter full. A configured length of 0 gives an empty
    // image instead of a division by zero.
    if (image_ComCdPro) image_ComCdPro->SetFillAmount(all > 0 ? curCd / all : 0);
    // The call that brings the time to zero is what ends the common cooldown, so it has to be
    // made.
    if (curCd <= 0) {
        isComCooling = false;
        SetState();
    }
}

void ExComSkillCore::OnClickSkill() {
    SGameManager& game = SGameManager::Instance();
    PlayerContr* role = playerContr.get();
    if (!game.GameIsStart || !role) return;
    // A blocked role creates nothing: no cooldown restart and no cast reported.
    if (role->IsStopBigSkill()) return;
    // Lifts only the pause that belongs to the tutorial; with no tutorial waiting, the time scale
    // is left alone.
    if (!isGuide) game.PuseGame(false);
    isGuide = true;
    LogicStatiscManager::Instance().Trigger(StatiscTP::Battle_UseSkill, role->MaxSkillID, role->ID, -1, 1);
    // A form without the hook and a mode code of 0 both skip the pool task.
    if (const int mode = form_.poolTaskCode ? form_.poolTaskCode() : 0)
        TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::UseCharacterSkill, {1, mode, role->ID, role->MaxSkillID});
    role->CreateMaxSkill();
    if (form_.sendsDots) {
        SDKHelper::Instance().Dot(DotID::MainBattleSkill, {role->MaxSkillID});
        // Runs after CreateMaxSkill, so the report reads the equipment's values as the cast left
        // them.
        TryToDotForEquipment();
    }
    if (_callBack) {
        // The callback may call CloseExCom, which clears _callBack; calling a copy keeps the
        // running function alive.
        auto callBack = _callBack;
        callBack();
    }
    // Read only after the cast and the callback, so buffs changed by either already count. If the
    // callback closed the button, SetState below shows it as empty.
    maxCd = FullCd();
    curTime = maxCd;
    // The callback may have unbound the button.
    if (PlayerContr* bound = playerContr.get()) CutCooldown(*bound);
    SetState();
}

void ExComSkillCore::CutCooldown(PlayerContr& role) {
    if (!form_.cooldownCut) return;
    // A cut beyond the cooldown readies the button at once; a negative or undefined one
    // cuts nothing.
    const float cut = form_.cooldownCut(role, curTime);
    // A cut of 3 from 10 leaves 7, while a cut of 15 is limited to 10 and leaves exactly 0, which
    // SetState needs to find the button ready.
    if (cut > 0) curTime -= std::min(cut, curTime);
}

void ExComSkillCore::TryToDotForEquipment() {
    const EquipmentAction* equip = Equip();
    if (!equip) return;
    int running = 0;
    float value = 0;
    // What `value` means depends on the type: a ratio, a level or an energy amount. Only CONSTANT
    // reports whether it is running.
    switch (equip->m_type) {
        case EquipmentAction::CONSTANT: running = equip->m_isStart ? 1 : 0; break;
        case EquipmentAction::CRITICALHIT: {
            // No chance yet reports 0 rather than an infinite ratio.
            const float p = equip->GetAttribute("criticalPosibility");
            // A maximum of 0.6 over a current 0.2 reports 3.
            value = p != 0 ? equip->GetAttribute("criticalPosibilityMax") / p : 0;
            break;
        }
        case EquipmentAction::CALLSOLDIER: value = equip->GetAttribute("callSoldierLevel"); break;
        case EquipmentAction::CHARGING:
        case EquipmentAction::ACCUMULATEPOWER: value = equip->GetAttribute("energyNum"); break;
        default: break;
    }
    // playerContr needs no test here, because Equip returns null when there is no role.
    SDKHelper::Instance().Dot(DotID::EquipmentSkillRelease, {playerContr->MaxSkillID, equip->m_type, running, value});
}

void ExComSkillCore::OnTouchBegin(engine::PointerEvent&) {
    // A press refused here leaves m_isTouchBegin false, so its release does nothing either, even
    // if the button becomes ready in between.
    if (!m_canTouch) return;
    m_isTouchBegin = true;
    // Real time, so the length of the press does not depend on the game's time scale.
    m_touchBeginTime = engine::Time::realtimeSinceStartup();
    if (image_Icon) image_Icon->SetColor(kPressed);
}

void ExComSkillCore::OnTouchEnd(engine::PointerEvent& e) { TouchEnd(&e); }

bool ExComSkillCore::ReleasedOnHitZone(const engine::PointerEvent& e) const {
    engine::UiRect* zone = recTrans_hitzone.get();
    if (!zone) return false;
    // Serves as the point itself on an overlay canvas, and as the start for the camera ray
    // otherwise.
    engine::Vector3 onPlane{e.position.x, e.position.y, 0};
    // A screen-overlay canvas lies over the screen's pixels on the plane z = 0, whatever
    // the UI camera is; only a canvas a camera draws needs that camera's ray.
    const engine::Canvas* canvas = zone->gameObject()->GetComponentInParent<engine::Canvas>();
    const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // A zone without any canvas also takes the camera path.
    if (!root || root->renderMode() != engine::RenderMode::ScreenSpaceOverlay) {
        engine::Camera* cam = UIManager::Instance().UICam.get();
        if (!cam) return false;
        const engine::Ray ray = cam->ScreenPointToRay(onPlane);
        const engine::Plane plane(engine::Vector3::forward(), engine::Vector3::zero());
        float enter = 0;
        // A ray that never meets the plane counts as a release outside the zone.
        if (!plane.Raycast(ray, enter)) return false;
        onPlane = ray.GetPoint(enter);
    }
    // The rect is given in the zone's own coordinates. For an unscaled, unrotated zone at (100,
    // 50), a release at (130, 60) becomes (30, 10).
    const engine::Vector3 local = zone->InverseTransformPoint(onPlane);
    return zone->rect().Contains({local.x, local.y});
}

void ExComSkillCore::TouchEnd(const engine::PointerEvent* e) {
    // Each accepted press ends once. If OnGameDeceleration has already ended it, the finger's real
    // release stops here.
    if (!m_isTouchBegin) return;
    m_isTouchBegin = false;
    // Comes before the hit test, so a finger dragged off the button still restores the icon's
    // colour.
    if (image_Icon) image_Icon->SetColor(kWhite);
    // Letting go outside the zone cancels the press. Without an event there is no position to
    // test, and the press counts as released on the button.
    if (e && !ReleasedOnHitZone(*e)) return;
    const float held = engine::Time::realtimeSinceStartup() - m_touchBeginTime;
    const bool longPress = held > m_touchThreshold;
    PlayerContr* role = playerContr.get();
    EquipmentAction* equip = Equip();
    // Without equipment the length of the press does not matter.
    if (!role || !equip) {
        OnClickSkill();
        return;
    }
    if (equip->m_type == EquipmentAction::CHARGING) {
        // The energy is rounded before the test: 0.6 counts as 1 and casts, 0.4 counts as 0 and
        // does not.
        if (engine::FloatMath::RoundToInt(equip->GetAttribute("energyNum")) >= 1) OnClickSkill();
        return;
    }
    if (equip->m_type != EquipmentAction::CONSTANT) {
        OnClickSkill();
        return;
    }
    if (equip->m_isStart) {
        // Running equipment is switched off by a long press only; a short one leaves it running.
        if (!longPress) return;
        // The skill is taken off the role before End runs on the equipment that refers to it.
        if (equip->m_skillControl) role->RemoveBigSkill(equip->m_skillControl);
        EquipmentActionRun::End(*equip);
        // With the equipment ended, the remaining curTime decides again. OnCdSelf counts only in
        // Cooling, so the cooldown set by the cast begins to run from here.
        SetState();
        return;
    }
    // A block can arrive after the press was accepted, so it is tested again before the equipment
    // is started.
    if (role->IsStopBigSkill()) {
        SetConstantFace(false, 1);
        return;
    }
    if (longPress) {
        // Start comes first, so the cast and its report find the equipment as Start left it.
        EquipmentActionRun::Start(*equip, role);
        OnClickSkill();
        return;
    }
    // The equipment tutorial waits for a long press.
    if (InEquipConstantGuide()) return;
    // A short press casts the skill without starting the equipment.
    OnClickSkill();
}

void ExComSkillCore::OnGameDeceleration(MsgArgs* args) {
    const float* scale = MsgArg<float>(args, 1);
    // When time stops under a held finger, the press is ended as a release on the button, and its
    // length so far decides between short and long.
    if (scale && NearlyZero(*scale) && m_isTouchBegin) TouchEnd(nullptr);
}

void ExComSkillCore::OnStopMaxSkill(MsgArgs* args) {
    const CharacterContrBase* who = CharacterArg(args, 0);
    // The message reaches every button, so each one reacts only to its own role.
    if (!who || !playerContr || who != playerContr.get()) return;
    const bool* stopped = MsgArg<bool>(args, 1);
    // A message without a bool as its second argument lifts the block.
    isStopMaxSkill = stopped && *stopped;
    m_canTouch = (state == Ready || state == ConstantRuns || state == ChargingRuns) && !isStopMaxSkill;
}

void ExComSkillCore::OnChangeSkillIconState(int, const CharacterContrBase::EventArgs& args) {
    const int* roleId = ArgAs<int>(args, 0);
    const std::string* path = ArgAs<std::string>(args, 1);
    const bool* show = ArgAs<bool>(args, 2);
    // Events for another role or without a path are dropped before anything is shown or hidden.
    if (!roleId || *roleId != _id || !path || path->empty()) return;
    // A missing or wrongly typed flag is handled as a request to hide.
    if (show && *show) {
        // One icon at a time: a second buff's icon waits until the first is hidden.
        if (curStateIcon) return;
        engine::SceneObject* icon = RsLoadManager::Instance().Get(*path);
        if (!icon) return;
        icon->SetActive(true);
        engine::Transform* t = icon->transform();
        // False keeps the icon's local values instead of its place in the world; the lines below
        // then reset them, so it sits unrotated and at scale one at its parent's origin.
        t->SetParent(recTrans_State ? recTrans_State.get() : nullptr, false);
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalScale(engine::Vector3::one());
        t->SetLocalRotation(engine::Quaternion::identity());
        curStateIcon = engine::Ref<engine::SceneObject>(icon);
        curStateIconPath = *path;
        return;
    }
    // Only the icon that is showing can be hidden. A hide for an icon that was turned away earlier
    // leaves the current one in place.
    if (curStateIcon && curStateIconPath == *path) {
        curStateIcon->SetActive(false);
        ReleaseStateIcon();
    }
}
