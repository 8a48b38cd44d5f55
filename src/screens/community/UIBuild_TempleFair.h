#pragma once
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/community/TempleFairManager.h"
#include "engine/anim/Tween.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/GameDriverTick.h"
#include "ui/widgets/ExObj/ExObjBuild5Buff.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The temple fair's screen: the common buffs on offer with their time left, each bought
/// for an advert or diamonds, and the bar of purchases toward the diamond bonus. Opened
/// without arguments; created once and shown again. Main thread only.
class UIBuild_TempleFair : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/TempleFair/Canvas_Build_TempleFair";
    static constexpr int BuffCount = 4;
    static constexpr int TimeText = 117;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    TempleFairLocalData* LocalData = nullptr;
    std::vector<int> _buffIds;
    /// The buff widgets' buttons are armed.
    bool sInitPanel = false;
    float sUpdateTimer = 0;
    float sUpdaterFixTimer = 1;
    int sBuff_Idx = 0;

    engine::Ref<engine::UiRect> recTrans_Buffs;
    engine::Ref<engine::Slider> slider_Progress;
    engine::Ref<engine::UiRect> recTrans_ProgressDetail;
    engine::Ref<engine::Text> text_LevelUpgrade;
    engine::Ref<engine::UiRect> recTrans_Icon;
    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Button> button_Return;
    std::array<std::unique_ptr<ExObjBuild5Buff>, BuffCount> buffs;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshInfo();
    void RefreshTimers();
    void OnUpdate();
    void OnVideoEnd(bool success, const std::any& extra);
    void OnDiamondEnd(bool success, const std::any& arg);
    void BuyEnd(bool success);
    void OnClickReturn();

private:
    /// The widget of buff `i` when both the widget and the offer reach that far.
    ExObjBuild5Buff* Widget(std::size_t i) const;
    void SetButtonsEnabled(ExObjBuild5Buff& w, bool on);
    GameDriverTick tick_;
    std::shared_ptr<engine::Tween> progress_;
};
