#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/activities/ActivityGachaDraw.h"

struct ActivityGachaConfig;

/// The gacha tab of the plain combination-activity screens: the activity's title and
/// remaining time, its featured role, two pity counters and two draw buttons, each paying
/// a stack of an activity currency for a fixed number of draws from the activity's gacha.
/// The container creates it, binds it at every show, forwards its toggle and its frame
/// tick, and closes it.
class ExComCombinationActivityNormalGachaTab : public ActivityGachaDraw {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_CombinationActivityNormalGachaTab";
    static constexpr const char* TipsPop = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityTipsPop";
    static constexpr int TipsKind = 4;
    static constexpr int RoleProText = 521099;
    static constexpr int ItemProText = 521100;

    explicit ExComCombinationActivityNormalGachaTab(engine::UiRect* root);
    ~ExComCombinationActivityNormalGachaTab();
    static std::unique_ptr<ExComCombinationActivityNormalGachaTab> CreateInstance();

    std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> curActivity;
    std::function<void()> onRefreshed;
    std::function<void()> onGachaNotEnough;

    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Image> image_Top;
    engine::Ref<engine::Image> image_TopMirror;
    engine::Ref<engine::Image> image_Middle;
    engine::Ref<engine::Image> image_Bottom;
    engine::Ref<engine::UiRect> recTrans_Title;
    engine::Ref<engine::Text> text_Time;
    engine::Ref<engine::UiRect> recTrans_TitleBack;
    engine::Ref<engine::Text> text_TimeBack;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Desc;
    engine::Ref<engine::UiRect> recTrans_Role;
    engine::Ref<engine::Text> text_Pro1;
    engine::Ref<engine::Text> text_Pro2;
    DrawButtons gachaButtons;
    engine::Ref<engine::Button> button_Info;
    engine::Ref<engine::Button> button_Skill;
    engine::Ref<engine::Button> button_RoleInfo;

    void OnInite() {}
    /// Binds the activity and the container's callbacks (any may be empty) and lays the tab out.
    void SetExCom(std::shared_ptr<NuvoFramework::Persistent::ZarnetCombinationActivity> activity,
                  std::function<void()> onRefreshCallBack, std::function<void(bool)> onShowStopAniCallBack,
                  std::function<void()> onGachaNotEnoughCallBack);
    /// The tab toggle: shows the tab, refreshed, or hides it.
    void OnClickGacha(bool isOk);
    /// The press of draw button `idx`: paid, drawn and credited at once, then revealed.
    void OnClickGacha(int idx);
    void RefreshGacha();
    void StopGachaAnimation() { StopReveal(); }
    void Update();
    void CloseExCom();

private:
    void SetGacha();
    const ActivityGachaConfig* Row() const;
};
