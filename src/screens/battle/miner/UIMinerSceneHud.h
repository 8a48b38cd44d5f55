#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/MinerSatageConfig.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"
#include "framework/MsgArgs.h"
#include "screens/battle/HudHouseBars.h"
#include "ui/AnimationManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The mining battle's heads-up screen: house HP, the boss bar, the wave counter with the
/// stage's name and wave caption, the experience bar towards the next buff choice, the
/// friend bonuses, the speed toggle and the settings button. Shown per battle and hidden
/// between them (it survives a close-all that is not forced); main thread only.
class UIMinerSceneHud : public NuvoFramework::HotFix::BaseUI, public HudHouseBars {
public:
    static constexpr const char* Path = "Prefabs/UI/Miner/Canvas_MinerSceneHud";
    static constexpr int WaveCaption = 521062;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// What the experience bar shows.
    struct ExpProgress {
        int value = 0;
        int target = 0;
        /// The number of the coming buff choice, from 1.
        int choice = 1;
        /// Value over target, at most full; a step of no experience is full.
        float fill() const;
        bool operator==(const ExpProgress&) const = default;
    };
    /// The bar for run experience `curExp` after `taken` choices with `thresholds` (run
    /// totals, rising). Experience past the next threshold shows above the target; after
    /// the last choice the bar stays full on the last step. Empty thresholds show 0/0.
    static ExpProgress ExpBar(int curExp, int taken, const std::vector<int>& thresholds);

    int AllEnemyCount = 0;
    std::optional<MinerSatageConfig> config;
    AnimationManager::Anims waveChangeAni;

    engine::Ref<engine::Text> text_NextwaveNum;
    engine::Ref<engine::Text> text_MaxwaveNum;
    engine::Ref<engine::Text> text_LC_500068;
    engine::Ref<engine::UiRect> recTrans_ExpParent;
    engine::Ref<engine::Image> image_ExpPro;
    engine::Ref<engine::Text> text_CurBuffNum;
    engine::Ref<engine::Text> text_LC_521063;
    engine::Ref<engine::Text> text_TargetExp;
    engine::Ref<engine::UiRect> loop_List_FriendBuff;
    engine::Ref<engine::UiRect> recTrans_CurTower;
    engine::Ref<engine::Text> text_CurStage;
    engine::Ref<engine::UiRect> recTrans_Level;
    engine::Ref<engine::Text> text_CurStage2;

    UIMinerSceneHud();
    ~UIMinerSceneHud() override;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnUpdate();

    void OnEnemyCreateBicth(MsgArgs* args);
    void OnEnemyDie(MsgArgs* args);
    void RefreshExpPro(MsgArgs* args = nullptr);

private:
    void SetUIType();
    void Listen(bool on);
    void ShowWave(int shown);

    /// The label's text as the template had it, before the show's tween adds to it.
    std::string labelText_;
    bool listening_ = false;
};
