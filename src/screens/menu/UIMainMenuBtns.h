#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/HotFix/BaseUI.h"

/// The bottom tab bar of the home screens. For now a title and the home tab; the other
/// tabs, red dots and the tab message come later.
class UIMainMenuBtns : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Common/Canvas_MainMenuBtns";
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Button> button_Board;

    void FindMember() override;
    void OnAwake() override;
    void OnClickBoard();

private:
    void SetUIType();
};
