/*
 * Fills the mining battle's heads-up display and keeps it current from two sources: bus messages
 * for waves, kills and choices, and the per-frame update for house and boss HP. FindMember binds
 * the nodes, OnAwake keeps the label's template text, and OnShow reads the stage config, fills the
 * texts and then subscribes; OnClose unsubscribes. Experience progress is worked out anew from the
 * run's totals at each refresh and is not stored here.
 */
#include "screens/battle/miner/UIMinerSceneHud.h"

#include <algorithm>

#include "battle/SGameManager.h"
#include "battle/modes/miner/MinerBattleEnemyMgr.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "engine/anim/Tweens.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/MsgManager.h"
#include "screens/battle/ExComDoubleSpeed.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::SetText;

// The early return also avoids a division by zero. 160 of 150 is capped at 1.
float UIMinerSceneHud::ExpProgress::fill() const {
    if (target <= 0) return 1;
    return std::min(1.0f, static_cast<float>(value) / static_cast<float>(target));
}

// Turns run totals into progress within one step by subtracting the threshold already passed. With
// thresholds 100, 250 and 450, experience 180 after 1 choice gives 180 - 100 = 80 of 250 - 100 =
// 150, and choice 2.
UIMinerSceneHud::ExpProgress UIMinerSceneHud::ExpBar(int curExp, int taken, const std::vector<int>& thresholds) {
    const int n = static_cast<int>(thresholds.size());
    // The default result is 0 of 0 with choice 1. Without this return idx would become -1 and the
    // choice number 0.
    if (n == 0) return {};
    // A run may have taken more choices than the stage now lists: the last step stays.
    const int k = std::clamp(taken, 0, n);
    const int prev = k >= 1 ? thresholds[static_cast<std::size_t>(k - 1)] : 0;
    const int idx = std::min(k, n - 1);
    // All choices are taken: prev is the last threshold and serves as both value and target, so 3
    // of 3 gives 450/450 with choice 3, whatever the experience.
    if (k > n - 1) return {prev, prev, idx + 1};
    return {curExp - prev, thresholds[static_cast<std::size_t>(idx)] - prev, idx + 1};
}

UIMinerSceneHud::UIMinerSceneHud() = default;

// Covers a screen destroyed while still shown; after a normal close the listening flag makes this
// call do nothing.
UIMinerSceneHud::~UIMinerSceneHud() { Listen(false); }

void UIMinerSceneHud::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Normal;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

void UIMinerSceneHud::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    FindBars(root);
    text_NextwaveNum = Child<engine::Text>(root, "Image_NextwaveInfo/HorizontalLayout/Text_NextwaveNum");
    text_MaxwaveNum = Child<engine::Text>(root, "Image_NextwaveInfo/HorizontalLayout/Text_MaxwaveNum");
    text_LC_500068 = Child<engine::Text>(root, "Image_NextwaveInfo/LC_500068");
    recTrans_ExpParent = ExComParts::ChildRect(root, "_ExpParent");
    image_ExpPro = Child<engine::Image>(root, "_ExpParent/ExpPro");
    text_CurBuffNum = Child<engine::Text>(root, "_ExpParent/Bar/Text_CurBuffNum");
    text_LC_521063 = Child<engine::Text>(root, "LC_521063");
    text_TargetExp = Child<engine::Text>(root, "LC_521063/Text_TargetExp");
    loop_List_FriendBuff = ExComParts::ChildRect(root, "List_FriendBuff");
    friendContent = ExComParts::ChildRect(loop_List_FriendBuff.get(), "Content");
    recTrans_CurTower = ExComParts::ChildRect(root, "_CurTower");
    text_CurStage = Child<engine::Text>(root, "_CurTower/Text_CurStage");
    recTrans_Level = ExComParts::ChildRect(root, "_Level");
    text_CurStage2 = Child<engine::Text>(root, "_Level/Text_CurStage2");
}

void UIMinerSceneHud::OnAwake() {
    SetIsAdaptAnchors(true);
    if (text_NextwaveNum) waveChangeAni = AnimationManager::GetAllAnim(text_NextwaveNum->gameObject());
    // Read once, before any show has changed the label, so that each show can start from the
    // template's text.
    if (text_LC_500068) labelText_ = text_LC_500068->text();
    ArmSetting();
    if (exCom_DoubleSpeed) exCom_DoubleSpeed->SetExCom();
}

