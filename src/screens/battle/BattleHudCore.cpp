/*
 * Runs the shared part of a wave HUD from setup through each battle's show to its close. While it
 * listens, a frame handler polls the house HP, the boss HP and the countdown to the next batch,
 * and messages report new batches, births and deaths. The sign of the countdown decides whether
 * the early-wave button is offered or the warning label is shown. The same object serves one
 * battle after another, so showing and closing both put the per-battle state back.
 */
#include "screens/battle/BattleHudCore.h"

#include <algorithm>

#include "battle/characters/CharacterContrBase.h"
#include "battle/SGameManager.h"
#include "data/account/GuideManager.h"
#include "data/account/OpenFuncManager.h"
#include "engine/anim/Tweens.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/MsgManager.h"
#include "screens/battle/ExComDoubleSpeed.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::SetText;

namespace {

// In seconds: one frame at 50 frames per second.
constexpr float ButtonScaleTime = 0.02f;

}  // namespace

BattleHudCore::BattleHudCore() = default;

BattleHudCore::~BattleHudCore() { Listen(false); }

void BattleHudCore::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Fixed;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
}

void BattleHudCore::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    button_EnmeyPro = Child<engine::Button>(root, "Button_EnmeyPro");
    image_EnmeyPro = Child<engine::Image>(root, "Button_EnmeyPro/Image_EnmeyPro");
    FindBars(root);
    hori_BuffList = ExComParts::ChildRect(root, "Image_PlayerHpBg/BuffList");
    recTrans_Layout = ExComParts::ChildRect(root, "_Layout");
    text_NextwaveNum = Child<engine::Text>(root, "_Layout/Image_NextwaveInfo/HorizontalLayout/Text_NextwaveNum");
    text_MaxwaveNum = Child<engine::Text>(root, "_Layout/Image_NextwaveInfo/HorizontalLayout/Text_MaxwaveNum");
    text_LC_500068 = Child<engine::Text>(root, "_Layout/Image_NextwaveInfo/LC_500068");
}

void BattleHudCore::OnAwake() {
    SetIsAdaptAnchors(true);
    friendContent = ExComParts::ChildRect(RootAniTrans(), "Image_PlayerHpBg/BuffList/List_FriendBuff/Content");
    // Added here and not in ShowWaves, which runs for every battle and would stack one more
    // listener each time.
    if (button_EnmeyPro) button_EnmeyPro->onClick().AddListener([this] { OnClickEnemyCDEnd(); });
    ArmSetting();
    lastTime = -1;
    isCanEndCd = false;
    if (button_EnmeyPro) {
        button_EnmeyPro->transform()->SetLocalScale(engine::Vector3::zero());
        ExComParts::Show(button_EnmeyPro, OpenFuncManager::Instance().IsFuncOpen(endCDFuncID));
    }
    if (text_LC_500068) labelText_ = text_LC_500068->text();
    if (text_NextwaveNum) waveChangeAni = AnimationManager::GetAllAnim(text_NextwaveNum->gameObject());
}

void BattleHudCore::ShowWaves() {
    if (text_LC_500068) {
        engine::Text* label = text_LC_500068.get();
        // Starts from the saved text. Reading the label instead would begin a second show at "!!!"
        // and end it at "!!!!!!".
        label->SetText(labelText_);
        engine::Tweens::TextTo(label, labelText_ + "!!!", 1.0f);
    }
    // Until the first batch message sets this, ShowEnemyDownTime returns at once, so no early wave
    // is offered before the battle has begun.
    isCreateStart = false;
    isCanEndCd = false;
    lastTime = -1;
    // Read again on every show, since the feature may have opened between two battles. OnUpdate
    // relies on this stored answer.
    isFuncEndCd = OpenFuncManager::Instance().IsFuncOpen(endCDFuncID);
    if (button_EnmeyPro) {
        button_EnmeyPro->transform()->SetLocalScale(engine::Vector3::zero());
        ExComParts::Show(button_EnmeyPro, isFuncEndCd);
    }
    ShowHouseMax();
    SetText(text_NextwaveNum, "1");
    SetText(text_MaxwaveNum, std::to_string(AllEnemyCount));
    if (image_EnmeyPro) image_EnmeyPro->SetFillAmount(1);

    const auto& level = SGameManager::Instance().battleLevelData;
    // Without battle data an empty map is passed, as OnClose does.
    ShowFriendBonuses(level ? level->friendEffectiveDic : std::map<int, int>{});
    ExComParts::Show(text_LC_500068, true);
}

void BattleHudCore::ShowBattle() {
    AnimationManager::Pause(DotAnims(), "PropFlashIn");
    AnimationManager::Pause(DotAnims(), "PropFlashOut");
    ShowWaves();
    if (exCom_DoubleSpeed) exCom_DoubleSpeed->SetExCom();
    SetHp();
    // Comes last, so that the first frame or message finds the state already reset.
    Listen(true);
}

const std::any* BattleHudCore::BattleCustomData() {
    const auto& battle = SGameManager::Instance().battleLevelData;
    // Points into the battle data, so it must not be kept beyond the current battle. BattleLevel
    // copies the shared pointer out at once.
    return battle ? &battle->customData : nullptr;
}

