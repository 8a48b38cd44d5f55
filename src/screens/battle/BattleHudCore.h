#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "framework/MsgArgs.h"
#include "screens/battle/HudHouseBars.h"
#include "ui/AnimationManager.h"
#include "ui/HotFix/BaseUI.h"

/// What the heads-up screens of the wave modes share: the house and boss bars, the wave counter with
/// its early-wave button, the friend bonuses, the speed toggle and the
/// settings button. A mode's screen names its enemy manager's countdown, the wave
/// spacing and the early-wave end, and adds its own parts. Shown and closed per battle,
/// never destroyed; main thread only.
class BattleHudCore : public NuvoFramework::HotFix::BaseUI, public HudHouseBars {
public:
    static constexpr int EarlyWaveGuideLevel = 100101;
    static constexpr int EarlyWaveGuide = 4101;

    int AllEnemyCount = 0;
    int endCDFuncID = 112;
    bool isFuncEndCd = false;
    AnimationManager::Anims waveChangeAni;
    float lastTime = -1;
    std::shared_ptr<engine::Tween> tweenEnemyDownTime;
    bool isCanEndCd = false;
    /// Set while the early-wave tutorial's pause waits for the next skip, which resumes it.
    bool isGuidEndCd = false;
    bool isCreateStart = false;

    engine::Ref<engine::Button> button_EnmeyPro;
    engine::Ref<engine::Image> image_EnmeyPro;
    engine::Ref<engine::UiRect> hori_BuffList;
    engine::Ref<engine::UiRect> recTrans_Layout;
    engine::Ref<engine::Text> text_NextwaveNum;
    engine::Ref<engine::Text> text_MaxwaveNum;
    engine::Ref<engine::Text> text_LC_500068;

    BattleHudCore();
    ~BattleHudCore() override;

    void FindMember() override;
    void OnAwake() override;
    void OnClose() override;
    virtual void OnUpdate();

    void OnEnemyCreate(MsgArgs* args);
    void ShowEnemyDownTime();
    void SetIsCanEndCd(bool ok);
    virtual void OnClickEnemyCDEnd();

protected:
    /// Seconds to the mode's next batch; negative while none is counted down.
    virtual float EnemyLeftTime() const = 0;
    /// Seconds between two batches of the level being fought.
    virtual float WaveSpaceTime() const = 0;
    /// The mode's enemy manager sends the next batch now.
    virtual void EndEnemyCd() = 0;
    /// The mode's own handlers, on and off with the shared ones.
    virtual void ListenMore(bool on) { (void)on; }
    /// Whether the first offer of the early-wave button in the tutorial level pauses the
    /// battle for its tutorial step.
    virtual bool HasEarlyWaveGuide() const { return true; }

    /// The battle's custom data as the mode's level; null when it holds something else.
    template <class Level>
    static std::shared_ptr<Level> BattleLevel() {
        const auto* level = std::any_cast<std::shared_ptr<Level>>(BattleCustomData());
        return level ? *level : nullptr;
    }

    /// The show's shared steps, after `AllEnemyCount` is set: label tween, wave counter,
    /// early-wave button, house HP texts and the friend bonuses.
    void ShowWaves();
    /// The whole show of a HUD without parts of its own, after `AllEnemyCount` is set:
    /// the shared steps, the speed toggle's reset, the house bar and every handler.
    void ShowBattle();
    /// Every handler goes on and off together, at most once each, so a second show or
    /// close never leaves a doubled or dangling handler.
    void Listen(bool on);

private:
    void SetUIType();
    /// The running battle's custom data; null without a battle.
    static const std::any* BattleCustomData();

    /// The label's text as the template had it, before the show's tween adds to it.
    std::string labelText_;
    bool listening_ = false;
};
