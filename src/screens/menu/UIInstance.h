#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/cells/ElementInstance.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The hub of the four side modes: a row per mode with its banner and name; an open mode
/// shows its red dot and opens its main screen on a tap, a locked one shows its unlock
/// condition. Each row's info button explains the mode. While the hub is open the top
/// bar is closed.
class UIInstance : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Common/Canvas_Instance";
    static constexpr const char* BannerSprite = "LoadImage/Instance/xwfb_bar";
    static constexpr int FirstInfoText = 530132;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::array<int, 4> instanceIDArr{};
    engine::Ref<RondixVerticalRect> loop_List;
    engine::Ref<engine::Button> button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnClickExit();
    void OnItemRefresh(int index, ElementInstance& cell);

private:
    void SetUIType();
};
