#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/MsgArgs.h"
#include "ui/HotFix/BaseUI.h"

/// The bottom tab bar of the home screens. For now a title and the home tab, switched to
/// by `MainMenuBtnsSwith`; the other tabs and red dots come later.
class UIMainMenuBtns : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Common/Canvas_MainMenuBtns";
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Button> button_Board;

    ~UIMainMenuBtns() override;

    void FindMember() override;
    void OnAwake() override;
    void OnClickBoard();
    /// Argument 0: the tab (`MainMenuBtsTP`), Board 5.
    void MainMenuBtnsSwith(MsgArgs* args);

private:
    void SetUIType();
};
