#pragma once
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/MsgArgs.h"
#include "screens/menu/ExComMianTask.h"
#include "ui/HotFix/BaseUI.h"

/// The bottom tab bar of the home screens. For now a title and the home tab, which opens
/// the home page as the bar shows and is switched to by `MainMenuBtnsSwith`, and the
/// main-task widget, which it carries until the home page takes it; the other tabs and
/// red dots come later.
class UIMainMenuBtns : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Common/Canvas_MainMenuBtns";
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Button> button_Board;
    std::unique_ptr<ExComMianTask> exCom_MianTask;

    ~UIMainMenuBtns() override;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;
    /// The tab screen opened last; empty while the bar is closed.
    std::string curOpenUI;
    void OnClickBoard();
    /// Argument 0: the tab (`MainMenuBtsTP`), Board 5.
    void MainMenuBtnsSwith(MsgArgs* args);

private:
    void SetUIType();

    engine::HandlerKey languageKey_;
    bool languageHeard_ = false;
};
