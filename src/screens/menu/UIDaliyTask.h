#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "screens/menu/ExComActiveRewardItem.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The day's tasks with their progress and claims, and the activeness bar with its five
/// chests. A claimed task pays activeness points, which fly to the bar. Built once and
/// only hidden on close.
class UIDaliyTask : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/DaliyTask/Canvas_DaliyTask";
    static constexpr int ChestCount = 5;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    ~UIDaliyTask() override;

    engine::Ref<RondixVerticalRect> loop_List;
    engine::Ref<engine::UiRect> recTrans_ActiveReward_Root;
    engine::Ref<engine::Slider> slider_Active;
    engine::Ref<engine::UiRect> recTrans_Slider_Active;
    engine::Ref<engine::Text> text_ActiveNum;
    engine::Ref<engine::UiRect> recTrans_Img_Icon;
    engine::Ref<engine::Button> button_Return;
    std::array<std::unique_ptr<ExComActiveRewardItem>, ChestCount> exCom_ActiveRewardItemArray;
    /// Per chest, the share of the bar's width one point covers on the stretch ending there.
    std::array<float, ChestCount> oneActiveProStep{};

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void Refresh();
    /// The bar and the chests from today's activeness.
    void RefreshActive();
    /// Where the flying points land.
    engine::Transform* Get_Img_Icon() const { return recTrans_Img_Icon.get(); }

private:
    void CloseSelf();
    void Calibrate();
    void OnActiveChanged(MsgArgs*) { RefreshActive(); }
    void Listen(bool on);
    float ChestX(int i) const;
    float BarWidth() const;
    static int ChestThreshold(int i);

    MsgManager::Handler activeHandler = MsgManager::MsgDelegate::Bind(this, &UIDaliyTask::OnActiveChanged);
    bool listening = false;
};