void UIMinerSceneHud::OnShow(const ShowArgs&) {
    if (text_LC_500068) {
        engine::Text* label = text_LC_500068.get();
        // Reset first, so a reopened screen tweens from the plain text and not from one that
        // already ends in exclamation marks.
        label->SetText(labelText_);
        engine::Tweens::TextTo(label, labelText_ + "!!!", 1.0f);
    }
    // Config and wave count are set before Listen(true), because the message handlers read both.
    // The config is a copy; without one the wave count is 0 and the experience bar has no
    // thresholds.
    config = MinerGameMgr::Instance().CurMinerConfig;
    AllEnemyCount = config ? config->MaxWave : 0;
    ShowHouseMax();

    // A continued run resumes at its saved wave.
    const int wave = MinerBattleEnemyMgr::Instance().CurWave + 1;
    // CurWave counts from 0 and the display from 1, so a saved 4 shows as wave 5.
    SetText(text_NextwaveNum, std::to_string(wave));
    SetText(text_MaxwaveNum, std::to_string(AllEnemyCount));
    SetText(text_CurStage, config ? Formula::GetLanguage(config->StageName) : std::string());
    SetText(text_CurStage2, Formula::FormatLanguage(WaveCaption, wave));

    ExComParts::Show(text_LC_500068, true);
    const auto& level = SGameManager::Instance().battleLevelData;
    ShowFriendBonuses(level ? level->friendEffectiveDic : std::map<int, int>{});
    if (exCom_DoubleSpeed) exCom_DoubleSpeed->SetExCom();
    SetHp();
    RefreshExpPro();
    Listen(true);
    AnimationManager::Restart(DotAnims(), "bo");
}

void UIMinerSceneHud::OnClose() {
    ShowFriendBonuses({});
    ForgetBoss();
    Listen(false);
}

// Every handler goes on and off together, at most once each, so a second show or close
// never leaves a doubled or dangling handler.
void UIMinerSceneHud::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    // Listen(false) also runs from the destructor, when the bus or the driver may already be gone,
    // so removal asks for their existence first.
    if (MsgManager::HasInstance()) {
        auto& bus = MsgManager::Instance();
        using D = MsgManager::MsgDelegate;
        // One table serves both directions, so an entry added here is registered and unregistered
        // alike. It is rebuilt on each call, so removal relies on a fresh binding of the same
        // object and method matching the registered one.
        const std::pair<int, MsgManager::Handler> handlers[] = {
            {BattleMsg::CreateEnemyBicth, D::Bind(this, &UIMinerSceneHud::OnEnemyCreateBicth)},
            {BattleMsg::HouseMaxHpChange, D::Bind(Bars(), &HudHouseBars::SetMaxHp)},
            {BattleMsg::EnemyBorn, D::Bind(Bars(), &HudHouseBars::OnEnemyBorn)},
            {BattleMsg::EnemyDie, D::Bind(this, &UIMinerSceneHud::OnEnemyDie)},
            {BattleMsg::MinerSelectedBuff, D::Bind(this, &UIMinerSceneHud::RefreshExpPro)},
        };
        for (const auto& [msg, handler] : handlers) {
            if (on) bus.Register(msg, handler);
            else bus.UnRegister(msg, handler);
        }
    }
    if (on) GameDriver::Instance()->UpdateEventHandler.Add(this, &UIMinerSceneHud::OnUpdate);
    else if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(this, &UIMinerSceneHud::OnUpdate);
}

void UIMinerSceneHud::OnUpdate() {
    SetHp();
    SetBossHp();
}

void UIMinerSceneHud::OnEnemyCreateBicth(MsgArgs* args) {
    const int n = IntArg(args, 0);
    // The move past the last wave leaves the last one shown.
    if (n >= AllEnemyCount) return;
    // The message carries the wave's index from 0: of 10 waves, index 9 shows as 10, and index 10
    // has already returned above.
    SetText(text_NextwaveNum, std::to_string(n + 1));
    SetText(text_MaxwaveNum, std::to_string(AllEnemyCount));
    AnimationManager::Restart(waveChangeAni, "waveChange");
    SetText(text_CurStage2, Formula::FormatLanguage(WaveCaption, n + 1));
    AnimationManager::Restart(DotAnims(), "bo");
}

void UIMinerSceneHud::OnEnemyDie(MsgArgs* args) {
    // The enemy side has already added the kill's experience.
    RefreshExpPro();
    OnEnemyDieForBoss(args);
}

// Serves both as a message handler and as a direct call, so the argument is ignored. Without a
// run, experience and choices count as 0. The step moves on only when the choice count rises:
// experience 260 shows 160/150 after one choice and 10/200 after two.
void UIMinerSceneHud::RefreshExpPro(MsgArgs*) {
    const auto& run = MinerGameMgr::Instance().battleData;
    const ExpProgress bar = ExpBar(run ? run->CurExp : 0, run ? run->SeletectBuffCount : 0,
                                   config ? config->AllExpList : std::vector<int>{});
    if (image_ExpPro) image_ExpPro->SetFillAmount(bar.fill());
    SetText(text_TargetExp, std::to_string(bar.value) + "/" + std::to_string(bar.target));
    SetText(text_CurBuffNum, std::to_string(bar.choice));
}
