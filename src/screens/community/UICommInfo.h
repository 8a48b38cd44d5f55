#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "config/CommunityAreaConfig.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/community/CommInfoCells.h"
#include "ui/widgets/ExComCommunityInfoBtn.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The community's progress: the rank, the buildings of the last area against their caps
/// with a shortcut to each below its cap, and the next area's new buildings and reward.
/// Opened without arguments while some area is still locked.
class UICommInfo : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Canvas_CommInfo";
    static constexpr int RankText = 106;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    const CommunityAreaConfig* lastCommunityArea = nullptr;
    const CommunityAreaConfig* nextCommunityArea = nullptr;

    engine::Ref<engine::Button> button_Return;
    std::unique_ptr<ExComCommunityInfoBtn> exCom_CommunityInfoBtn;
    engine::Ref<engine::Text> text_RankNum;
    engine::Ref<engine::Text> text_RanTitle;
    CommAreaParts area;
    engine::Ref<engine::UiRect> recTrans_Buildings;
    engine::Ref<RondixVerticalRect> loop_NewBuildList;
    engine::Ref<engine::UiRect> recTrans_Upgrades;
    engine::Ref<RondixVerticalRect> loop_NewLevelupList;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

private:
    /// Lets the level list scroll, with its background, only when its rows overflow it.
    void FitLevelList();
    std::int64_t fitCall_ = 0;
};
