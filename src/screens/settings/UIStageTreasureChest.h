#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/HotFix/BaseUI.h"

/// The progress of the main levels' current treasure-chest task, followed live while
/// open; its action sends the player to the level tab.
class UIStageTreasureChest : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/StageTreasureChest/Canvas_StageTreasureChest";
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Button> button_Return, button_Action;
    engine::Ref<engine::Text> text_TaskName, text_ProgressDetail;
    engine::Ref<engine::Slider> slider_Progress;
    engine::Ref<engine::Image> image_Chest1, image_Chest2;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    void OnRefresh();
    void OnClickAction();
    void OnClickExit();
};
