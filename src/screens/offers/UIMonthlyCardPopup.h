#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/HotFix/BaseUI.h"

/// The monthly-card offer pop-up, opened with a callback run when it closes and the
/// card ids to offer. So far it only holds them and closes; the cards' purchase comes
/// with the feature.
class UIMonthlyCardPopup : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_MonthlyCardPopup";
    static int RegistSystem(const std::string& className);

    std::function<void()> closeCallBack;
    std::vector<int> cardIds;
    engine::Ref<engine::Button> button_Close;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

private:
    void OnClickClose();
};
