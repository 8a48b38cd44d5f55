#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/widgets/ExComItemIcon.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

namespace NuvoFramework::Persistent {
class PassReward;
}

/// One chapter pass: its rows with their claims, the two paid tiers for sale and the
/// next tip reward. Opened with the pass number. It refreshes itself after its own claims
/// and purchases; nothing else changes a pass while it is open.
class UIPassRewards : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/PassRewards/Canvas_PassRewards";
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    static constexpr int TitleText = 521057;
    static constexpr int TipText = 521059;
    static constexpr float ScrollSpeed = 10000;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// A tier's buy button with its price, and its owned mark.
    struct Tier {
        engine::Ref<engine::Button> button_Buy;
        engine::Ref<engine::Text> text_Price;
        engine::Ref<engine::UiRect> recTrans_Owned;
    };

    int chapterID = 0;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Button> button_Return;
    std::array<Tier, 2> tiers;
    engine::Ref<engine::UiRect> recTrans_Tip;
    std::unique_ptr<ExComItemIcon> exCom_TipIcon;
    engine::Ref<engine::Text> text_TipNum;
    engine::Ref<engine::Text> text_TipDesc;
    engine::Ref<RondixVerticalRect> loop_List;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Refresh();
    /// A cell's claim: the free reward (`isFree`, `idx` -1) or paid tier `idx`.
    void OnClaimReward(const NuvoFramework::Persistent::PassReward& reward, bool isFree, int idx);
    void OnClickBuy(int tier);
    void OnClickExit();

private:
    void RefreshTiers();
    void RefreshTip();
    void RefreshList();
};
