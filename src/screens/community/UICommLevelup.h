#pragma once
#include <string>
#include <vector>

#include "config/CommunityAreaConfig.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "screens/community/CommInfoCells.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The community's level-up: the next area's reward, new buildings and the levels each
/// building gains; confirming pays the reward and unlocks the area when its pop-up ends. Opened without arguments when the community level allows an area.
class UICommLevelup : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Community/Canvas_CommLevelup";
    static constexpr const char* TitleSprite = "LevelUpgrade";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int unlockAreaID = -1;
    const CommunityAreaConfig* curCommunityArea = nullptr;
    /// The buildings of the level list: the area's caps without the temple fair.
    std::vector<int> UpLevelBuild;
    /// The award of this showing was paid.
    bool confirmed = false;

    engine::Ref<engine::Image> image_Title;
    CommAreaParts area;
    engine::Ref<engine::UiRect> recTrans_BuildList;
    engine::Ref<RondixVerticalRect> loop_NewBuildList;
    engine::Ref<RondixVerticalRect> loop_NewLevelupList;
    engine::Ref<engine::Button> button_Levelup;
    engine::Ref<engine::UiRect> recTrans_Vfx;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickUp();
};
