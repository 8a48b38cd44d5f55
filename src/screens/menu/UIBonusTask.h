#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "screens/menu/ExComBonusTask.h"
#include "screens/menu/ExComBonusTaskPoint.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The bonus ladder: seven task cards claimed in order, and a line with seven points
/// filled up to the last claimed task. Opened from the home page, or by its pop-up chain
/// with an action that runs once when the screen closes.
class UIBonusTask : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/BonusTask/Canvas_BonusTask";
    static constexpr int CardCount = 7;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UIBonusTask() override;

    int minCount = 0;
    std::function<void()> callBack;
    engine::Ref<engine::Image> image_TitleIcon;
    engine::Ref<engine::UiRect> recTrans_ActiveReward_Root;
    engine::Ref<engine::UiRect> recTrans_Prograss;
    engine::Ref<engine::Image> image_Prograss;
    engine::Ref<engine::Button> button_Return;
    std::array<std::unique_ptr<ExComBonusTask>, CardCount> exCom_BonusTaskArray;
    std::array<std::unique_ptr<ExComBonusTaskPoint>, CardCount> exCom_BonusTaskPointArray;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickExit();
    /// The line's fill from the claims made.
    void RefreshPro();

private:
    void OnGetBonusTask(MsgArgs*) { RefreshPro(); }
    void Listen(bool on);

    MsgManager::Handler proHandler = MsgManager::MsgDelegate::Bind(this, &UIBonusTask::OnGetBonusTask);
    bool listening = false;
};
