#pragma once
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/MsgArgs.h"
#include "resources/RsLoadManager.h"
#include "ui/AnimationManager.h"
#include "ui/HotFix/BaseUI.h"

class CharacterContrBase;
class ElementSceneFriendBuff;
class ExComDoubleSpeed;

/// What the heads-up screens of the wave modes share: house HP, the wave counter with
/// its early-wave button, the boss bar, the friend bonuses, the speed toggle and the
/// settings button. A mode's screen names its enemy manager's countdown, the wave
/// spacing and the early-wave end, and adds its own parts. Shown and closed per battle,
/// never destroyed; main thread only.
class BattleHudCore : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* SettingPath = "Prefabs/UI/Set/Canvas_SetIGM";
    static constexpr int EarlyWaveGuideLevel = 100101;
    static constexpr int EarlyWaveGuide = 4101;

    int AllEnemyCount = 0;
    std::int64_t m_oldHp = 0;
    engine::Ref<CharacterContrBase> m_curBoss;
    std::int64_t m_oldBossHp = 0;
    std::int64_t m_oldBossMaxHp = 0;
    int endCDFuncID = 112;
    bool isFuncEndCd = false;
    AnimationManager::Anims waveChangeAni;
    std::map<int, int> friendBuffDic;
    float lastTime = -1;
    std::shared_ptr<engine::Tween> tweenEnemyDownTime;
    bool isCanEndCd = false;
    /// Set by the early-wave tutorial; kept across battles.
    bool isGuidEndCd = false;
    bool isCreateStart = false;

    engine::Ref<engine::Button> button_EnmeyPro;
    engine::Ref<engine::Image> image_EnmeyPro;
    engine::Ref<engine::Image> image_PlayerHpPro;
    engine::Ref<engine::Image> image_PlayerHpFrame;
    engine::Ref<engine::Text> text_ProCurValue;
    engine::Ref<engine::Text> text_ProMaxValue;
    engine::Ref<engine::RectTransform> hori_BuffList;
    engine::Ref<engine::RectTransform> recTrans_BossHp;
    engine::Ref<engine::Text> text_BossName;
    engine::Ref<engine::Image> image_BossHpPro;
    engine::Ref<engine::Text> text_BossProCurValue;
    engine::Ref<engine::Text> text_BossProMaxValue;
    engine::Ref<engine::RectTransform> recTrans_Layout;
    engine::Ref<engine::Text> text_NextwaveNum;
    engine::Ref<engine::Text> text_MaxwaveNum;
    engine::Ref<engine::Text> text_LC_500068;
    engine::Ref<engine::Image> image_Setting;
    engine::Ref<engine::Button> button_Setting;
    std::unique_ptr<ExComDoubleSpeed> exCom_DoubleSpeed;
    std::vector<std::unique_ptr<ElementSceneFriendBuff>> friendCells;
    engine::Ref<engine::RectTransform> friendContent;

    BattleHudCore();
    ~BattleHudCore() override;

    void FindMember() override;
    void OnAwake() override;
    void OnClose() override;
    virtual void OnUpdate();

    void SetHp();
    void SetMaxHp(MsgArgs* args = nullptr);
    void OnEnemyCreate(MsgArgs* args);
    void ShowEnemyDownTime();
    void SetIsCanEndCd(bool ok);
    virtual void OnClickEnemyCDEnd();
    void OnEnemyBorn(MsgArgs* args);
    void OnEnemyDieForBoss(MsgArgs* args);
    void SetBossHp();
    void OnClickSetting();

protected:
    /// Seconds to the mode's next batch; negative while none is counted down.
    virtual float EnemyLeftTime() const = 0;
    /// Seconds between two batches of the level being fought.
    virtual float WaveSpaceTime() const = 0;
    /// The mode's enemy manager sends the next batch now.
    virtual void EndEnemyCd() = 0;
    /// The mode's own handlers, on and off with the shared ones.
    virtual void ListenMore(bool on) { (void)on; }

    /// The show's shared steps, after `AllEnemyCount` is set: label tween, wave counter,
    /// early-wave button, house HP texts and the friend bonuses.
    void ShowWaves();
    /// Every handler goes on and off together, at most once each, so a second show or
    /// close never leaves a doubled or dangling handler.
    void Listen(bool on);
    void RefreshFriendCells();

    /// The rows keep one cell per entry under their content node, added from the cell's
    /// template and dropped from the end.
    template <class Cell, class Fill>
    static void FillCells(std::vector<std::unique_ptr<Cell>>& cells, engine::RectTransform* content, std::size_t n,
                          Fill fill) {
        while (cells.size() > n) {
            if (auto* root = cells.back()->linkedTrans()) engine::Destroy(root->gameObject());
            cells.pop_back();
        }
        if (!content) return;
        for (std::size_t i = 0; i < n; ++i) {
            if (i == cells.size()) {
                engine::SceneObject* obj = RsLoadManager::Instance().Get(Cell::AssetsName);
                if (!obj) return;
                auto* rect = engine::RectTransform::Ensure(obj);
                rect->SetParent(content, false);
                cells.push_back(std::make_unique<Cell>(rect));
            }
            fill(*cells[i], i);
        }
    }

private:
    void SetUIType();

    /// The label's text as the template had it, before the show's tween adds to it.
    std::string labelText_;
    bool listening_ = false;
};
