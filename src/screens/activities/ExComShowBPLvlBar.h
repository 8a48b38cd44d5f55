#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

struct ActivityPassRewardConfig;
namespace NuvoFramework::Persistent {
class ZarnetCombinationActivity;
}

/// The level bar of a combination activity's pass: the level and the exp within it, as
/// texts and a slider, and the run of a gain: the slider fills, a level-up effect plays
/// when whole levels were gained, and the slider runs on to the new remainder. One run at
/// a time; the owner stops it when its tab hides and unbinds the bar when its screen closes.
class ExComShowBPLvlBar {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_ShowBPLvlBar";
    static constexpr int LevelText = 530006;
    static constexpr const char* MaxText = "Max";
    static constexpr const char* LevelUpSound = "Unlock";
    static constexpr const char* LevelUpVfx = "Prefabs/Vfx/Vfx_CombinationActivityGachaUI";
    /// How long the level-up group stays before the slider runs on, in game seconds.
    static constexpr float LevelUpHold = 0.5f;
    /// How long the level-gain widget lives.
    static constexpr float ExpChangedLife = 1;

    explicit ExComShowBPLvlBar(engine::UiRect* root);
    ~ExComShowBPLvlBar();
    ExComShowBPLvlBar(const ExComShowBPLvlBar&) = delete;
    ExComShowBPLvlBar& operator=(const ExComShowBPLvlBar&) = delete;
    /// A new bar over an unparented copy of the template; null when it is missing.
    static std::unique_ptr<ExComShowBPLvlBar> CreateInstance();

    int curAniLv = 0;
    int curAniLvLeft = 0;
    float T_SliderOnce = 1;
    engine::RoutineHandle CorPlayExpAni{};
    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity;
    /// Null when the activity names no usable row; the bar then shows nothing.
    const ActivityPassRewardConfig* activityPassRewardLevelConfig = nullptr;
    std::function<void()> callBack;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Text> text_Lv;
    engine::Ref<engine::Text> text_LvShort;
    engine::Ref<engine::Text> text_Exp;
    engine::Ref<engine::UiRect> recTrans_LvIcon;
    engine::Ref<engine::Slider> slider_Exp;
    engine::Ref<engine::Text> text_Detail;
    engine::Ref<engine::UiRect> recTrans_LvUp;
    engine::Ref<engine::UiRect> recTrans_ExpChangedPivot;
    engine::Ref<engine::UiRect> recTrans_VfxPivot;

    /// Binds the activity; `callBack` (may be empty) runs at the end of each run.
    void SetExCom(std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> bound,
                  std::function<void()> callBack);
    /// Shows the activity's level and exp at once.
    void Refresh();
    /// Runs from what the bar shows to the activity's progress, stopping a run in progress.
    void PlayAni();
    void StopPlayExpAniCor();
    engine::UiRect* GetTargetTrans() const { return recTrans_LvIcon.get(); }
    void CloseExCom();
    /// One slider run to `endValue` over `time` seconds, counting the exp texts up with it.
    engine::Routine DoValue(float endValue, float time);

private:
    engine::Routine PlayExpAni();
    void PlayLevelUp(int gained);
    void ShowLevel(const std::string& level);
    /// The activity's level and exp within it; false without a usable row.
    bool Target(int& level, int& left) const;
};