void BattleHudCore::OnClose() {
    ShowFriendBonuses({});
    ForgetBoss();
    lastTime = -1;
    isCanEndCd = false;
    // A tutorial pause left behind belongs to the battle that closed, not to the next one.
    isGuidEndCd = false;
    // Stopped before the scale is set to zero below, or a running tween could make the button grow
    // again.
    if (tweenEnemyDownTime) tweenEnemyDownTime->Kill();
    tweenEnemyDownTime.reset();
    if (button_EnmeyPro) button_EnmeyPro->transform()->SetLocalScale(engine::Vector3::zero());
    Listen(false);
}

void BattleHudCore::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (!MsgManager::HasInstance()) return;
    auto& bus = MsgManager::Instance();
    using D = MsgManager::MsgDelegate;
    // One table serves both directions: removal builds the same bindings again, so a handler added
    // here is also removed. The house and boss handlers are bound to the bars, not to the HUD
    // itself.
    const std::pair<int, MsgManager::Handler> handlers[] = {
        {BattleMsg::CreateEnemyBicth, D::Bind(this, &BattleHudCore::OnEnemyCreate)},
        {BattleMsg::HouseMaxHpChange, D::Bind(Bars(), &HudHouseBars::SetMaxHp)},
        {BattleMsg::EnemyBorn, D::Bind(Bars(), &HudHouseBars::OnEnemyBorn)},
        {BattleMsg::EnemyDie, D::Bind(Bars(), &HudHouseBars::OnEnemyDieForBoss)},
    };
    for (const auto& [msg, handler] : handlers) {
        if (on) bus.Register(msg, handler);
        else bus.UnRegister(msg, handler);
    }
    ListenMore(on);
    if (on) GameDriver::Instance()->UpdateEventHandler.Add(this, &BattleHudCore::OnUpdate);
    else if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(this, &BattleHudCore::OnUpdate);
}

void BattleHudCore::OnUpdate() {
    SetHp();
    SetBossHp();
    // With the feature closed the countdown is never looked at, and the warning label stays
    // visible.
    if (isFuncEndCd) ShowEnemyDownTime();
}

void BattleHudCore::OnEnemyCreate(MsgArgs* args) {
    isCreateStart = true;
    // The message counts batches from zero. With five batches, index 0 shows 1, index 4 shows 5
    // and an index of 5 still shows 5.
    SetText(text_NextwaveNum, std::to_string(std::min(AllEnemyCount, IntArg(args, 0) + 1)));
    SetText(text_MaxwaveNum, std::to_string(AllEnemyCount));
    AnimationManager::Restart(waveChangeAni, "waveChange");
}

void BattleHudCore::ShowEnemyDownTime() {
    if (!isCreateStart) return;
    const float t = EnemyLeftTime();
    const float space = WaveSpaceTime();
    // The test of lastTime lets one more frame through after the countdown ends. If t goes from
    // 0.1 to -1, that frame withdraws the button and stores -1, and later frames skip this block.
    if (t >= 0 || lastTime >= 0) {
        lastTime = t;
        SetIsCanEndCd(t >= 0);
        // With 4 of 8 seconds left the image is half full. A spacing of zero gives an empty image
        // instead of a division by zero.
        if (image_EnmeyPro) image_EnmeyPro->SetFillAmount(space > 0 ? t / space : 0);
        return;
    }
    if (!button_EnmeyPro) return;
    engine::Transform* tr = button_EnmeyPro->transform();
    // Hides a button that still has some size, but leaves a shrinking tween to finish by itself.
    if (!(tr->localScale() == engine::Vector3::zero()) && !(tweenEnemyDownTime && tweenEnemyDownTime->IsPlaying()))
        tr->SetLocalScale(engine::Vector3::zero());
}

void BattleHudCore::SetIsCanEndCd(bool ok) {
    // ShowEnemyDownTime calls this every frame of a countdown, so only a change may start a tween
    // or the tutorial.
    if (ok == isCanEndCd) return;
    isCanEndCd = ok;
    if (button_EnmeyPro) button_EnmeyPro->SetInteractable(ok);
    // The old tween is finished first, so that two tweens never drive the scale together.
    if (tweenEnemyDownTime && tweenEnemyDownTime->IsPlaying()) tweenEnemyDownTime->Complete();
    if (ok && HasEarlyWaveGuide()) {
        const auto& level = SGameManager::Instance().battleLevelData;
        if (level && level->levelId == EarlyWaveGuideLevel && !GuideManager::Instance().IsSaveGuide(EarlyWaveGuide)) {
            SGameManager::Instance().PuseGame(true);
            GuideManager::Instance().StartGuide(EarlyWaveGuide);
            isGuidEndCd = true;
        }
    }
    if (button_EnmeyPro) {
        engine::Transform* tr = button_EnmeyPro->transform();
        const engine::Vector3 end = ok ? engine::Vector3::one() : engine::Vector3::zero();
        // The callback checks this reference, as the button may be gone by the time the tween
        // ends.
        engine::Ref<engine::Transform> ref(tr);
        tweenEnemyDownTime = engine::Tweens::Scale(tr, end, ButtonScaleTime);
        tweenEnemyDownTime->OnComplete([ref, end] {
            if (ref) ref->SetLocalScale(end);
        });
    }
    ExComParts::Show(text_LC_500068, !ok);
}

void BattleHudCore::OnClickEnemyCDEnd() {
    EndEnemyCd();
    // Withdraws the button with the click itself. The next frame may ask for the same again, which
    // then changes nothing.
    SetIsCanEndCd(false);
    // Only the tutorial's own pause, and only once: a later skip must not lift a pause
    // that a pop-up or another step holds.
    if (!isGuidEndCd) return;
    isGuidEndCd = false;
    SGameManager::Instance().PuseGame(false);
}
